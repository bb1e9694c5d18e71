#include "content/scenes/RegisterScenes.h"

#include "content/scenes/CareScene.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace content {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(std::string(CareScene::kName), 0, &CareScene::Build);
}

} // namespace content
