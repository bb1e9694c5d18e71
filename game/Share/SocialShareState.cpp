/*
 * Holds the data of the current share and a cached on/off switch in one static State, and passes
 * the share's content to the platform service. ShareMedia fills the canvas and callback, which
 * other code reaches by reference through the two accessors. The switch is read from the store
 * once and then answered from memory.
 */
#include "game/Share/SocialShareState.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

struct State {
    std::optional<bool> enabled;
    engine::Handle<engine::CanvasGroup> canvas;
    std::function<void()> callback;
};

// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised.
State& S() {
    static State state;
    return state;
}

engine::ProcessResetRegistration reset{"SocialShareState", [] { S() = State{}; }};

} // namespace

engine::Handle<engine::CanvasGroup>& SocialShareState::canvasToDisable() { return S().canvas; }
std::function<void()>& SocialShareState::rewardCallback() { return S().callback; }

bool SocialShareState::ShareMedia(const std::string& message, std::optional<engine::PixelBuffer> picture,
                                  engine::CanvasGroup* toDisable, std::function<void()> endCallback) {
    // Stored before the service is called, so code that runs during the call already finds this
    // share's callback and canvas through the accessors.
    S().callback = std::move(endCallback);
    S().canvas = toDisable;
    engine::platform::ShareContent content;
    content.text = message;
    content.image = std::move(picture);
    return engine::platform::Platform::share()->ShareMedia(content);
}

bool SocialShareState::socialShareEnabled() {
    // An empty optional means the store has not been read yet. A missing key is first written as
    // 0, and only a stored 1 counts as on.
    if (!S().enabled) {
        if (!engine::PlayerPrefs::HasKey(SOCIAL_SHARE_ENABLED_KEY))
            engine::PlayerPrefs::SetInt(SOCIAL_SHARE_ENABLED_KEY, 0);
        S().enabled = engine::PlayerPrefs::GetInt(SOCIAL_SHARE_ENABLED_KEY, 0) == 1;
    }
    return *S().enabled;
}

void SocialShareState::SetSocialShareEnabled(bool enabled) {
    // Cache and store are written together; with the store alone, a value already cached would
    // keep being returned.
    S().enabled = enabled;
    engine::PlayerPrefs::SetInt(SOCIAL_SHARE_ENABLED_KEY, enabled ? 1 : 0);
}

} // namespace game
