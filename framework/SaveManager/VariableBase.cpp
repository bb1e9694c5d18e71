/*
 * Connects a variable's definition to the save data: value text is looked up by GUID in the
 * controller that SaveManager hands out, with the definition's default as fallback. Only the
 * parsed GUID is cached here, so each read of a value asks the controller again.
 */
#include "framework/SaveManager/VariableBase.h"

#include "framework/SaveManager/SaveController.h"
#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/VariableRev.h"

#include <functional>

namespace fw {

const engine::Guid& VariableBase::IdVariable() const {
    // Text that does not parse leaves the cache empty, so parsing is tried again on the next call.
    // Once a GUID is cached, a later change to idVariable has no effect here.
    if (guidCache_.IsEmpty()) {
        engine::Guid g;
        if (engine::Guid::TryParse(idVariable, g)) guidCache_ = g;
    }
    return guidCache_;
}

Collection* VariableBase::GetCollection() const {
    SaveController* file = SaveManager::SaveScritableFile();
    return file ? file->Collections.GetCollection(nameCollection) : nullptr;
}

std::optional<std::type_index> VariableBase::DataType() const { return PersistentTypeData::TypeOf(idType); }

std::string VariableBase::Value() const {
    SaveController* file = SaveManager::SaveScritableFile();
    if (file == nullptr) return defaultValue;
    auto stored = file->GetVariableValue(IdVariable());
    return stored ? *stored : defaultValue;
}

void VariableBase::SetValueText(std::optional<std::string> text) {
    SaveController* file = SaveManager::SaveScritableFile();
    if (file == nullptr) return;
    file->SetVariableValue(IdVariable(), std::move(text));
    // Raised after the controller call, even when the new text equals the old; without a
    // controller, neither happens.
    ChangeVariableEvent.Invoke();
}

bool VariableBase::saved() const {
    SaveController* file = SaveManager::SaveScritableFile();
    return file != nullptr && file->GetVariableValue(IdVariable()).has_value();
}

bool VariableBase::Equals(const VariableBase& o) const {
    return idVariable == o.idVariable && nameVariable == o.nameVariable && description == o.description &&
           nameCollection == o.nameCollection && owner == o.owner && idType == o.idType &&
           defaultValue == o.defaultValue;
}

// Mixes the same seven fields that Equals compares, so equal definitions hash alike; change both
// together.
std::size_t VariableBase::GetHashCode() const {
    std::size_t h = 17;
    auto mix = [&h](std::size_t v) { h = h * 31 + v; };
    std::hash<std::string> hs;
    mix(hs(idVariable));
    mix(hs(nameVariable));
    mix(hs(description));
    mix(hs(nameCollection));
    mix(static_cast<std::size_t>(owner));
    mix(static_cast<std::size_t>(idType));
    mix(hs(defaultValue));
    return h;
}

VariableRev VariableBase::GetVariableRev() const {
    return VariableRev(nameVariable, defaultValue, idType, nameCollection, description, IdVariable());
}

} // namespace fw
