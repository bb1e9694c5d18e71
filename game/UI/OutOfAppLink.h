#pragma once
// Opening a link that leaves the game: a player who counts as a minor first sees the
// leave-the-app confirmation, and the link opens only when they accept.
#include <string>

namespace fw {
class OutOfAppPopup;
}

namespace game {

// A loaded confirmation, else one the popup controller makes from its template; null when
// neither is there.
fw::OutOfAppPopup* FindOutOfAppPopup();
// `confirm` may be null: then one is found as above. False when a minor had no confirmation to
// see (nothing opens).
bool OpenOutOfAppLink(const std::string& url, fw::OutOfAppPopup* confirm = nullptr);

} // namespace game
