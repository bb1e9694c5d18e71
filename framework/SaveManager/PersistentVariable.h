#pragma once
// A typed handle on one saved variable, named by its GUID, with a fallback default used only
// when no definition carries that GUID.
#include "framework/SaveManager/SaveManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace fw {

template <class T>
class PersistentVariable {
public:
    PersistentVariable(std::string_view token, std::string collection, std::string name, T defaultValue = T{})
        : collection_(std::move(collection)), name_(std::move(name)), defaultValue_(std::move(defaultValue)) {
        if (!engine::Guid::TryParse(token, idVariable_)) idVariable_ = engine::Guid::Empty();
    }

    T Value() const { return SaveManager::GetPersistentVariable<T>(idVariable_, defaultValue_); }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable(idVariable_, value); }

    const engine::Guid& IdVariable() const { return idVariable_; }
    const std::string& Collection() const { return collection_; }
    const std::string& Name() const { return name_; }
    const T& DefaultValue() const { return defaultValue_; }

    VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable_); }
    // The definition's current text; empty when not defined.
    std::string ToString() const {
        VariableBase* body = Body();
        return body ? body->Value() : std::string();
    }

    friend bool operator==(const PersistentVariable& a, const PersistentVariable& b) { return a.Value() == b.Value(); }
    // Any other object: of the current value's type and with the same hash.
    template <class U>
    bool Equals(const U& other) const {
        if constexpr (std::is_same_v<U, PersistentVariable>)
            return *this == other;
        else if constexpr (std::is_same_v<U, T>)
            return std::hash<T>{}(other) == GetHashCode();
        else
            return false;
    }
    std::size_t GetHashCode() const requires requires(const T& v) { std::hash<T>{}(v); }
    { return std::hash<T>{}(Value()); }

private:
    std::string collection_;
    std::string name_;
    T defaultValue_;
    engine::Guid idVariable_;
};

} // namespace fw
