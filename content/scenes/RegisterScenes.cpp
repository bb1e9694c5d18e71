/*
 * Fills the shared registries that the running game reads: catalogue pictures, popup and QA
 * templates, cheats, and finally the scenes. Scenes are registered as a name, a build index and
 * the address of a builder function, so the registration passes on how to build a scene without
 * building it here.
 */
#include "content/scenes/RegisterScenes.h"

#include "engine/scene/SceneManager.h"

#include "framework/CheatsSystem/RegisterFrameworkCheats.h"

#include "game/Cheats/RegisterGameCheats.h"

#include "content/popups/RegisterPopupTemplates.h"
#include "content/qa/CheatsPopupTemplate.h"
#include "content/qa/ReplaySystemTemplate.h"
#include "content/scenes/CatalogueSprites.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/FrameworkQaTools.h"
#include "content/scenes/FrameworkSplash.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SnakeScene.h"
#include "content/scenes/SplashScene.h"

#include <string>

namespace content {

void RegisterScenes(SplashLoader loader) {
    RegisterCatalogueSprites();
    RegisterPopupTemplates();
    RegisterQaTemplates();
    // Explicit, so that a static link keeps every cheat class.
    fw::RegisterFrameworkCheats();
    game::RegisterGameCheats();
    qa::RegisterReplaySystemTemplate();
    qa::RegisterCheatsPopupTemplate();
    // Both loaders register under the same name and index, so code that opens the splash scene
    // need not know which one was chosen. Exactly one branch may run, or two builders would claim
    // the same entry.
    if (loader == SplashLoader::Framework)
        engine::SceneManager::RegisterScene(std::string(SplashScene::kName), SplashScene::kBuildIndex,
                                            &BuildFrameworkSplash);
    else
        engine::SceneManager::RegisterScene(std::string(SplashScene::kName), SplashScene::kBuildIndex,
                                            &SplashScene::Build);
    engine::SceneManager::RegisterScene(std::string(MainScene::kName), MainScene::kBuildIndex, &MainScene::Build);
    // Each scene's name and index come from its own class, so change them there.
    engine::SceneManager::RegisterScene(std::string(SnakeScene::kName), SnakeScene::kBuildIndex, &SnakeScene::Build);
    // The window's demo stays reachable by name, outside the build list.
    engine::SceneManager::RegisterScene(std::string(DemoScene::kName), -1, &DemoScene::Build);
}

} // namespace content
