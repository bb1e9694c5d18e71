// The snake minigame as the window draws it: the swimmer, a worm, a shown coin, an urchin and the
// back button each show where they are. Each check hides one thing and compares the frames.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include "game/MiniGames/Snake/Coin.h"
#include "game/MiniGames/Snake/Hazard.h"
#include "game/MiniGames/Snake/HazardsSpawner.h"
#include "game/MiniGames/Snake/SnakePlayer.h"

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SnakeScene.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::PixelBuffer;
using engine::Vector2;
using engine::test::DifferenceAround;

// Opens the snake scene in a test window. Each check then takes one picture with an object active
// and one with it inactive, and looks for a difference around the place where the object should
// be.
class SnakeSceneDrawingTest : public engine::test::WindowSceneTest {
protected:
    void SetUp() override {
        WindowSceneTest::SetUp();
        content::RegisterScenes(content::SplashLoader::Game);
        engine::SceneManager::LoadScene(content::SnakeScene::kName);
        Step(3);
    }

    // Projects through the main camera and drops the depth, so it suits objects placed in the
    // world; the back button's place is read from its rectangle instead.
    static Vector2 OnScreen(GameObject* go) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {p.x, p.y};
    }

    // Reactivates the object before comparing, so the next check starts from a complete scene. A
    // picture that doesn't change near the given point fails, even if the object is drawn
    // somewhere else.
    void ExpectDrawn(GameObject* go, Vector2 at) {
        SCOPED_TRACE(go->name);
        const PixelBuffer with = Capture("snake-" + go->name);
        go->SetActive(false);
        const PixelBuffer without = Capture("snake-no-" + go->name);
        go->SetActive(true);
        EXPECT_GT(DifferenceAround(with, without, at), 500);
    }
};

TEST_F(SnakeSceneDrawingTest, SwimmerPickupsHazardAndBackButtonAreDrawn) {
    auto* player = GameObject::Find("SnakePlayer")->GetComponent<game::SnakePlayer>();
    player->mode = false;
    player->transform()->SetPosition({0.f, -1.f, 0.f});
    auto* coin = GameObject::Find("Coins/Coin1")->GetComponent<game::Coin>();
    engine::Loop::SetBackend(nullptr); // no need to draw the wait
    // Waits at most 60 * 21 = 1260 steps for the coin to show itself. The backend is detached for
    // the wait and must be attached again before the first capture.
    ASSERT_TRUE(StepUntil([&] { return !coin->isHidden; }, 60 * 21));
    engine::Loop::SetBackend(window.get());
    coin->StopAllCoroutines(); // keep it in view for the pictures
    coin->transform()->SetPosition({1.2f, 2.f, 0.f});
    auto* spawner = GameObject::Find("HazardsSpawner")->GetComponent<game::HazardsSpawner>();
    // The wait may already have brought out a hazard. One is spawned by hand only when the list is
    // empty, so front() below has an element to return.
    if (spawner->hazardsOn.empty()) {
        ASSERT_TRUE(spawner->SpawnHazard());
    }
    GameObject* urchin = spawner->hazardsOn.front()->gameObject();
    urchin->transform()->SetPosition({-1.4f, 1.5f, 0.f});
    GameObject* worm = GameObject::Find("Collectibles/Worm1");
    // Swimmer, coin, urchin and worm now stand well apart, so a change around one point isn't
    // caused by a neighbour.
    worm->transform()->SetPosition({1.4f, -2.5f, 0.f});

    // Hides the Model child but measures at its parent, so SnakePlayer itself stays active during
    // the check.
    ExpectDrawn(GameObject::Find("SnakePlayer/Model"), OnScreen(player->gameObject()));
    ExpectDrawn(worm, OnScreen(worm));
    ExpectDrawn(coin->gameObject(), OnScreen(coin->gameObject()));
    ExpectDrawn(urchin, OnScreen(urchin));
    GameObject* back = GameObject::Find("SnakeCanvas/BackButton");
    // The cast is unchecked and needs the button to carry a RectTransform. The centre of its world
    // rectangle is used directly as the screen point.
    ExpectDrawn(back, static_cast<engine::RectTransform*>(back->transform())->worldRect().center());
}

} // namespace
