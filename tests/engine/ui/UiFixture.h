#pragma once
// A headless scene with one overlay canvas on the default 540x960 screen, and helpers that make
// interface objects under it.
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessFixture.h"

#include <string>

namespace engine::test {

class UiTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        canvasObject = CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A point-anchored box at the given anchored position and size.
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* go = CreateUIObject(name, parent ? parent : canvasObject->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    RectTransform* canvasRect() const { return static_cast<RectTransform*>(canvasObject->transform()); }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::test
