#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"

namespace engine {
namespace {
// Visits the enabled groups from t upwards until one ignores its parents; stops when f is false.
template <typename F>
void WalkGroups(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.f;
    WalkGroups(t, [&](CanvasGroup* g) {
        a *= Mathf::Clamp01(g->alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->blocksRaycasts; });
    return ok;
}

} // namespace engine
