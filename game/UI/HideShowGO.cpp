/*
 * Keeps a list of the enabled components so that one static question, TakesBackKey, can be
 * answered for all of them. The answer must not depend on whether this Update or the asker's runs
 * first in a frame, so a press already handled is remembered by its frame number.
 */
#include "game/UI/HideShowGO.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include "game/Cross/QuenCrossActions.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<engine::Handle<HideShowGO>> active;
int takenFrame = -1;

engine::ProcessResetRegistration reset{"HideShowGO", [] {
                                           active.clear();
                                           takenFrame = -1;
                                       }};

} // namespace

void HideShowGO::Hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
}

void HideShowGO::Show(engine::GameObject* go) {
    if (go) go->SetActive(true);
}

void HideShowGO::ShowCrossPromo() {
    if (auto* actions = QuenCrossActions::instance.Get()) actions->ShowCrossPromo();
}

void HideShowGO::OnEnable() { active.emplace_back(this); }

void HideShowGO::OnDisable() {
    // Handles whose object is gone are swept out as well.
    std::erase_if(active, [this](const engine::Handle<HideShowGO>& h) { return !h || h.Get() == this; });
}

bool HideShowGO::WouldTakeBackKey() const {
    return gameObject()->activeInHierarchy() && goToHideOnEscape && goToHideOnEscape->activeInHierarchy();
}

void HideShowGO::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !goToHideOnEscape) return;
    // Recorded before the object is hidden: afterwards WouldTakeBackKey is false, and a later
    // asker in the same frame would take the press as free.
    if (goToHideOnEscape->activeInHierarchy()) takenFrame = engine::Time::frameCount();
    goToHideOnEscape->SetActive(false);
}

bool HideShowGO::TakesBackKey() {
    if (takenFrame == engine::Time::frameCount()) return true;
    return std::any_of(active.begin(), active.end(),
                       [](const engine::Handle<HideShowGO>& h) { return h && h->WouldTakeBackKey(); });
}

} // namespace game
