#pragma once
// Who defined a saved variable; read by the collection's editable rule and the owner filters.
namespace fw {

enum class VarOwner : int {
    System = 0,
    SaveManagerGUI = 1, // made in the definitions editor
    SaveManagerCode = 2,
    InventoryManager = 3,
    Tutorial = 4,
    ActivitySystem = 5,
};

} // namespace fw
