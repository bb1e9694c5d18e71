#pragma once
// A choice among options (text and an optional image). The caption shows the chosen option.
// Clicking opens the list over everything else (its own top canvas, with a full-screen blocker
// behind it that closes it); choosing an item sets the value and closes the list.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        OptionData() = default;
        OptionData(std::string t, std::shared_ptr<Sprite> i = nullptr)
            : text(std::move(t)), image(std::move(i)) {} // NOLINT
    };

    std::vector<OptionData> options;
    // TextLabel or Text.
    Handle<Graphic> captionText;
    Handle<Image> captionImage;
    // Height of a list item in canvas units; 0: the dropdown's own height.
    float itemHeight = 0.f;
    CallbackList<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; notifies when it changed.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's root (its items are named "Item N: text"), or null.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    void Set(int v, bool notify);

    int value_ = 0;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

} // namespace engine
