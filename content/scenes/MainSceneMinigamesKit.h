#pragma once
// What the minigames' builders share: each game's streak bar and exit button on the minigame
// canvas, and the switch between a game and the aquarium's interface.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "game/MiniGames/MiniGameMenu.h"

#include "content/scenes/MainSceneParts.h"

#include <string>

namespace content::mainscene {

// A streak bar: its frame and the fill the game's successes grow.
engine::Image* MinigameStreakBar(const std::string& name, Transform* parent);
engine::Button* MinigameExitButton(const std::string& name, Transform* parent);
// Starts or ends a game that runs while its object is active, with its screen on the minigame
// canvas in place of the lower buttons and the menu.
void SetMinigameShown(GameObject* game, GameObject* screen, game::MiniGameMenu* menu, bool shown);
// The memory dance's screen on the minigame canvas, started from its entry of the menu.
void BuildDance(MainParts& parts, Transform* minigameCanvas, engine::Button& entry);

} // namespace content::mainscene
