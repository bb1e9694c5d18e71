/*
 * Builds each panel in code on its own top canvas and returns at once; the outcome of a panel that
 * asks something comes later through a callback. NewOverlay makes the root, Card, Label and
 * AddButton fill it, and ButtonRow reports the index of the pressed button. Callbacks sit in
 * shared holders that are emptied as they are called, so a second press answers nothing. Handlers
 * reach the root through a Handle and destroy it only if it still exists. RealTimeCountdown, a
 * component on the root, times the ad's reward and the end of a toast.
 */
#include "engine/platform/UiOverlayPresenter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::platform {
namespace {

constexpr int kOverlaySortingOrder = 32000;
const Color kDim{0.f, 0.f, 0.f, 0.65f};
const Color kCard{0.98f, 0.95f, 0.88f, 1.f};
const Color kInk{0.16f, 0.2f, 0.28f, 1.f};
const Color kButton{0.2f, 0.62f, 0.72f, 1.f};
const Color kButtonInk{1.f, 1.f, 1.f, 1.f};

// The cast is unchecked, so `go` must have a RectTransform as its transform; the callers here pass
// objects made by CreateUIObject.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Both anchors share one point, so the rect does not stretch with its parent and `size` is its
// plain size. `position` is the offset from that point: (0.5, 0.5) is the parent's centre, (0.5,
// 0) the middle of its bottom edge.
void Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = Rect(go);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

// Buttons get their presses through an event system. One that exists already is reused; one made
// here must outlive scene loads, as the overlays do.
void EnsureEventSystem() {
    if (EventSystem::current()) return;
    auto* go = GameObject::Create("EventSystem");
    go->AddComponent<EventSystem>();
    go->AddComponent<InputModule>();
    DontDestroyOnLoad(go);
}

// A top canvas with a dimmed backdrop that swallows every touch behind the panel.
GameObject* NewOverlay(const std::string& name, std::optional<Color> dim = kDim) {
    EnsureEventSystem();
    auto* root = CreateUIObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The card, label and button sizes below are in units of this reference screen: a card 480
    // wide leaves 30 on either side of its 540.
    scaler->referenceResolution = {540.f, 960.f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<GraphicRaycaster>();
    DontDestroyOnLoad(root);
    // Without a dim colour there is no backdrop object at all, so the screen around the panel
    // stays open to touches; the toast relies on this.
    if (dim) {
        auto* backdrop = CreateUIObject("Backdrop", root->transform());
        Rect(backdrop)->Stretch();
        backdrop->AddComponent<Image>()->color = *dim;
    }
    return root;
}

GameObject* Card(GameObject* root, Vector2 size) {
    auto* card = CreateUIObject("Card", root->transform());
    Place(card, {0.5f, 0.5f}, {0.f, 0.f}, size);
    card->AddComponent<Image>()->color = kCard;
    return card;
}

TextLabel* Label(GameObject* parent, const std::string& text, float fontSize, Vector2 position, Vector2 size,
                 Color color = kInk) {
    auto* go = CreateUIObject("Label", parent->transform());
    Place(go, {0.5f, 0.5f}, position, size);
    auto* label = go->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlignmentOptions::Center;
    // A label must not catch touches, or the text on a button would take the press meant for the
    // button under it.
    label->raycastTarget = false;
    return label;
}

// The image on the same object is both the button's face and the area that takes the press; the
// caption is a child label of the same size.
Button* AddButton(GameObject* parent, const std::string& text, Vector2 position, Vector2 size,
                  std::function<void()> onClick) {
    auto* go = CreateUIObject("Button " + text, parent->transform());
    Place(go, {0.5f, 0.5f}, position, size);
    go->AddComponent<Image>()->color = kButton;
    auto* button = go->AddComponent<Button>();
    Label(go, text, 24.f, {0.f, 0.f}, size, kButtonInk);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// Buttons in one row along the bottom of a card.
void ButtonRow(GameObject* card, const std::vector<std::string>& names, float y,
               const std::function<void(int)>& pressed) {
    const float width = 140.f, gap = 16.f;
    // Centres the row on the card. Two buttons take 2 * 140 + 16 = 296, so their centres fall at
    // -78 and 78; three take 452 and sit at -156, 0 and 156. Four would need 608, wider than any
    // card here.
    const float total = names.size() * width + (names.size() - 1) * gap;
    for (std::size_t i = 0; i < names.size(); ++i) {
        float x = -total / 2 + width / 2 + i * (width + gap);
        // `pressed` is captured by copy, because the reference belongs to the caller and is gone
        // by the time a button is pressed.
        AddButton(card, names[i], {x, y}, {width, 56.f}, [pressed, i] { pressed(static_cast<int>(i)); });
    }
}

// Runs `fn` once after `seconds` of real time; shows the whole seconds left on an optional label.
class RealTimeCountdown : public MonoBehaviour {
public:
    // Time left; Update counts it down, so it must be set before the first frame.
    double seconds = 0;
    TextLabel* label = nullptr;
    std::string prefix;
    // Also the running flag: while it is empty Update does nothing, so a finished countdown no
    // longer touches its label.
    std::function<void()> done;

protected:
    void Update() override {
        if (!done) return;
        seconds -= Time::unscaledDeltaTime();
        // Rounds up, so 4.2 s left shows 5 and the number reaches 0 only when the time is over;
        // the clamp keeps a last long frame from showing a negative number.
        if (label) label->text = prefix + std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds))));
        // Emptied before the call, so `done` cannot run again on a later frame. The exchanged copy
        // keeps the function and its captures alive while it runs.
        if (seconds <= 0) std::exchange(done, nullptr)();
    }
};

