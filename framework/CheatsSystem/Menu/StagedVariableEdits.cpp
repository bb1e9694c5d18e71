/*
 * Keeps edited variable texts in static lists until they are written to the save store or dropped.
 * Two pairs of lists run in parallel: identifier with text, and collection with the identifiers
 * staged in it. An insertion or erasure in one list of a pair must be matched at the same index in
 * the other. Saving passes each text through Write and unstages what was accepted, so what remains
 * staged afterwards is what was refused. OnChanged tells listeners when the set of identifiers
 * changes, not when a text is replaced.
 */
#include "framework/CheatsSystem/Menu/StagedVariableEdits.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/VariableConversion.h"

#include <algorithm>

namespace fw {

// Reset is private; this friend lets the registration below reach it.
struct StagedVariableEditsReset {
    static void Run() { StagedVariableEdits::Reset(); }
};

namespace {

engine::ProcessResetRegistration reset{"StagedVariableEdits", [] { StagedVariableEditsReset::Run(); }};

// Position of the first match, or -1 when the text is not in the list.
int IndexOf(const std::vector<std::string>& list, const std::string& text) {
    auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

// Unlike DropAll, this also removes the listeners and raises no event.
void StagedVariableEdits::Reset() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    OnChanged.Clear();
}

std::optional<std::string> StagedVariableEdits::StagedValue(const std::string& id) {
    const int at = IndexOf(variablesToSaveID, id);
    // No value means not staged, which differs from a staged empty text.
    if (at < 0) return std::nullopt;
    return variablesToSaveValue[static_cast<std::size_t>(at)];
}

bool StagedVariableEdits::HasCollection(const std::string& collection) {
    return IndexOf(collectionID, collection) >= 0;
}

std::vector<std::string> StagedVariableEdits::CollectionIds(const std::string& collection) {
    const int at = IndexOf(collectionID, collection);
    if (at < 0) return {};
    // Returned as a copy, so a caller can unstage identifiers while looping over them.
    return collectionVarsToSave[static_cast<std::size_t>(at)];
}

void StagedVariableEdits::Stage(const std::string& collection, const std::string& id, const std::string& text) {
    int group = IndexOf(collectionID, collection);
    if (group < 0) {
        collectionID.push_back(collection);
        collectionVarsToSave.emplace_back();
        group = static_cast<int>(collectionID.size()) - 1;
    }
    const int at = IndexOf(variablesToSaveID, id);
    if (at >= 0) {
        variablesToSaveValue[static_cast<std::size_t>(at)] = text;
        // Typing on in an already staged variable replaces its text and stops here: the
        // identifiers are unchanged, so OnChanged is not raised.
        return;
    }
    variablesToSaveID.push_back(id);
    variablesToSaveValue.push_back(text);
    collectionVarsToSave[static_cast<std::size_t>(group)].push_back(id);
    OnChanged.Invoke();
}

void StagedVariableEdits::Unstage(const std::string& id) {
    const int at = IndexOf(variablesToSaveID, id);
    if (at < 0) return;
    // Both erasures use the same index. With identifiers {a, b} and texts {1, 2}, unstaging a
    // leaves {b} and {2}.
    variablesToSaveID.erase(variablesToSaveID.begin() + at);
    variablesToSaveValue.erase(variablesToSaveValue.begin() + at);
    for (std::size_t g = 0; g < collectionVarsToSave.size(); ++g) {
        auto& ids = collectionVarsToSave[g];
        const int in = IndexOf(ids, id);
        if (in < 0) continue;
        ids.erase(ids.begin() + in);
        if (ids.empty()) {
            collectionVarsToSave.erase(collectionVarsToSave.begin() + static_cast<std::ptrdiff_t>(g));
            collectionID.erase(collectionID.begin() + static_cast<std::ptrdiff_t>(g));
        }
        // Leaving right after the erasure matters: the group may be gone, so ids and g must not be
        // used again.
        break;
    }
    OnChanged.Invoke();
}

void StagedVariableEdits::DropAll() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    OnChanged.Invoke();
}

void StagedVariableEdits::DropCollection(const std::string& collection) {
    const int group = IndexOf(collectionID, collection);
    if (group < 0) return;
    // The loop reads identifiers from the group itself, so the group is erased after it. Unstage
    // is not called here because it would erase from the list being walked and raise OnChanged for
    // each variable instead of once.
    for (const std::string& id : collectionVarsToSave[static_cast<std::size_t>(group)]) {
        const int at = IndexOf(variablesToSaveID, id);
        if (at < 0) continue;
        variablesToSaveID.erase(variablesToSaveID.begin() + at);
        variablesToSaveValue.erase(variablesToSaveValue.begin() + at);
    }
    collectionVarsToSave.erase(collectionVarsToSave.begin() + group);
    collectionID.erase(collectionID.begin() + group);
    OnChanged.Invoke();
}

// Returns false with a name for the user in refused: the raw identifier if it is no valid Guid or
// no variable is found, otherwise the variable's full path.
bool StagedVariableEdits::Write(const std::string& id, const std::string& text, std::string& refused) {
    engine::Guid guid;
    VariableBase* variable = engine::Guid::TryParse(id, guid) ? SaveManager::GetPersistentVariableBase(guid) : nullptr;
    if (variable == nullptr) {
        refused = id;
        return false;
    }
    std::string stored = text;
    // Null and String variables take the text as typed; the other types store the converted form.
    if (variable->IdType() != TypeData::Null && variable->IdType() != TypeData::String) {
        // A text the game cannot read back as the variable's type would break every later read.
        try {
            stored = VariableConversion::ConvertToTagText(VariableConversion::Simple(text), variable->IdType());
        } catch (const std::exception&) {
            refused = variable->FullPath();
            return false;
        }
    }
    SaveManager::SaveScritableFile()->SetVariableValue(guid, stored);
    return true;
}

std::vector<std::string> StagedVariableEdits::SaveAll() {
    std::vector<std::string> refused;
    // Copies, because Unstage shifts the shared lists while the identifiers are walked below.
    const std::vector<std::string> ids = variablesToSaveID;
    const std::vector<std::string> values = variablesToSaveValue;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::string name;
        if (Write(ids[i], values[i], name)) continue;
        refused.push_back(name);
        kept.push_back(ids[i]);
    }
    // With nothing refused, one DropAll raises OnChanged once. With three staged and one refused,
    // the other two are unstaged singly, raising it twice, and the refused one keeps its text.
    if (kept.empty()) {
        DropAll();
    } else {
        for (const std::string& id : ids)
            if (std::find(kept.begin(), kept.end(), id) == kept.end()) Unstage(id);
    }
    return refused;
}

std::vector<std::string> StagedVariableEdits::SaveCollection(const std::string& collection) {
    std::vector<std::string> refused;
    // The loop walks a copy of the identifiers, so unstaging inside it is allowed, even when the
    // last one removes the whole collection.
    for (const std::string& id : CollectionIds(collection)) {
        std::string name;
        if (Write(id, StagedValue(id).value_or(""), name))
            Unstage(id);
        else
            refused.push_back(name);
    }
    return refused;
}

} // namespace fw
