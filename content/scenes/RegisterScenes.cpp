#include "content/scenes/RegisterScenes.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace content {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(std::string(SplashScene::kName), SplashScene::kBuildIndex, &SplashScene::Build);
    engine::SceneManager::RegisterScene(std::string(MainScene::kName), MainScene::kBuildIndex, &MainScene::Build);
}

} // namespace content
