#pragma once
// A worked example of the store's typed handles, kept apart because no scene holds it: at start
// it reads and writes the demo player's variables and logs them; with debug keys, keypad 0
// writes 0 to the chosen variable.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/SaveManager/PersistentVariable.h"

#include <string>

namespace fw {

class TestSaveManager : public engine::MonoBehaviour {
public:
    static inline PersistentVariable<std::string> Name{"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User", "Name"};
    static inline PersistentVariable<engine::DateTime> Date{"2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "User", "Date",
                                                            engine::DateTime()};
    static inline PersistentVariable<int> Days{"3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days", 0};

    // The variable keypad 0 resets (chosen in the scene), by GUID so that a reloaded store
    // never leaves it dangling.
    engine::Guid test;

    // Writes 0 to `test` through the typed path (the keypad 0 action).
    void WriteZeroToTest();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Log();

    engine::Subscription nameChanged_;
};

} // namespace fw
