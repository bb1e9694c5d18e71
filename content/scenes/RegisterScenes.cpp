#include "content/scenes/RegisterScenes.h"

#include "content/scenes/CareScene.h"
#include "content/scenes/DemoScene.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace content {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(std::string(CareScene::kName), 0, &CareScene::Build);
    // The window's demo stays reachable by its name.
    engine::SceneManager::RegisterScene(std::string(DemoScene::kName), 1, &DemoScene::Build);
}

} // namespace content
