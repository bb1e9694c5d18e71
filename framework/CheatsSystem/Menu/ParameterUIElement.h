#pragma once
// One parameter's editor on a method row of the cheat menu: a switch for a bool, a number field
// for an int, a float or a double, a drop-down of an enum's values, and a text field for text and
// for any other type (read as the cheat registry reads text).
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/CheatsSystem/CheatMethodInfo.h"
#include "framework/CheatsSystem/CheatParameterType.h"

#include <optional>
#include <string>

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace fw {

class ParameterUIElement : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::InputField> noBoolParameter;
    engine::Handle<engine::Toggle> boolParameter;
    // May be absent; shown for an enum parameter only.
    engine::Handle<engine::Dropdown> enumParameter;
    bool isBool = false;
    // The short type name ("Int32"); `internalType` the full one ("System.Int32").
    std::string type;
    std::string internalType;

    // A parameter of a built-in type, by its short type name.
    void Initialize(const std::string& typeName, const std::string& parameterName);
    void Initialize(const CheatMethodInfo::ParameterInfo& parameter);
    // The value as typed; none when the text does not read as the parameter's type.
    std::optional<CheatValue> GetObjectValue() const;
    // The value as the cheat registry reads it: "True"/"False", the enum value's name, or the text.
    std::string GetStringValue() const;
    void ResetValues();
    bool isEnum() const { return !options_.empty(); }

private:
    std::vector<std::string> options_;
};

} // namespace fw
