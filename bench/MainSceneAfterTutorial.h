#pragma once
// Benchmarks' common start: the main scene loaded as for a player past the first tutorial, on
// in-memory preferences and fake services.
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

namespace bench {

inline void LoadMainSceneAfterTheTutorial() {
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    content::RegisterScenes();
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    engine::PlayerPrefs::SetInt("TutorialFinished", 1);
    engine::SceneManager::LoadScene(content::MainScene::kBuildIndex);
}

} // namespace bench
