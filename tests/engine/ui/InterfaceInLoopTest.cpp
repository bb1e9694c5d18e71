/*
 * Injects taps, text and keys into Input, steps whole frames, and checks which button, world
 * object or field reacts. World objects report their names to one shared list when clicked, and
 * interface buttons count clicks through their own callbacks. An injected event has no effect
 * until a Step has run, so each press and release is followed by one. The last test uses no input
 * and checks how an image takes its size and aspect from its sprite.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputModule.h"

#include "UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// AddComponent creates the objects that report here and hands them no pointer to the test, so the
// list sits outside the fixture. It outlives a single test and is therefore cleared in SetUp.
std::vector<std::string> clicks;

struct Tappable : MonoBehaviour, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { clicks.push_back(gameObject()->name); }
};

// Whole frames: Input reads the injected pointer, the input module runs after it.
class InterfaceInLoopTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        clicks.clear();
        canvasObject->AddComponent<GraphicRaycaster>();
        auto* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<InputModule>();
        auto* cam = GameObject::Create("Main Camera");
        // The tests that follow fetch this camera with Camera::main(). It stands ten units in
        // front of the objects, which lie at z 0.
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<Camera>();
    }
    // Press and release get a frame each at the same point, so the module sees both states and can
    // make a click of them.
    void Tap(Vector2 p) {
        Input::InjectPointerDown(0, p);
        Step();
        Input::InjectPointerUp(0, p);
        Step();
    }
    // A world object with a 1x1 collider at (x, y), drawn at the given order.
    GameObject* Thing(const char* name, float x, float y, int order) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0.f});
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        go->AddComponent<Tappable>();
        return go;
    }
    // A button covering the screen rectangle.
    Button* MakeButton(const char* name, Rect screen) {
        auto* rt = Box(name, nullptr, {}, screen.size());
        // With anchors and pivot in the lower left corner, the position set below is that corner
        // and the button extends right and up from it.
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.f, 0.f};
        rt->SetPosition({screen.x, screen.y, 0.f});
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Button>();
    }
};

TEST_F(InterfaceInLoopTest, InjectedTapsClickButtons) {
    auto* button = MakeButton("ok", {200, 400, 140, 160});
    int count = 0;
    button->onClick.AddListener([&] { ++count; });
    // The button spans 200 to 340 across and 400 to 560 up, so this is its centre.
    Tap({270, 480});
    EXPECT_EQ(count, 1);
    // Pressed on the button, released elsewhere: no click.
    Input::InjectPointerDown(0, {270, 480});
    Step();
    Input::InjectPointerMove(0, {20, 20});
    Step();
    Input::InjectPointerUp(0, {20, 20});
    Step();
    EXPECT_EQ(count, 1);
}

TEST_F(InterfaceInLoopTest, CollidersBehindTheInterfaceTopmostFirst) {
    // The screen centre is the world origin; 96 pixels a world unit (960 / 10).
    Thing("back", 0.f, 0.f, 0);
    // Its collider reaches from -0.3 to 0.7 across, so it covers the origin together with "back".
    // The higher order wins, and the object behind gets no click.
    Thing("front", 0.2f, 0.f, 5);
    Thing("aside", 2.f, 3.f, 0);
    Tap({270, 480});
    Tap({270 + 2 * 96, 480 + 3 * 96});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "aside"}));
    // Stays false although the last tap hit a world object.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());

    // An interface panel over the world takes the tap.
    clicks.clear();
    MakeButton("hud", {200, 400, 140, 160});
    Tap({270, 480});
    EXPECT_TRUE(clicks.empty());

    // An object on a layer outside the camera's mask is not hit.
    auto* hidden = Thing("hidden", -2.f, 0.f, 0);
    hidden->layer = 8;
    Camera::main()->cullingMask = ~(1 << 8);
    // This is x 78, well left of the panel that begins at 200, so only the camera's mask can stop
    // the tap. The mask has every bit set except that of layer 8.
    Tap({270 - 2 * 96, 480});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InterfaceInLoopTest, TypedTextGoesToTheFocusedField) {
    auto* rt = Box("field", nullptr, {}, {300, 50});
    // No label is assigned, so the field has to take text without a textComponent.
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->contentType = InputField::ContentType::IntegerNumber;
    field->ActivateInputField();
    Input::InjectText("12x3");
    Step();
    Step();
    EXPECT_EQ(field->text(), "123");
    // Sent as a key and not as text; one press removes one character, the 3.
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    Input::InjectKeyUp(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "12");
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Input::InjectKeyDown(KeyCode::Return);
    Step();
    EXPECT_EQ(ended, "12");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InterfaceInLoopTest, NativeSizeAndPreservedAspectFromTheSprite) {
    auto sprite = Sprite::Create("icon", 64, 32, nullptr);
    auto* rt = Box("icon", nullptr, {}, {10, 10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(rt->rect().size(), Vector2(64.f, 32.f));
    rt->sizeDelta = {100.f, 100.f};
    image->preserveAspect = true;
    // The sprite is twice as wide as high, so in a box of 100 by 100 it fills the width and half
    // the height. Around the central pivot that runs from -25 to 25.
    Rect r = image->drawRect();
    EXPECT_NEAR(r.width, 100.f, 1e-4f);
    EXPECT_NEAR(r.height, 50.f, 1e-4f);
    EXPECT_NEAR(r.y, -25.f, 1e-4f); // centred by the pivot
}

} // namespace
