#pragma once
// One stored value of the save document: a variable's identifier and its value text (absent
// when a null text was stored).
#include "engine/core/Guid.h"

#include <optional>
#include <string>

namespace fw {

class UserVariableBase {
public:
    UserVariableBase() = default;
    UserVariableBase(std::string idVariable, std::optional<std::string> value)
        : value(std::move(value)), idVariable_(std::move(idVariable)) {}

    std::optional<std::string> value;

    // Parsed on every read (the empty GUID when the text is no GUID); writing keeps its
    // lower-case hyphenated text.
    engine::Guid IdVariable() const;
    void SetIdVariable(const engine::Guid& id) { idVariable_ = id.ToString(); }
    const std::string& idVariable() const { return idVariable_; }

    // Ordinal on the identifier text.
    int CompareTo(const UserVariableBase& other) const { return idVariable_.compare(other.idVariable_); }

private:
    std::string idVariable_;
};

} // namespace fw
