#pragma once
// The variables page's edits waiting to be saved: each staged variable's identifier and new
// text at the same positions, and per collection the identifiers staged in it. Shared by every
// page and row, kept across closing the menu until saved or dropped; one set per process.
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

class StagedVariableEdits {
public:
    static inline std::vector<std::string> variablesToSaveID;
    static inline std::vector<std::string> variablesToSaveValue;
    static inline std::vector<std::string> collectionID;
    static inline std::vector<std::vector<std::string>> collectionVarsToSave;

    // Raised after every change of the staged identifiers.
    static inline engine::Event<> OnChanged;

    static bool Any() { return !variablesToSaveID.empty(); }
    static std::optional<std::string> StagedValue(const std::string& id);
    // Whether the collection has a staged variable.
    static bool HasCollection(const std::string& collection);
    static std::vector<std::string> CollectionIds(const std::string& collection);

    // Stages a text, replacing the variable's staged one.
    static void Stage(const std::string& collection, const std::string& id, const std::string& text);
    // Drops one variable; a collection left without any goes too.
    static void Unstage(const std::string& id);
    static void DropAll();
    static void DropCollection(const std::string& collection);

    // Writes the staged texts into the save store (all of them, or one collection's) and drops
    // what was written. A text that does not read as its variable's type, or a variable the
    // store does not define, is not written and stays staged; their names come back.
    static std::vector<std::string> SaveAll();
    static std::vector<std::string> SaveCollection(const std::string& collection);

private:
    static bool Write(const std::string& id, const std::string& text, std::string& refused);
    static void Reset();
    friend struct StagedVariableEditsReset;
};

} // namespace fw
