#pragma once
// The base of every popup shown through the popup stack. It opens and closes through its
// animator's "open" and "close" states (at once without an animator), keeps its canvas group in
// step (hidden and inert while closed, touchable once open), runs one-shot open and close
// callbacks, and counts the seconds each viewing lasts into "Total_Time_Spent_Looking_" + name.
//
// Hooks, when called: Open when pushed or presented; OnOpenAnimationEnds when the open state is
// left (NavItemOpenLink) or at once without an animator; Close when popped; OnCloseAnimationEnds
// when the close state is left (NavItemCloseLink) or at once; Save when another popup is pushed
// over it; ReOpen when it is uncovered again.
#include "engine/core/DateTime.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/PopupManager/MemoryPopupType.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace fw {

class PopupNavigationController;

class NavigationItem : public engine::MonoBehaviour {
public:
    using OpenCloseEvent = std::function<void()>;
    static constexpr const char* kTimeSpentKeyPrefix = "Total_Time_Spent_Looking_";

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    engine::Handle<PopupNavigationController> controller;
    bool animating = false;
    int timeSpent = 0;
    engine::DateTime startedTime;
    bool itemSaved = false;

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    virtual void ReOpen();
    virtual void CountTimeStarts();
    virtual int CountTimeEnds();

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    void OnClose();
    void Save();
    int GetTotalTimeOpened() const;

    // The object's name without "(Clone)": the name the preference keys use.
    std::string screenName() const;
    static std::string StripClone(std::string name);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override {}

    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    int _openHash = 0;
    int _closeHash = 0;
    OpenCloseEvent _onOpenCallback;
    OpenCloseEvent _onCloseCallback;

private:
    void HideCanvasGroup();
};

} // namespace fw
