#pragma once
// One slot picture of a habitat: a released axolotl in its adult colours, or the empty slot's
// sprite. The main image is the one on the same object.
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

class SpriteSwaper;

class HabitatAxolotl : public engine::MonoBehaviour {
public:
    engine::Handle<engine::CanvasGroup> group;
    std::shared_ptr<engine::Sprite> LockedSprite;
    engine::Handle<engine::Image> face; // optional
    engine::Handle<SpriteSwaper> swaper;

    // The axolotl of a type branch and colour variant. A branch that names no type is drawn as
    // the first type (logged).
    void Show(int branch, int variant);
    void Hide();
    engine::Image* MainImage();
    bool IsShown() const { return shown_; }

private:
    engine::Handle<engine::Image> image_;
    bool shown_ = false;
};

} // namespace game
