#pragma once
// The save system's facade: the framework's typed variables, defined in the packaged asset
// "SaveManager/CollectionsNew" and grouped in collections, whose changed values live as one JSON
// document under "CollectionN" in the preference store. Look-ups by GUID, by
// "collection:variable" path and by search; typed reads and writes; the debounced write, the
// backups, the migration of the older save; remote operations from the QA service; and global
// variables that are never saved. Main thread only. The first call initialises the store.
#include "engine/core/Event.h"
#include "engine/core/Guid.h"

#include "framework/SaveManager/OperationOnVariable.h"
#include "framework/SaveManager/OperationsOnVariables.h"
#include "framework/SaveManager/SaveController.h"
#include "framework/SaveManager/VariableBase.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {

class SaveManager {
public:
    using OperationOnVariable = fw::OperationOnVariable;
    using OperationsOnVariables = fw::OperationsOnVariables;

    static inline const std::string idToDelete = "ToDelete";
    // Preference keys.
    static inline const std::string kSaveKey = "CollectionN";
    static inline const std::string kBadSaveKey = "CollectionN.bad";
    // A save document (or a backup, or an old save) longer than this is no document the game
    // wrote: it is refused like an unreadable one.
    static constexpr std::size_t kMaxDocumentBytes = 16u * 1024u * 1024u;
    static inline const std::string kOldSaveKey = "Collection";
    static inline const std::string kOldCopyKey = "OldCollection";
    static inline const std::string kDefinitionsResource = "SaveManager/CollectionsNew";
    static inline const std::string kMapResource = "SaveManager/Collections";

    // Raised at the end of every Deserialize / every successful RestoreBackup.
    static inline engine::Event<> OnDeserializeSave;
    static inline engine::Event<> OnSaveRestoreBackUp;

    // Start-up and definitions.
    static bool Initialized();
    static void Initialize();
    static void StartCollections();
    static void RestartCollection();
    static std::unique_ptr<SaveController> GetSaveFileDefinition();
    static SaveController* SaveScritableFile();

    // Look-ups.
    static VariableBase* GetPersistentVariableBase(const engine::Guid& id);
    static VariableBase* GetPersistentVariableBase(std::string_view collection, std::string_view name);
    static VariableBase* GetPersistentVariableBase(std::string_view text);
    static bool ExistPersistentVariable(const engine::Guid& id);
    static bool ExistPersistentVariable(std::string_view collection, std::string_view name);
    static bool ExistPersistentVariable(std::string_view text);
    static bool ExistCollection(std::string_view collection);
    // "collection:variable" -> GUID text, in collection and variable order.
    static std::vector<std::pair<std::string, std::string>>
    GetAllVariablesKeys(std::optional<std::type_index> type = std::nullopt);
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key, bool onlyAtStart,
                                                                   std::optional<std::type_index> type = std::nullopt);

    // Global variables: any value under a name, never saved.
    template <class T>
    static void SetGlobalVar(const std::string& name, T value) {
        Initialize();
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<std::decay_t<T>, std::string>)
            Globals()[name] = std::string(value);
        else
            Globals()[name] = std::move(value);
    }
    // The stored value, which must be a T (else std::bad_any_cast), or the default when absent.
    template <class T>
    static T GetGlobalVar(const std::string& name, T defaultValue) {
        Initialize();
        auto it = Globals().find(name);
        if (it == Globals().end()) return defaultValue;
        return std::any_cast<T>(it->second);
    }
    static std::optional<std::string> GetStringGlobalVar(const std::string& name);
    static std::optional<std::type_index> GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name);

    // The save document.
    // Writes every stored value to "CollectionN", flushes the store and stops the timer.
    static void Serialize();
    static void Deserialize();
    // The current document (pending changes are written first).
    static std::string MakeBackup();
    // Makes the given document current; false (and nothing changed) when it does not parse.
    static bool RestoreBackup(std::string_view text);
    // The entries of a save document (see Deserialize), or none when the text is no JSON list.
    static std::optional<std::vector<UserVariableBase>> ReadSaveDocument(std::string_view text);
    static void OldSave();
    static bool CheckCollection();
    static void RestoreOldSave();

    // Typed access by identifier. The default is used only when the variable is not defined.
    template <class T>
    static T GetPersistentVariable(const engine::Guid& id, bool& def, T defaultValue) {
        Initialize();
        VariableBase* v = GetPersistentVariableBase(id);
        if (v == nullptr) {
            def = true;
            return defaultValue;
        }
        return v->GetValue<T>(def);
    }
    template <class T>
    static T GetPersistentVariable(const engine::Guid& id, T defaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(id, def, std::move(defaultValue));
    }
    template <class T>
    static T GetPersistentVariable(std::string_view collection, std::string_view name, bool& def, T defaultValue) {
        Initialize();
        return GetPersistentVariable<T>(PairId(collection, name), def, std::move(defaultValue));
    }
    template <class T>
    static T GetPersistentVariable(std::string_view collection, std::string_view name, T defaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(collection, name, def, std::move(defaultValue));
    }
    template <class T>
    static T GetPersistentVariable(std::string_view text, bool& def, T defaultValue) {
        Initialize();
        VariableBase* v = GetPersistentVariableBase(text);
        if (v == nullptr) {
            def = true;
            return defaultValue;
        }
        return v->GetValue<T>(def);
    }
    template <class T>
    static T GetPersistentVariable(std::string_view text, T defaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(text, def, std::move(defaultValue));
    }

    // Writes only to a defined variable whose tag family (record or simple) matches T's.
    template <class T>
    static void SetPersistentVariable(const engine::Guid& id, const T& value) {
        Initialize();
        if (id.IsEmpty()) return;
        WriteIfSameFamily(GetPersistentVariableBase(id), value);
    }
    template <class T>
    static void SetPersistentVariable(std::string_view collection, std::string_view name, const T& value) {
        Initialize();
        SetPersistentVariable(PairId(collection, name), value);
    }
    template <class T>
    static void SetPersistentVariable(std::string_view text, const T& value) {
        Initialize();
        WriteIfSameFamily(GetPersistentVariableBase(text), value);
    }

    // Remote operations. False when any record was skipped or refused.
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& records);
    static bool JSONAssimilation(std::string_view text);
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& record);

private:
    friend class SaveController;

    static engine::Guid PairId(std::string_view collection, std::string_view name);
    static std::unordered_map<std::string, std::any>& Globals();

    template <class T>
    static void WriteIfSameFamily(VariableBase* v, const T& value) {
        if (v == nullptr) return;
        constexpr bool valueIsRecord =
            !std::is_convertible_v<const T&, std::string_view> && PersistentTypeData::TagOf<T>() == TypeData::Null;
        if (valueIsRecord != (v->idType == TypeData::Null)) return;
        if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>)
            v->SetValue(std::string(value));
        else
            v->SetValue(value);
    }

    // Hands work to the main thread through the framework clock's queue.
    static void RunOnMainThread(std::function<void()> work);
};

} // namespace fw
