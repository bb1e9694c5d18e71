/*
 * Makes a tap on the entry button start the snake scene, through a FunBehaviour added to the
 * button's own object and reached by a handle.
 */
#include "engine/ui/Button.h"

#include "game/Interactions/FunBehaviour.h"

#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SnakeScene.h"

#include <string>

namespace content::mainscene {

void BindSnakeEntry(engine::Button& entry) {
    auto* fun = entry.gameObject()->AddComponent<game::FunBehaviour>();
    engine::Handle<game::FunBehaviour> ref = fun;
    entry.onClick.AddListener([ref] {
        if (auto* f = ref.Get()) f->StartGame(std::string(SnakeScene::kName));
    });
}

} // namespace content::mainscene
