/*
 * Shows the lid renderer in the current type's body colour while the animator's sleep flag is set,
 * and hides it otherwise.
 */
#include "content/pet/PetEyelids.h"

#include "game/Skins/Skinner.h"

namespace content::pet {

void PetEyelids::LateUpdate() {
    auto* r = lids.Get();
    if (!r) return;
    auto* a = animator.Get();
    const bool asleep = a && a->GetBool("Sleep");
    if (asleep) {
        const game::Skinner* skinner = game::Skinner::instance();
        const game::AxolotlType* type = skinner ? skinner->GetCurrentAxolotl() : nullptr;
        if (type) r->color = type->bodyColor;
    }
    // Written only on a change; a missing animator counts as awake.
    if (r->enabled() != asleep) r->SetEnabled(asleep);
}

} // namespace content::pet
