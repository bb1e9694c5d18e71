#pragma once
// The comparison of two states of the save that the snapshot page puts on the clipboard: per
// collection, each variable whose value differs between the states, the first state's value
// first. Written in the JSON library's form (fields, then the GroupIncluded property).
#include "engine/json/Json.h"

#include "framework/SaveManager/UserVariableBase.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

class VariableBase;

struct varList {
    varList() = default;
    varList(const VariableBase& variable, std::optional<std::string> val1, std::optional<std::string> val2,
            std::optional<std::string> overValue, bool included);

    std::string idVar; // the variable's GUID text
    std::string name;
    std::optional<std::string> val1, val2, overValue;
    bool included = false;
};

struct snapComparison {
    std::string collection;
    std::vector<varList> variables;

    // True when any variable is included; setting it includes or leaves out every one.
    bool GroupIncluded() const;
    void SetGroupIncluded(bool included);
};

class SnapComparisonBuilder {
public:
    // Values whose identifier matches no definition are listed in a group of this name, under
    // their identifier, without a default to compare against.
    static constexpr const char* kUnknownCollection = "unknown";

    // Walks state2 in order; a value absent from state1 is compared with its default.
    static std::vector<snapComparison> Compare(const std::vector<UserVariableBase>& state1,
                                               const std::vector<UserVariableBase>& state2);
    static engine::Json ToJson(const std::vector<snapComparison>& groups);
};

} // namespace fw
