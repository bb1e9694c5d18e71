#pragma once
// A preview tool for the artists: every frame it dresses a body object's gills, limbs and
// patterns with the chosen sprites and materials.
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class AxolotlChanger : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Sprite> sgills;
    std::shared_ptr<engine::Material> mgills;
    std::shared_ptr<engine::Material> mbody;
    std::shared_ptr<engine::Sprite> patHead, patBody, patTail;
    engine::Handle<engine::SpriteRenderer> patternHead, patternBody, patternTail;
    bool swapColor = false;

protected:
    void Update() override;
};

} // namespace game
