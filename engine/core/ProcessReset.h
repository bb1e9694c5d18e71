#pragma once
// Process-wide static stores register a reset here, so that ResetProcess() puts every one of
// them back to its process-start state. Tests call it between cases to get a fresh "process".
#include <functional>
#include <string>

namespace engine {

// Registers a reset under a unique name (a later registration under the same name replaces
// the earlier one). Safe to call from static initialisers.
void RegisterProcessReset(const std::string& name, std::function<void()> reset);

// Runs every registered reset, in registration order.
void ResetProcess();

// Registers at static-initialisation time: `static engine::ProcessResetRegistration r{"Wallet", []{...}};`
struct ProcessResetRegistration {
    ProcessResetRegistration(const std::string& name, std::function<void()> reset) {
        RegisterProcessReset(name, std::move(reset));
    }
};

} // namespace engine