// An answer that can be given once.
template <typename Answer>
std::shared_ptr<Answer> Once(Answer answer) {
    // Shared because std::function copies its handler: every button's copy must see that the
    // answer has already been given.
    return std::make_shared<Answer>(std::move(answer));
}

} // namespace

// Two paths end this panel's work. When the countdown runs out the reward is given and the panel
// stays open; the Close button removes it and reports `closed`, whether or not the reward was
// earned.
void UiOverlayPresenter::ShowRewardedAd(const AdOverlay& ad, std::function<void()> rewarded,
                                        std::function<void()> closed) {
    auto* root = NewOverlay("AdOverlay", Color{0.05f, 0.07f, 0.12f, 0.96f});
    auto* card = Card(root, {440.f, 360.f});
    Label(card, "Rewarded video", 34.f, {0.f, 110.f}, {400.f, 60.f});
    Label(card, ad.placement.empty() ? ad.adUnitId : ad.placement, 20.f, {0.f, 60.f}, {400.f, 40.f});
    auto* countdown = Label(card, "", 28.f, {0.f, 0.f}, {400.f, 50.f});

    // Held jointly by the countdown and the Close button, so that either can see or cancel what
    // the other has done.
    auto rewardedOnce = std::make_shared<std::function<void()>>(std::move(rewarded));
    auto closedOnce = std::make_shared<std::function<void()>>(std::move(closed));
    Handle<GameObject> handle(root);

    // Sits on the root, so destroying the panel ends the countdown too.
    auto* timer = root->AddComponent<RealTimeCountdown>();
    timer->seconds = ad.countdownSeconds;
    timer->label = countdown;
    timer->prefix = "Reward in ";
    // Update writes the remaining seconds just before it calls this, so the text set here replaces
    // "Reward in 0" and stays. The label is a child of the timer's own root, which is why a plain
    // pointer is enough.
    timer->done = [countdown, rewardedOnce] {
        countdown->text = "Reward earned!";
        if (*rewardedOnce) std::exchange(*rewardedOnce, nullptr)();
    };
    // After the reward has been given the holder is already empty, and clearing it changes
    // nothing. Before that, clearing it first means that a countdown that still ticks once finds
    // no reward to call.
    AddButton(card, "Close", {0.f, -120.f}, {180.f, 56.f}, [handle, closedOnce, rewardedOnce] {
        // Closing early forfeits the reward, as a skipped video does.
        *rewardedOnce = nullptr;
        if (auto* go = handle.Get()) Destroy(go);
        if (*closedOnce) std::exchange(*closedOnce, nullptr)();
    });
}

// The answer is true for button 0, "Buy", and false for "Cancel". A purchase without a title shows
// its product id instead.
void UiOverlayPresenter::AskPurchase(const PurchaseOverlay& purchase, std::function<void(bool)> answer) {
    auto* root = NewOverlay("PurchaseOverlay");
    auto* card = Card(root, {440.f, 320.f});
    Label(card, "Confirm purchase", 30.f, {0.f, 100.f}, {400.f, 50.f});
    Label(card, purchase.title.empty() ? purchase.productId : purchase.title, 26.f, {0.f, 40.f}, {400.f, 44.f});
    Label(card, purchase.priceText, 26.f, {0.f, -10.f}, {400.f, 44.f});
    auto once = Once(std::move(answer));
    Handle<GameObject> handle(root);
    ButtonRow(card, {"Buy", "Cancel"}, -100.f, [handle, once](int i) {
        if (auto* go = handle.Get()) Destroy(go);
        if (*once) std::exchange(*once, nullptr)(i == 0);
    });
}

