#pragma once
// Registers the framework's cheat classes (its own, the replay system's, the test class). The
// app's start-up calls it: registration is explicit so a static link keeps every class.
namespace fw {

void RegisterFrameworkCheats();

} // namespace fw
