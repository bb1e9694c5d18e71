/*
 * Checks how scenes are loaded, activated, merged and unloaded, and which scene an object belongs
 * to along the way. Scenes are registered with a builder that creates their objects, and a load
 * request takes effect only as frames are stepped. The fixture's own scene is the active one at
 * the start, so single loads replace it and additive loads leave it in place.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
struct Marker : MonoBehaviour {};
} // namespace

class SceneManagerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The number is the build index, so tests can ask for the scene by name or by index.
        SceneManager::RegisterScene("Splash", 0,
                                    [](Scene&) { GameObject::Create("SplashRoot")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Main", 1, [](Scene&) { GameObject::Create("MainRoot")->AddComponent<Marker>(); });
    }
};

TEST_F(SceneManagerTest, LoadSceneCompletesInTheNextFrame) {
    auto* old = GameObject::Create("Old");
    // A single load destroys the object, so the test asks the handle afterwards and does not touch
    // the raw pointer.
    Handle<GameObject> oldHandle = old;
    int loadedEvents = 0;
    auto sub = SceneManager::sceneLoaded.Subscribe([&](Scene* s, LoadSceneMode m) {
        ++loadedEvents;
        EXPECT_EQ(s->name(), "Main");
        EXPECT_EQ(m, LoadSceneMode::Single);
    });
    SceneManager::LoadScene(1);
    // The request alone changes nothing: the new root is missing and the old object still lives
    // until the frame runs.
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    EXPECT_TRUE(oldHandle);
    Step();
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(scene().isLoaded());
}

TEST_F(SceneManagerTest, SingleLoadKeepsPersistentObjects) {
    auto* keeper = GameObject::Create("Keeper");
    auto* child = GameObject::Create("KeeperChild", keeper->transform());
    DontDestroyOnLoad(keeper);
    // Created under the keeper after it was made persistent, so it must survive through its parent
    // alone.
    auto* nested = GameObject::Create("Nested", keeper->transform());
    LogCapture logs;
    Log::SetQuiet(true);
    DontDestroyOnLoad(child); // not a root: refused with a warning
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("root"));
    Handle<GameObject> k = keeper, n = nested;
    SceneManager::LoadScene("Main");
    Step();
    // A second single load shows that the objects outlast more than the one load that followed the
    // call.
    SceneManager::LoadScene("Splash");
    Step();
    EXPECT_TRUE(k);
    EXPECT_TRUE(n);
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // The scene that holds the persistent objects is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadHeldAtNinetyPercentThenActivatedAndMerged) {
    AsyncOperation* op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Set before any frame runs, since an allowed load would activate in the third.
    op->allowSceneActivation = false;
    bool completed = false;
    auto sub = op->completed.Subscribe([&](AsyncOperation* o) {
        completed = true;
        EXPECT_TRUE(o->isDone());
    });
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Step();
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and then stays at 0.9 for as long as activation is held back.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough to build the scene, finish the operation and send
    // completed.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    Scene* main = SceneManager::GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), &scene()); // additive keeps the active scene
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("MainRoot")->scene(), main);

    // Gives the fixture's scene one root of its own, so after the merge it holds two, this one and
    // MainRoot.
    GameObject::Create("TestRoot");
    SceneManager::MergeScenes(main, &scene());
    EXPECT_FALSE(main->isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("MainRoot")->scene(), &scene());
    EXPECT_EQ(scene().rootCount(), 2);
}

TEST_F(SceneManagerTest, AsyncLoadActivatesInThirdFrameWhenAllowed) {
    AsyncOperation* op = SceneManager::LoadSceneAsync(1);
    // The same pace as in the held load: two frames of progress, then activation in the third.
    Step(2);
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsAtActivation) {
    // 30 frames at 60 per second are 0.5 seconds, clear of the 0.4 limit.
    Step(30);
    EXPECT_GT(Time::timeSinceLevelLoad(), 0.4f);
    SceneManager::LoadScene("Main");
    Step();
    // The frame that activates the scene sets the time to zero and adds nothing to it, so the 60
    // frames below give one second.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.f);
    Step(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.f, 1e-5f);
}

TEST_F(SceneManagerTest, UnloadMoveAndErrors) {
    SceneManager::LoadScene("Main", LoadSceneMode::Additive);
    Step();
    Scene* main = SceneManager::GetSceneByBuildIndex(1);
    ASSERT_NE(main, nullptr);
    auto* go = GameObject::Create("Mover");
    EXPECT_EQ(go->scene(), &scene());
    SceneManager::MoveGameObjectToScene(go, main);
    EXPECT_EQ(go->scene(), main);
    // The object now belongs to main and must go with it, though it was created in the fixture's
    // scene.
    Handle<GameObject> h = go;
    int unloaded = 0;
    auto sub = SceneManager::sceneUnloaded.Subscribe([&](Scene*) { ++unloaded; });
    AsyncOperation* op = SceneManager::UnloadSceneAsync(main);
    ASSERT_NE(op, nullptr);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(h);
    EXPECT_EQ(unloaded, 1);

    LogCapture logs;
    Log::SetQuiet(true);
    // Refused requests return null and no operation, so callers have to check before using the
    // result.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(&scene()), nullptr); // the last one
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("Nowhere"));
}

TEST_F(SceneManagerTest, ObjectsMadeInBuilderGoToTheBuiltScene) {
    SceneManager::RegisterScene("Extra", 7, [](Scene& s) {
        auto* go = GameObject::Create("InExtra");
        // The fixture's scene is still the active one during this additive load, yet the builder's
        // objects go to the scene being built.
        EXPECT_EQ(go->scene(), &s);
    });
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(GameObject::Find("InExtra")->scene()->name(), "Extra");
    // Once the builder has returned, new objects go to the active scene again.
    EXPECT_EQ(GameObject::Create("Outside")->scene(), &scene());
}
