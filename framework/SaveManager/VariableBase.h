#pragma once
// The definition of one saved variable (identifier, name, collection, owner, type tag, default
// text), through which its value text is read and written, untyped or typed.
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include "framework/SaveManager/InvalidCastException.h"
#include "framework/SaveManager/PersistentTypeData.h"
#include "framework/SaveManager/UserVariableBase.h"
#include "framework/SaveManager/VarOwner.h"
#include "framework/SaveManager/VariableConversion.h"

#include <optional>
#include <string>
#include <typeindex>

namespace fw {

class Collection;
class VariableRev;

class VariableBase {
public:
    VariableBase() = default;
    VariableBase(const VariableBase&) = delete; // identity: its change event has subscribers
    VariableBase& operator=(const VariableBase&) = delete;
    virtual ~VariableBase() = default;

    // Serialised, in this order.
    std::string idVariable; // 36-character hyphenated GUID
    std::string nameVariable;
    std::string description;
    std::string nameCollection;
    VarOwner owner = VarOwner::System;
    TypeData idType = TypeData::String;
    std::string defaultValue;

    // Raised after every write of the value.
    engine::Event<> ChangeVariableEvent;

    virtual int CompareTo(const VariableBase& other) const { return idVariable.compare(other.idVariable); }
    virtual TypeData IdType() const { return idType; }
    virtual const std::string& NameVariable() const { return nameVariable; }
    virtual const std::string& Description() const { return description; }
    virtual const std::string& NameCollection() const { return nameCollection; }

    // Parsed once; the empty GUID when the text is no GUID.
    const engine::Guid& IdVariable() const;
    const std::string& StringIdVariable() const { return idVariable; }
    const std::string& DefaultValue() const { return defaultValue; }
    VarOwner Owner() const { return owner; }
    std::string FullPath() const { return nameCollection + ":" + nameVariable; }
    Collection* GetCollection() const;
    // The value type of the tag (text for Null); none for an unknown tag.
    std::optional<std::type_index> DataType() const;

    // The stored text, or the default when nothing (or a null text) is stored.
    std::string Value() const;
    // The untyped write: stores the text as it is (no type check) and raises ChangeVariableEvent.
    void SetValueText(std::optional<std::string> text);
    // A non-null text is stored.
    bool saved() const;

    bool Equals(const VariableBase& other) const;
    std::size_t GetHashCode() const;
    explicit operator UserVariableBase() const { return UserVariableBase(IdVariable().ToString(), defaultValue); }
    VariableRev GetVariableRev() const;

    // Typed access.
    template <class T>
    T GetValue() const {
        return Read<T>(Value());
    }
    template <class T>
    T GetValue(bool& def) const {
        def = !saved();
        return GetValue<T>();
    }
    template <class T>
    T GetDefaultValue() const {
        return Read<T>(defaultValue);
    }
    template <class U>
    bool ValidateType(const U&) const {
        return PersistentTypeData::TagOf<U>() == idType;
    }
    bool ValidateType(const char*) const { return idType == TypeData::String; }

    // Stores a typed value: as is when its tag matches, else converted to the variable's type
    // after a warning; kinds that do not convert at all log an error and change nothing.
    template <class U>
    void SetValue(const U& value) {
        if (ValidateType(value)) {
            if (idType == TypeData::Null) {
                if constexpr (std::is_constructible_v<engine::Json, const U&>) {
                    SetValueText(engine::ToJsonText(engine::Json(value)));
                } else {
                    engine::Log::Error("Invalid Cast in " + nameVariable + "!!!");
                }
            } else if constexpr (VariableConversion::IsSimple<U>()) {
                SetValueText(VariableConversion::ToText(value));
            }
            return;
        }
        engine::Log::Warning("The type dont match in " + nameVariable);
        if constexpr (VariableConversion::IsSimple<U>()) {
            try {
                SetValueText(VariableConversion::ConvertToTagText(VariableConversion::ToSimple(value), idType));
            } catch (const InvalidCastException&) {
                engine::Log::Error("Invalid Cast in " + nameVariable + "!!!");
            }
        } else {
            engine::Log::Error("Invalid Cast in " + nameVariable + "!!!");
        }
    }
    void SetValue(const char* value) { SetValue(std::string(value)); }

private:
    template <class T>
    T Read(const std::string& text) const {
        if (idType == TypeData::Null) {
            if (text.empty()) return T{};
            if constexpr (VariableConversion::IsJsonReadable<T>())
                return VariableConversion::FromJsonText<T>(text);
            else
                throw InvalidCastException("no record form for this type");
        }
        return VariableConversion::FromText<T>(text);
    }

    mutable engine::Guid guidCache_; // empty: not parsed yet
};

} // namespace fw
