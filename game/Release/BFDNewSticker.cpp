/*
 * Showing the card reactivates its object, and OnEnable hides the share button on each activation.
 * Sharing runs a wired callback, while the tutorial step plays only during the main tutorial.
 */
#include "game/Release/BFDNewSticker.h"

#include "engine/ui/Image.h"

#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {

void BFDNewSticker::Trigger(int, int, std::shared_ptr<engine::Sprite> sprite) {
    gameObject()->SetActive(true);
    if (itemDisplay) itemDisplay->sprite = std::move(sprite);
}

void BFDNewSticker::TutorialStep() {
    if (TutorialManager::OnMainTutorial()) FirstTutorial::Play(eTutorialStep::SERPENT_REWARD_TUTORIAL);
}

void BFDNewSticker::ShareScreen() {
    if (shareDecoration) shareDecoration();
}

void BFDNewSticker::OnEnable() {
    if (shareBTN) shareBTN->SetActive(false);
}

} // namespace game
