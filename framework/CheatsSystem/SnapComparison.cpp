/*
 * Finds the values that differ between two states of the save and turns them into JSON. Compare
 * indexes the first state by identifier, walks the second, and files each difference under its
 * collection through GroupOf; ToJson then writes the groups in that order. The second state drives
 * the walk, so a value held only by the first gets no entry.
 */
#include "framework/CheatsSystem/SnapComparison.h"

#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/VariableBase.h"

#include <algorithm>
#include <unordered_map>

namespace fw {
namespace {

// A missing text becomes JSON null, which keeps it apart from an empty string.
engine::Json Text(const std::optional<std::string>& text) { return text ? engine::Json(*text) : engine::Json(nullptr); }

// Groups stay in the order in which their first difference was met. The returned reference holds
// only until another group is added, so callers use it at once.
snapComparison& GroupOf(std::vector<snapComparison>& groups, const std::string& collection) {
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const snapComparison& g) { return g.collection == collection; });
    if (it != groups.end()) return *it;
    groups.push_back({collection, {}});
    return groups.back();
}

} // namespace

varList::varList(const VariableBase& variable, std::optional<std::string> val1, std::optional<std::string> val2,
                 std::optional<std::string> overValue, bool included)
    : idVar(variable.IdVariable().ToString()), name(variable.NameVariable()), val1(std::move(val1)),
      val2(std::move(val2)), overValue(std::move(overValue)), included(included) {}

// A group without variables counts as not included.
bool snapComparison::GroupIncluded() const {
    return std::any_of(variables.begin(), variables.end(), [](const varList& v) { return v.included; });
}

void snapComparison::SetGroupIncluded(bool included) {
    for (varList& v : variables) v.included = included;
}

std::vector<snapComparison> SnapComparisonBuilder::Compare(const std::vector<UserVariableBase>& state1,
                                                           const std::vector<UserVariableBase>& state2) {
    // By parsed identifier, so a GUID written in capitals still matches.
    std::unordered_map<engine::Guid, const UserVariableBase*> first;
    // If an identifier occurs twice in state1, emplace keeps the first. The map points into state1
    // and copies no values.
    for (const UserVariableBase& u : state1) first.emplace(u.IdVariable(), &u);

    std::vector<snapComparison> groups;
    for (const UserVariableBase& v : state2) {
        const auto found = first.find(v.IdVariable());
        const UserVariableBase* before = found == first.end() ? nullptr : found->second;
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(v.IdVariable());
        if (variable == nullptr) {
            // With no definition there is no default to fall back on, so a value missing from
            // state1 is listed even when its text is null.
            if (before != nullptr && before->value == v.value) continue;
            varList entry;
            entry.idVar = v.idVariable();
            entry.name = v.idVariable();
            entry.val1 = before ? before->value : std::nullopt;
            entry.val2 = v.value;
            entry.included = true;
            GroupOf(groups, kUnknownCollection).variables.push_back(std::move(entry));
            continue;
        }
        if (before != nullptr) {
            // Two missing texts compare equal, while a missing text and an empty one differ.
            if (before->value == v.value) continue;
            GroupOf(groups, variable->NameCollection())
                .variables.emplace_back(*variable, before->value, v.value, std::nullopt, true);
        } else if (v.value && variable->DefaultValue() != *v.value) { // a null text reads as the default
            // The default takes the place of the first value: with default "0", a saved "5" is
            // listed as "0" against "5", and a saved "0" is not listed.
            GroupOf(groups, variable->NameCollection())
                .variables.emplace_back(*variable, variable->DefaultValue(), v.value, std::nullopt, true);
        }
    }
    return groups;
}

engine::Json SnapComparisonBuilder::ToJson(const std::vector<snapComparison>& groups) {
    engine::Json out = engine::Json::array();
    for (const snapComparison& g : groups) {
        engine::Json group = engine::Json::object();
        group["collection"] = g.collection;
        engine::Json variables = engine::Json::array();
        for (const varList& v : g.variables) {
            engine::Json entry = engine::Json::object();
            entry["idVar"] = v.idVar;
            entry["name"] = v.name;
            entry["val1"] = Text(v.val1);
            entry["val2"] = Text(v.val2);
            entry["overValue"] = Text(v.overValue);
            entry["included"] = v.included;
            variables.push_back(std::move(entry));
        }
        group["variables"] = std::move(variables);
        // Worked out from the entries at this moment, since the group stores no flag of its own.
        group["GroupIncluded"] = g.GroupIncluded();
        out.push_back(std::move(group));
    }
    return out;
}

} // namespace fw
