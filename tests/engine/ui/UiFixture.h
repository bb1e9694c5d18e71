#pragma once
// A headless scene with one overlay canvas on the default 540x960 screen, and helpers that make
// interface objects under it.
#include "engine/core/Rect.h"
#include "engine/input/TouchPhase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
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

// The same scene with a raycaster on the canvas and an event system with its input module, for
// tests that send pointers through the interface.
class UiEventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvasObject->AddComponent<GraphicRaycaster>();
        auto* es = GameObject::Create("EventSystem");
        system = es->AddComponent<EventSystem>();
        module = es->AddComponent<InputModule>();
    }
    // An image of the given screen rectangle (the canvas is unscaled: units are pixels).
    RectTransform* Panel(const std::string& name, Transform* parent, Rect screen) {
        auto* rt = Box(name, parent, {}, screen.size());
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.f, 0.f};
        rt->SetPosition({screen.x, screen.y, 0.f});
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    void Tap(Vector2 p) {
        module->ProcessPointer(0, p, TouchPhase::Began);
        module->ProcessPointer(0, p, TouchPhase::Ended);
    }

    EventSystem* system = nullptr;
    InputModule* module = nullptr;
};

} // namespace engine::test
