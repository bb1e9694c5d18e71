#pragma once
// Groups an interface subtree: its alpha multiplies down the tree, and it can make the subtree
// non-interactable or transparent to raycasts. ignoreParentGroups stops the walk up at this group.
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class CanvasGroup : public MonoBehaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    CanvasGroup();
    ~CanvasGroup() override;

    // The product of the alphas of the enabled groups on t and its parents.
    static float EffectiveAlpha(const Transform* t);
    // False when an enabled group on t or above is not interactable.
    static bool AllowsInteraction(const Transform* t);
    // False when an enabled group on t or above does not block raycasts.
    static bool AllowsRaycasts(const Transform* t);
};

} // namespace engine
