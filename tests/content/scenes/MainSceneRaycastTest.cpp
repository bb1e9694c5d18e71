// Taps on the real aquarium land where the plain computation says they do: over the whole
// screen, on the bare screen and with menus and popups open, every canvas's hits (and their
// order) match a raycast that searches and tests every graphic.
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"

#include "support/InterfaceReference.h"
#include "support/MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

class MainSceneRaycastTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
    }

    void ExpectTapsLandAsBefore(const std::string& state) {
        SCOPED_TRACE(state);
        EventSystem* system = EventSystem::current();
        ASSERT_NE(system, nullptr);
        int hits = 0;
        for (float x = 5.f; x < 540.f; x += 30.f)
            for (float y = 5.f; y < 960.f; y += 30.f) {
                const Vector2 p{x, y};
                const std::string expected = test::reference::Describe(test::reference::RaycastInterface(p));
                ASSERT_EQ(test::reference::Describe(system->RaycastAll(p)), expected) << "at " << x << "," << y;
                hits += !expected.empty();
            }
        EXPECT_GT(hits, 0) << "the grid should cross some of the interface";
    }
};

TEST_F(MainSceneRaycastTest, TapsLandWhereThePlainRaycastSaysOnEveryScreen) {
    ThroughTheSplash();
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {"bare screen", [] {}},
        {"food menu",
         [this] {
             Tap("HUD/MainUI/LowerButtons/FoodButton");
             Step(5);
             ASSERT_TRUE(ActiveObject("HUD/MainUI/FoodMenu"));
         }},
        {"food menu closed again", [this] { Back(); }},
        {"leaving asked",
         [this] {
             Back();
             ASSERT_TRUE(ActiveObject("ExitCanvas/ExitPopup"));
         }},
    };
    for (const auto& [name, open] : screens) {
        open();
        Step(30); // past the popups' fades
        ExpectTapsLandAsBefore(name);
        if (HasFatalFailure()) return;
    }
}

} // namespace
