#pragma once
// The base of everything an interface tree draws: a colour, whether it takes raycasts, and an
// optional material. The drawn colour is color times the tint the selectable transitions set,
// with alpha multiplied by the canvas groups above.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::Graphic;
    Graphic() { AddKind(kKind); }

    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;
    int materialIndex = 0;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Colour multiplier set by transitions (CrossFadeColor applies at once).
    Color tintColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // color * tint, alpha times the canvas groups' alpha.
    Color drawColor() const;

    // Whether a screen point hits this graphic: inside its rectangle and inside every mask above.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Preferred sizes for layout (the graphic's natural size; 0 by default).
    virtual float preferredWidth() const { return 0.f; }
    virtual float preferredHeight() const { return 0.f; }

    void SetAllDirty() {}
    void SetVerticesDirty() {}

private:
    Color tint_ = Color::white();
};

} // namespace engine
