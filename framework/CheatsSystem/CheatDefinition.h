#pragma once
// The base of every class whose static methods are offered as cheats. A cheat class holds only
// static methods and registers itself (its attribute and its methods) with CheatSystemUtility
// from its layer's registration function; nothing makes instances of it.
namespace fw {

class CheatDefinition {
protected:
    CheatDefinition() = default;
};

} // namespace fw
