/*
 * Update pushes the public fields onto the renderers every frame, so a changed field shows on the
 * next update and a change made directly to a dressed renderer is overwritten. Gills and body
 * parts are found by path below this object, while the pattern renderers come from handles.
 */
#include "game/Skins/AxolotlChanger.h"

namespace game {
namespace {

// Gives null both when the path does not exist and when the object there has no sprite renderer.
engine::SpriteRenderer* RendererAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Visits direct children only, not deeper ones. A missing path or a child without a renderer is
// skipped.
template <typename F>
void ForEachChildRenderer(engine::Transform* root, const char* path, F&& f) {
    engine::Transform* t = root->Find(path);
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>()) f(*r);
}

} // namespace

void AxolotlChanger::Update() {
    engine::Transform* root = transform();
    for (const char* side : {"Head/Gills R", "Head/Gills L"}) {
        ForEachChildRenderer(root, side, [&](engine::SpriteRenderer& r) {
            r.sprite = sgills;
            r.SetMaterial(mgills);
        });
    }
    ForEachChildRenderer(root, "Body/Limbs", [&](engine::SpriteRenderer& r) { r.SetMaterial(mbody); });
    for (const char* part : {"Body/Head", "Body/Body", "Body/Tail"})
        if (auto* r = RendererAt(root, part)) r->SetMaterial(mbody);
    // The patterns take the gills' material by default and the body's when swapColor is set; their
    // sprites are the same either way.
    const auto& patternMaterial = swapColor ? mbody : mgills;
    const std::pair<engine::Handle<engine::SpriteRenderer>*, std::shared_ptr<engine::Sprite>*> patterns[] = {
        {&patternHead, &patHead}, {&patternBody, &patBody}, {&patternTail, &patTail}};
    for (const auto& [renderer, sprite] : patterns) {
        if (auto* r = renderer->Get()) {
            r->sprite = *sprite;
            r->SetMaterial(patternMaterial);
        }
    }
}

} // namespace game
