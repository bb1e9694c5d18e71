#pragma once
// The privacy notice: one child for each screen orientation; accepting it stores "HasShownGDPR".
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class GDPRPopUp : public engine::MonoBehaviour {
public:
    static constexpr const char* kHasShownKey = "HasShownGDPR";

    engine::Handle<engine::GameObject> GDPRChildPortrait;
    engine::Handle<engine::GameObject> GDPRChildLandscape;

    // Shows or hides the child for the current orientation.
    void SetGDPRStatus(bool value);
    bool IsGDPROn() const;
    // The accept button's action.
    void AcceptAndKill();
};

} // namespace fw