// The answer is the index of the pressed button in `dialog.buttons`.
void UiOverlayPresenter::ShowDialog(const DialogOverlay& dialog, std::function<void(int)> answer) {
    auto* root = NewOverlay("DialogOverlay");
    auto* card = Card(root, {480.f, 340.f});
    Label(card, dialog.title, 30.f, {0.f, 110.f}, {440.f, 50.f});
    Label(card, dialog.message, 22.f, {0.f, 20.f}, {440.f, 120.f});
    std::vector<std::string> buttons = dialog.buttons;
    // A dialog with no buttons could not be closed, as the backdrop has no handler; the added "OK"
    // answers 0.
    if (buttons.empty()) buttons.push_back("OK");
    // Three is what the card's width of 480 holds in one row; names after the third are dropped,
    // and the indices of the first three do not change.
    if (buttons.size() > 3) buttons.resize(3);
    auto once = Once(std::move(answer));
    Handle<GameObject> handle(root);
    ButtonRow(card, buttons, -110.f, [handle, once](int i) {
        if (auto* go = handle.Get()) Destroy(go);
        if (*once) std::exchange(*once, nullptr)(i);
    });
}

// Has no button and no answer: the countdown alone removes it. Its label pointer stays null, so no
// seconds are shown.
void UiOverlayPresenter::ShowToast(const std::string& text, double seconds) {
    auto* root = NewOverlay("Toast", std::nullopt);
    auto* pill = CreateUIObject("Pill", root->transform());
    Place(pill, {0.5f, 0.f}, {0.f, 120.f}, {460.f, 64.f});
    auto* image = pill->AddComponent<Image>();
    image->color = Color{0.1f, 0.12f, 0.16f, 0.85f};
    // With the label and the missing backdrop, this lets touches pass through the toast to the
    // game.
    image->raycastTarget = false;
    Label(pill, text, 22.f, {0.f, 0.f}, {440.f, 60.f}, Color::white());
    auto* timer = root->AddComponent<RealTimeCountdown>();
    timer->seconds = seconds;
    Handle<GameObject> handle(root);
    timer->done = [handle] {
        if (auto* go = handle.Get()) Destroy(go);
    };
}

void UiOverlayPresenter::ShowPicker(PickerKind kind, DateTime initial,
                                    std::function<void(std::optional<DateTime>)> answer) {
    auto* root = NewOverlay("PickerOverlay");
    auto* card = Card(root, {460.f, 340.f});
    const bool date = kind == PickerKind::Date;
    Label(card, date ? "Pick a date" : "Pick a time", 30.f, {0.f, 110.f}, {420.f, 50.f});
    // The minus, plus and OK handlers share this one value, so OK answers with what the last step
    // left, or with `initial` if nothing was pressed.
    auto value = std::make_shared<DateTime>(initial);
    const char* pattern = date ? "yyyy-MM-dd" : "HH:mm";
    auto* shown = Label(card, initial.ToString(pattern), 34.f, {0.f, 30.f}, {260.f, 60.f});
    // Steps are added to the whole DateTime, not to the digits shown, so a day added to the last
    // day of a month gives the first of the next.
    const TimeSpan step = date ? TimeSpan::FromDays(1) : TimeSpan::FromMinutes(15);
    AddButton(card, "-", {-170.f, 30.f}, {64.f, 56.f}, [value, shown, step, pattern] {
        *value = *value - step;
        shown->text = value->ToString(pattern);
    });
    AddButton(card, "+", {170.f, 30.f}, {64.f, 56.f}, [value, shown, step, pattern] {
        *value = *value + step;
        shown->text = value->ToString(pattern);
    });
    auto once = Once(std::move(answer));
    Handle<GameObject> handle(root);
    ButtonRow(card, {"OK", "Cancel"}, -110.f, [handle, once, value](int i) {
        if (auto* go = handle.Get()) Destroy(go);
        // "Cancel" answers with no value, which the caller can tell from an OK on an unchanged
        // one.
        if (*once) std::exchange(*once, nullptr)(i == 0 ? std::optional<DateTime>(*value) : std::nullopt);
    });
}

// `privacyOptions` changes only the heading; text, buttons and answer are the same. Only button 0
// answers true.
void UiOverlayPresenter::ShowConsentForm(bool privacyOptions, std::function<void(bool)> answer) {
    auto* root = NewOverlay("ConsentOverlay");
    auto* card = Card(root, {480.f, 400.f});
    Label(card, privacyOptions ? "Privacy options" : "Your privacy", 30.f, {0.f, 140.f}, {440.f, 50.f});
    Label(card,
          "We and our partners use data to show you ads and to measure how the game is played. "
          "You can change your choice at any time in the settings.",
          20.f, {0.f, 30.f}, {430.f, 160.f});
    auto once = Once(std::move(answer));
    Handle<GameObject> handle(root);
    ButtonRow(card, {"Consent", "Do not consent"}, -140.f, [handle, once](int i) {
        if (auto* go = handle.Get()) Destroy(go);
        if (*once) std::exchange(*once, nullptr)(i == 0);
    });
}

} // namespace engine::platform
