#pragma once
// A link button's target: opens its page, after the leave-the-app confirmation when the player
// counts as a minor.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace fw {
class OutOfAppPopup;
}

namespace game {

class GoToWeb : public engine::MonoBehaviour {
public:
    std::string webpage;
    // The confirmation; the first loaded one when unset.
    engine::Handle<fw::OutOfAppPopup> alertBox;

    void OpenWebPage();
    void SetWebLink(const std::string& link) { webpage = link; }
};

} // namespace game
