#pragma once
// A radial button menu: a tap on it fans its buttons out around a centre, one after another,
// and a second tap folds them back. Opening one folds every other open radial menu.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"

#include <vector>

namespace game {

class CircleMenu : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    std::vector<engine::Handle<engine::GameObject>> circles;
    engine::Handle<engine::Transform> player;
    float animLength = 0.5f;
    float diffBetweenButtons = 0.2f;
    float maxAngle = 360.f;
    float angleOffset = 90.f;
    int dir = -1;
    engine::Vector2 radius{1.f, 1.f};
    engine::Vector2 scaleLimits{0.f, 1.f};
    engine::Vector2 posOffset{0.f, 1.f};
    bool isAnimationReady = true;
    bool isOpen = false;

    // The radial menus open now.
    static std::vector<engine::Handle<CircleMenu>>& lastUsed();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OpenCircles();
    void InitializeMenu(float animLength, float diffBetweenButtons, float maxAngle, float angleOffset, int dir,
                        engine::Vector2 radius, engine::Vector2 scaleLimits);

    // Button i's place at progress t (0 folded, 1 fanned out).
    engine::Vector3 PositionAt(int i, float t) const;
    float ScaleAt(float t) const;

private:
    void Place(int i, float t);
    engine::Routine OpenButton(int i);
    engine::Routine CloseButton(int i);
    int lastIndex() const { return static_cast<int>(circles.size()) - 1; }
};

} // namespace game
