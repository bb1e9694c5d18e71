/*
 * Groups variables by keeping only their GUIDs and a name index; the definitions themselves stay
 * in SaveManager and are looked up again on each request. A name is first resolved to a GUID
 * through VarsID, while Vars supplies membership by GUID and the order for listing.
 */
#include "framework/SaveManager/Collection.h"

#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/VariableBase.h"

#include <algorithm>

namespace fw {

Collection::Collection(std::string name, const std::vector<VariableBase*>& variables)
    : nameCollection(std::move(name)) {
    AddVarsID(variables);
}

// Unlike AddVarID, this overwrites an indexed name and appends without looking for duplicates.
// Adding A and then B, both named "Score", leaves the name pointing to B here but to A there; Vars
// holds both GUIDs either way.
void Collection::AddVarsID(const std::vector<VariableBase*>& variables) {
    for (VariableBase* v : variables) {
        if (v == nullptr) continue;
        VarsID[v->nameVariable] = v->IdVariable();
        Vars.push_back(v->IdVariable());
    }
}

void Collection::AddVarID(const VariableBase& variable) {
    VarsID.emplace(variable.nameVariable, variable.IdVariable());
    if (!ContainVariable(variable.IdVariable())) Vars.push_back(variable.IdVariable());
}

engine::Guid Collection::GetVariableID(std::string_view name) const {
    if (name.empty()) return engine::Guid::Empty();
    auto it = VarsID.find(std::string(name));
    return it == VarsID.end() ? engine::Guid::Empty() : it->second;
}

VariableBase* Collection::GetVariable(std::string_view name) const {
    engine::Guid id = GetVariableID(name);
    return id.IsEmpty() ? nullptr : SaveManager::GetPersistentVariableBase(id);
}

VariableBase* Collection::GetVariable(const engine::Guid& id) const {
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> out;
    out.reserve(Vars.size());
    // Lookup results are added unfiltered to keep one entry per GUID, so callers must check for
    // null as IsEditable does. An empty collection passes that check and counts as editable,
    // unless it is the one to delete.
    for (const auto& id : Vars) out.push_back(SaveManager::GetPersistentVariableBase(id));
    return out;
}

bool Collection::ContainVariable(const engine::Guid& id) const {
    return std::find(Vars.begin(), Vars.end(), id) != Vars.end();
}

bool Collection::ContainVariable(std::string_view name) const { return VarsID.count(std::string(name)) != 0; }

bool Collection::ContainVariable(const VariableBase& variable) const { return ContainVariable(variable.IdVariable()); }

bool Collection::IsEditable() const {
    if (nameCollection == SaveManager::idToDelete) return false;
    for (VariableBase* v : GetListVariables())
        if (v == nullptr || v->owner != VarOwner::SaveManagerGUI) return false;
    return true;
}

} // namespace fw
