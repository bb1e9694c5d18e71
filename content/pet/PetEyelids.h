#pragma once
// Closed eyes for a sleeping pet: a lid over each eye of the age's body, shown while the pet's
// animator holds its "Sleep" flag and tinted with the current type's body colour.
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace content::pet {

class PetEyelids : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> lids;

protected:
    void LateUpdate() override;
};

} // namespace content::pet
