#pragma once
// Playing the composed main scene headless, as a player would: a data folder of its own, the
// splash tapped through into the aquarium, and taps, drags, keys and the wheel at the screen
// points of the real objects.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <string>

namespace engine::test {

class MainSceneFixture : public HeadlessTest {
protected:
    void SetUp() override;

    // The program's start: a fresh process on the same data folder.
    void Restart();
    // The splash up to its prompt, a tap on the prompt, and the aquarium.
    void ThroughTheSplash();
    // A player past the first tutorial, in the aquarium.
    void AfterTheFirstTutorial();

    static bool InMain();
    // The screen point at the middle of an interface object, by its path.
    static Vector2 ScreenPointOf(const std::string& path);
    static Vector2 ScreenPointOfWorld(Vector3 world);
    static Vector2 PetOnScreen();
    static bool ActiveObject(const std::string& path);
    static bool Stored(const std::string& key);

    void TapAt(Vector2 p);
    void Tap(const std::string& path) { TapAt(ScreenPointOf(path)); }
    // Presses at `from`, moves to `to` over `frames` frames and lets go there.
    void DragFromTo(Vector2 from, Vector2 to, int frames = 10);
    void PressKey(KeyCode key);
    // One turn of the wheel over a point.
    void WheelAt(Vector2 p, Vector2 notches);

    ScratchDir dataDir;

private:
    void OpenStore();
};

} // namespace engine::test
