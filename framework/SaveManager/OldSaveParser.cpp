/*
 * Walks each collection and variable of the older save, looks the same pair of names up in the
 * migration map, and writes the old text to the variable whose GUID the map gives. Values go
 * through SaveController::SetVariableValue, so they land in memory and start the save timer;
 * SaveManager::OldSave, the caller, writes the document afterwards. Entries that find no target
 * are skipped one by one, so a partial map still migrates the rest.
 */
#include "framework/SaveManager/OldSaveParser.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"

#include "framework/SaveManager/SaveManager.h"

namespace fw {

void OldSaveParser::OnParse(std::string_view oldText, const OldSave& map) {
    auto old = OldSave::FromJsonText(oldText);
    engine::Log::Info("JSON:" + std::string(oldText));
    if (!old) {
        engine::Log::Warning("The old save does not parse; nothing migrated");
        return;
    }
    engine::Log::Info("Save: " + old->ToJsonText());
    SaveController* file = SaveManager::SaveScritableFile();
    if (file == nullptr) return;
    for (std::size_t c = 0; c < old->keys.size(); ++c) {
        const std::string& collectionName = old->keys[c];
        const OldSave::OldCollection& oldCollection = old->collections[c];
        for (std::size_t v = 0; v < oldCollection.keys.size(); ++v) {
            const std::string& variableName = oldCollection.keys[v];
            const std::string missing = " \"" + collectionName + ":" + variableName +
                                        "\" don't exist in NewCollection File (Or not parse Guid assigned)";
            int mc = map.IndexOfCollection(collectionName);
            if (mc < 0) {
                engine::Log::Info("The Collection" + missing);
                continue;
            }
            const OldSave::OldCollection& mapCollection = map.collections[static_cast<std::size_t>(mc)];
            // Variable names must match exactly, case included.
            std::size_t mv = 0;
            while (mv < mapCollection.keys.size() && mapCollection.keys[mv] != variableName) ++mv;
            if (mv == mapCollection.keys.size()) {
                engine::Log::Info("The Variable" + missing);
                continue;
            }
            // An idData that is no GUID, or a GUID with no definition, is passed over without a
            // log line.
            engine::Guid id;
            if (!engine::Guid::TryParse(mapCollection.values[mv].idData, id) || !file->ExistVariable(id)) continue;
            file->SetVariableValue(id, oldCollection.values[v].defaultData);
        }
    }
}

} // namespace fw
