#pragma once
// A named group of variable definitions: the name index and the order its variables were added.
#include "engine/core/Guid.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class VariableBase;

class Collection {
public:
    Collection() = default;
    Collection(std::string name, const std::vector<VariableBase*>& variables);

    // Serialised.
    std::string nameCollection;
    std::string description;

    // Runtime: variable name -> GUID, and the GUIDs in the order they were added.
    std::unordered_map<std::string, engine::Guid> VarsID;
    std::vector<engine::Guid> Vars;

    const std::string& NameCollection() const { return nameCollection; }
    virtual const std::string& Description() const { return description; }
    virtual ~Collection() = default;
    Collection(const Collection&) = default;
    Collection& operator=(const Collection&) = default;

    void AddVarsID(const std::vector<VariableBase*>& variables);
    // Adds name -> GUID unless the name is present, appends the GUID unless present.
    void AddVarID(const VariableBase& variable);
    // The empty GUID for an empty name or one the collection lacks.
    engine::Guid GetVariableID(std::string_view name) const;
    VariableBase* GetVariable(std::string_view name) const;
    VariableBase* GetVariable(const engine::Guid& id) const;
    // The definitions in Vars order.
    std::vector<VariableBase*> GetListVariables() const;
    std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }
    bool ContainVariable(const engine::Guid& id) const;
    bool ContainVariable(std::string_view name) const;
    bool ContainVariable(const VariableBase& variable) const;
    // False for the "ToDelete" collection; else true when every variable was made in the
    // definitions editor.
    bool IsEditable() const;

    // Equality, hash and order by name alone.
    friend bool operator==(const Collection& a, const Collection& b) { return a.nameCollection == b.nameCollection; }
    int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(nameCollection); }
};

} // namespace fw
