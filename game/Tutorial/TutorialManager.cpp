#include "game/Tutorial/TutorialManager.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

bool TutorialManager::IsFirstTutorialDone() {
    return engine::PlayerPrefs::HasKey(firstTutorialKey);
}

} // namespace game
