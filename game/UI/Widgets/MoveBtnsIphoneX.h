#pragma once
// Nudges an interface element once on tall screens (height over width 1.9 or more).
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class MoveBtnsIphoneX : public engine::MonoBehaviour {
public:
    // Listed for the editor; the test is the ratio alone.
    std::vector<engine::Vector2> FixedScreenSizes{engine::Vector2{1125.f, 2436.f}};
    std::vector<float> offsetVale;
    bool vertical = true;

    static bool isIphoneXType();

protected:
    void Start() override;
};

} // namespace game
