/*
 * Loads the variable definitions from JSON, answers look-ups through position maps, and delays
 * writing so that a burst of changes costs one write. SetVariableValue changes the value in
 * memory, marks the store dirty and restarts the timer; when the timer runs out, OnTimerExpired
 * passes the work to the main thread, which calls SaveManager::Serialize. The dirty flag, timer
 * and generation are one process-wide state, shared by all SaveController objects. FromJsonText
 * fills only the lists; SaveManager builds the maps before look-ups can find anything.
 */
#include "framework/SaveManager/SaveController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/json/Json.h"

#include "framework/SaveManager/QueueSaveTimer.h"
#include "framework/SaveManager/SaveManager.h"

#include <atomic>
#include <chrono>

namespace fw {

namespace {

struct WriterState {
    bool dirty = false;
    std::unique_ptr<SaveTimer> timer;
    // Bumped by every start and stop, so an expiry already handed over for an older wait
    // writes nothing.
    std::atomic<std::uint64_t> generation{0};
};

WriterState& Writer() {
    static WriterState state;
    return state;
}

// Created on first use, so a timer given through SetSaveTimer beforehand is kept, and passing none
// there brings the QueueSaveTimer back at the next use.
SaveTimer& Timer() {
    auto& w = Writer();
    if (!w.timer) w.timer = std::make_unique<QueueSaveTimer>();
    return *w.timer;
}

engine::ProcessResetRegistration resetWriter{"fw.SaveController", [] {
                                                 auto& w = Writer();
                                                 if (w.timer) w.timer->Stop();
                                                 w.timer.reset();
                                                 w.dirty = false;
                                                 ++w.generation;
                                             }};

std::unique_ptr<VariableBase> ReadDefinition(const engine::Json& j) {
    auto v = std::make_unique<VariableBase>();
    engine::ReadMember(j, "idVariable", v->idVariable);
    engine::ReadMember(j, "nameVariable", v->nameVariable);
    engine::ReadMember(j, "description", v->description);
    engine::ReadMember(j, "nameCollection", v->nameCollection);
    // The enums are stored as numbers and cast as they come; a failed read keeps the field's
    // default.
    int owner = static_cast<int>(v->owner);
    if (engine::ReadMember(j, "owner", owner)) v->owner = static_cast<VarOwner>(owner);
    int type = static_cast<int>(v->idType);
    if (engine::ReadMember(j, "idType", type)) v->idType = static_cast<TypeData>(type);
    engine::ReadMember(j, "defaultValue", v->defaultValue);
    return v;
}

} // namespace

std::unique_ptr<SaveController> SaveController::FromJsonText(std::string_view text) {
    auto parsed = engine::ParseJson(text);
    // Only text that does not parse or a root that is no object gives null; missing or mistyped
    // lists leave the controller empty instead.
    if (!parsed.ok() || !parsed.value.is_object()) return nullptr;
    const engine::Json& root = parsed.value;
    auto file = std::make_unique<SaveController>();
    engine::ReadMember(root, "initialDate", file->initialDate);
    if (auto it = root.find("Variables"); it != root.end() && it->is_array()) {
        for (const auto& item : *it)
            if (item.is_object()) file->Variables.push_back(ReadDefinition(item));
    }
    // The list sits one level down, under "Collections" inside the "Collections" object, matching
    // the nested CollectionController.
    if (auto it = root.find("Collections"); it != root.end() && it->is_object()) {
        if (auto list = it->find("Collections"); list != it->end() && list->is_array()) {
            for (const auto& item : *list) {
                if (!item.is_object()) continue;
                Collection c;
                engine::ReadMember(item, "nameCollection", c.nameCollection);
                engine::ReadMember(item, "description", c.description);
                file->Collections.Collections.push_back(std::move(c));
            }
        }
    }
    return file;
}

// The pointer refers to a definition that Variables owns, so it must not outlive this controller.
VariableBase* SaveController::GetVariable(const engine::Guid& id) const {
    auto it = VariablesId.find(id);
    if (it == VariablesId.end()) return nullptr;
    return Variables[static_cast<std::size_t>(it->second)].get();
}

VariableBase* SaveController::GetVariable(std::string_view idText) const {
    auto it = VariablesStringId.find(std::string(idText));
    if (it == VariablesStringId.end()) return nullptr;
    return Variables[static_cast<std::size_t>(it->second)].get();
}

std::optional<std::string> SaveController::GetVariableValue(const engine::Guid& id) const {
    auto it = UserValuesCollectionID.find(id);
    if (it == UserValuesCollectionID.end()) return std::nullopt;
    return UserValuesCollection[static_cast<std::size_t>(it->second)].value;
}

engine::Guid SaveController::GetVariableID(std::string_view collection, std::string_view name) {
    Collection* c = Collections.GetCollection(collection);
    return c ? c->GetVariableID(name) : engine::Guid::Empty();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) const {
    std::vector<VariableBase*> out;
    for (const auto& v : Variables)
        if (v->owner == owner) out.push_back(v.get());
    return out;
}

std::vector<engine::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) const {
    std::vector<engine::Guid> out;
    for (const auto& v : Variables)
        if (v->owner == owner) out.push_back(v->IdVariable());
    return out;
}

void SaveController::SetVariableValue(const engine::Guid& id, std::optional<std::string> text) {
    if (id.IsEmpty()) {
        // A definition whose identifier is no GUID cannot be read back from the document.
        engine::Log::Warning("A value for a variable without a valid identifier was not stored");
        return;
    }
    Writer().dirty = true;
    // Positions stay valid because values are overwritten in place or appended at the end;
    // reordering UserValuesCollection would need the index rebuilt.
    auto it = UserValuesCollectionID.find(id);
    if (it != UserValuesCollectionID.end()) {
        UserValuesCollection[static_cast<std::size_t>(it->second)].value = std::move(text);
    } else {
        UserValuesCollection.emplace_back(id.ToString(), std::move(text));
        UserValuesCollectionID[id] = static_cast<int>(UserValuesCollection.size()) - 1;
    }
    auto& w = Writer();
    // Each change restarts the full wait: changes at 0 ms and 2000 ms lead to one write at about
    // 5000 ms. The captured number ties the expiry to this change.
    std::uint64_t generation = ++w.generation;
    Timer().Start(std::chrono::milliseconds(saveVarTimer), [generation] { OnTimerExpired(generation); });
}

bool SaveController::dirty() { return Writer().dirty; }

void SaveController::StopSaveTimer() {
    auto& w = Writer();
    w.dirty = false;
    // Cancelling alone is not enough, since an expiry may already wait in the main thread's queue;
    // the new number makes it do nothing.
    ++w.generation;
    Timer().Stop();
}

void SaveController::SetSaveTimer(std::unique_ptr<SaveTimer> timer) {
    auto& w = Writer();
    if (w.timer) w.timer->Stop();
    w.timer = std::move(timer);
    ++w.generation;
}

void SaveController::OnTimerExpired(std::uint64_t generation) {
    SaveManager::RunOnMainThread([generation] {
        // The check runs on the main thread at execution time, not when the timer fires, so a
        // change, stop or save made in between still cancels this write.
        auto& w = Writer();
        if (w.generation.load() == generation && w.dirty) SaveManager::Serialize();
    });
}

} // namespace fw
