#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/OwnerIndex.h"

namespace engine {
namespace {

OwnerIndex& Groups() {
    static OwnerIndex& index = *new OwnerIndex; // never destroyed: components may outlive statics at exit
    return index;
}

// The groups register and unregister themselves as they are made and destroyed, so the index
// outlives a reset untouched; a reset only drops what it derived.
ProcessResetRegistration reset{"engine.CanvasGroup", [] { Groups().Invalidate(); }};

// Visits the enabled groups from t upwards until one ignores its parents; stops when f is false.
// Runs per control per frame: no cast and no container.
template <typename F>
void WalkGroups(const Transform* t, F&& f) {
    OwnerIndex& groups = Groups();
    if (groups.empty()) return;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (Behaviour* b : groups.On(t->gameObject())) {
            auto* g = static_cast<CanvasGroup*>(b);
            if (!g->enabled()) continue;
            if (!f(g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

} // namespace

CanvasGroup::CanvasGroup() { Groups().Add(this); }

CanvasGroup::~CanvasGroup() { Groups().Remove(this); }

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
