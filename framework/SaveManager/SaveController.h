#pragma once
// The definitions asset ("SaveManager/CollectionsNew") with its indices, and the stored values
// read from the save document. Every value change goes through SetVariableValue, which marks the
// store dirty and restarts the 3000 ms save timer.
#include "engine/core/Guid.h"

#include "framework/SaveManager/CollectionController.h"
#include "framework/SaveManager/SaveTimer.h"
#include "framework/SaveManager/UserVariableBase.h"
#include "framework/SaveManager/VarOwner.h"
#include "framework/SaveManager/VariableBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class SaveController {
public:
    SaveController() = default;
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    // Reads the asset's JSON; none when the text is not such a document.
    static std::unique_ptr<SaveController> FromJsonText(std::string_view text);

    // Serialised.
    std::int64_t initialDate = 0;
    std::vector<std::unique_ptr<VariableBase>> Variables;
    CollectionController Collections;

    // Rebuilt at start-up: first definition wins.
    std::unordered_map<engine::Guid, int> VariablesId;
    std::unordered_map<std::string, int> VariablesStringId;

    // The stored values (document order, then first writes) and their index.
    std::vector<UserVariableBase> UserValuesCollection;
    std::unordered_map<engine::Guid, int> UserValuesCollectionID;

    static constexpr int saveVarTimer = 3000; // milliseconds

    VariableBase* GetVariable(const engine::Guid& id) const;
    VariableBase* GetVariable(std::string_view idText) const;
    bool ExistVariable(const engine::Guid& id) const { return GetVariable(id) != nullptr; }
    bool ExistVariable(std::string_view idText) const { return GetVariable(idText) != nullptr; }
    // The stored text; none when nothing (or a null text) is stored.
    std::optional<std::string> GetVariableValue(const engine::Guid& id) const;
    // The empty GUID when the pair is not defined.
    engine::Guid GetVariableID(std::string_view collection, std::string_view name);
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner) const;
    std::vector<engine::Guid> VariablesIDFromOwner(VarOwner owner) const;

    // Stores (in place, or appended), marks dirty, restarts the save timer.
    void SetVariableValue(const engine::Guid& id, std::optional<std::string> text);

    // The in-memory values differ from the last written document.
    static bool dirty();
    // Clears dirty and stops the timer.
    static void StopSaveTimer();
    // Replaces the timer (tests); none restores the engine's timer.
    static void SetSaveTimer(std::unique_ptr<SaveTimer> timer);
    // Called by the timer's expiry (any thread): hands the write to the main thread, where it
    // runs only if no later change restarted the timer meanwhile.
    static void OnTimerExpired(std::uint64_t generation);
};

} // namespace fw
