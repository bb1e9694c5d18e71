/*
 * Keeps a chosen option index in step with a caption, and opens a temporary list to pick from.
 * Show builds two root canvases: a transparent blocker that closes the list when clicked, and
 * above it a panel with one toggle per option. Picking an item sets the value and calls Hide,
 * which removes both canvases. list_ and blocker_ link the two halves, so Hide must run before the
 * dropdown goes away.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {
namespace {

// The blocker sits just below the list, so the list's items are hit first and the blocker gets the
// clicks that miss them.
constexpr int kBlockerOrder = 29999;
constexpr int kListOrder = 30000;

// The cast is unchecked: pass only objects made with a RectTransform, as CreateUIObject does.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* TopCanvas(const std::string& name, int order, float scale) {
    GameObject* go = CreateUIObject(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    canvas->SetScaleFactor(scale);
    go->AddComponent<GraphicRaycaster>();
    return go;
}

} // namespace

void Dropdown::Set(int v, bool notify) {
    // The empty case is split off because std::clamp needs its upper bound not below the lower,
    // and here it would be -1.
    int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Choosing the current index again redraws the caption, since the option's text may have
    // changed, but calls no listener.
    if (next == value_) {
        RefreshShownValue();
        return;
    }
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // With no options the index 0 is out of range too, which blanks the caption.
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
    std::string text = shown ? shown->text : std::string();
    if (auto* label = dynamic_cast<TextLabel*>(captionText.Get())) label->text = text;
    if (auto* classic = dynamic_cast<Text*>(captionText.Get())) classic->text = text;
    if (captionImage) {
        captionImage->sprite = shown ? shown->image : nullptr;
        captionImage->SetEnabled(captionImage->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// Goes back to index 0 without calling onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnDisable() {
    // The list and blocker are root objects, not children, so they would stay on screen when the
    // dropdown is disabled.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded() || options.empty()) return;
    Canvas* own = GetComponentInParent<Canvas>();
    // The popup canvases take the root canvas's scale, so their units match those of the dropdown.
    // Dividing the world rectangle by it turns pixels into those units: 320 pixels at scale 2 are
    // 160 units.
    float scale = own ? own->rootCanvas()->scaleFactor() : 1.f;
    auto* self = RectTransform::Of(transform());
    if (!self) return;
    Rect screen = self->worldRect();

    GameObject* blocker = TopCanvas("Blocker", kBlockerOrder, scale);
    blocker->AddComponent<Image>()->color = Color::clear();
    auto* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    // The listeners hold a handle and test it, as the dropdown may be destroyed before they run.
    Handle<Dropdown> me = this;
    close->onClick.AddListener([me] {
        if (me) me->Hide();
    });

    GameObject* listRoot = TopCanvas("Dropdown List", kListOrder, scale);
    float h = itemHeight > 0.f ? itemHeight : screen.height / scale;
    float w = screen.width / scale;
    float total = h * static_cast<float>(options.size());
    GameObject* panel = CreateUIObject("Content", listRoot->transform());
    RectTransform* prt = Rt(panel);
    // Anchored at the screen's bottom left with a top-left pivot, so anchoredPosition is the
    // panel's top-left corner with y counted upwards.
    prt->anchorMin = prt->anchorMax = {0.f, 0.f};
    prt->pivot = {0.f, 1.f};
    prt->sizeDelta = {w, total};
    // Below the dropdown, or above it when there is no room below.
    float top = screen.yMin() / scale;
    // With the dropdown from y 100 to 130 and five items of 30, 100 - 150 is below 0, so top
    // becomes 130 + 150 = 280 and the panel ends at the dropdown's upper edge.
    if (top - total < 0.f) top = screen.yMax() / scale + total;
    prt->anchoredPosition = {screen.xMin() / scale, top};
    panel->AddComponent<Image>();

    // The items read like the caption: its font, size and colour (the list's panel is white).
    float fontSize = 0.f;
    std::string font;
    Color textColor = Color::black();
    if (auto* caption = dynamic_cast<TextLabel*>(captionText.Get())) {
        fontSize = caption->fontSize;
        font = caption->font;
        textColor = caption->color;
    } else if (auto* classic = dynamic_cast<Text*>(captionText.Get())) {
        fontSize = static_cast<float>(classic->fontSize);
        font = classic->font;
        textColor = classic->color;
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = CreateUIObject("Item " + std::to_string(i) + ": " + options[i].text, panel->transform());
        RectTransform* irt = Rt(item);
        irt->anchorMin = {0.f, 1.f};
        irt->anchorMax = {1.f, 1.f};
        irt->pivot = {0.5f, 1.f};
        irt->sizeDelta = {0.f, h};
        // Items hang from the panel's top edge: with h 30, item 2 sits at -60.
        irt->anchoredPosition = {0.f, -h * static_cast<float>(i)};
        item->AddComponent<Image>()->color = Color::clear();
        auto* toggle = item->AddComponent<Toggle>();
        // Set silently and before the listener is added, so that marking the current option does
        // not count as a pick.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        GameObject* labelGo = CreateUIObject("Item Label", item->transform());
        RectTransform* lrt = Rt(labelGo);
        lrt->Stretch();
        lrt->SetOffsetMin({10.f, 0.f});
        lrt->SetOffsetMax({-10.f, 0.f});
        auto* label = labelGo->AddComponent<TextLabel>();
        label->text = options[i].text;
        // Lets clicks through to the item's own transparent image, which serves the toggle.
        label->raycastTarget = false;
        label->alignment = TextAlignmentOptions::Left;
        label->color = textColor;
        // An empty font or a size of 0 leaves the label's own default in place.
        if (!font.empty()) label->font = font;
        if (fontSize > 0.f) label->fontSize = fontSize;
        if (options[i].image) {
            GameObject* imageGo = CreateUIObject("Item Image", item->transform());
            auto* img = imageGo->AddComponent<Image>();
            img->sprite = options[i].image;
            img->raycastTarget = false;
        }
        int index = static_cast<int>(i);
        // The new state is ignored: clicking the option already chosen switches its toggle off,
        // yet still has to close the list.
        toggle->onValueChanged.AddListener([me, index](bool) {
            if (!me) return;
            me->SetValue(index);
            me->Hide();
        });
    }
    list_ = listRoot;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    // Off at once so this frame's raycasts miss them; gone at the end of the frame.
    for (GameObject* go : {list_.Get(), blocker_.Get()}) {
        if (!go) continue;
        go->SetActive(false);
        // Hide is often called from a listener of these very objects, so they must outlive the
        // call; Destroy waits until the end of the frame.
        Destroy(go);
    }
    // Cleared now, so a second Hide in the same frame finds nothing to do.
    list_ = nullptr;
    blocker_ = nullptr;
}

} // namespace engine
