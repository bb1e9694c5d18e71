/*
 * Drives a popup through its animator: Open and Close start a state, and the links on those states
 * call back when it is left, which is when the callbacks run and the object is hidden, switched
 * off or destroyed. Without an animator, Open and Close call the same end hooks at once.
 * `itemSaved` tells a popup that is merely covered from one that is really closed, since both play
 * the close state. The viewing timer adds its seconds to a total in PlayerPrefs.
 */
#include "framework/PopupManager/NavigationItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "framework/PopupManager/NavItemCloseLink.h"
#include "framework/PopupManager/NavItemOpenLink.h"
#include "framework/TimeManager/NTimeManager.h"

#include <cmath>
#include <limits>

namespace fw {

// Erases each occurrence, so "Shop(Clone)(Clone)" becomes "Shop" and copies of one template share
// a preference key.
std::string NavigationItem::StripClone(std::string name) {
    static const std::string clone = "(Clone)";
    for (auto pos = name.find(clone); pos != std::string::npos; pos = name.find(clone)) name.erase(pos, clone.size());
    return name;
}

std::string NavigationItem::screenName() const { return StripClone(gameObject()->name); }

void NavigationItem::HideCanvasGroup() {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0.f;
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
}

void NavigationItem::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    _animator = GetComponent<engine::Animator>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _openHash = engine::Animator::StringToHash("open");
    _closeHash = engine::Animator::StringToHash("close");
    itemSaved = false;
    HideCanvasGroup();
}

void NavigationItem::OnEnable() {
    if (!_animator) return;
    // A state cut short by disabling the object may not report its end, and a popup left marked as
    // animating could not be popped.
    animating = false;
    for (auto* link : _animator->GetBehaviours<NavItemOpenLink>()) link->item = this;
    for (auto* link : _animator->GetBehaviours<NavItemCloseLink>()) link->item = this;
}

void NavigationItem::Open() {
    transform()->SetAsLastSibling();
    // Touches are kept from what lies beneath at once, but the popup's own controls wait until the
    // open animation ends.
    if (_canvasGroup) {
        _canvasGroup->alpha = 1.f;
        _canvasGroup->blocksRaycasts = true;
    }
    if (_animator) {
        animating = true;
        _animator->Play("open");
    } else {
        gameObject()->SetActive(true);
        OnOpenAnimationEnds();
    }
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    // Moved out and cleared before the call, so it runs once even if it leads back here, and a new
    // callback set from inside it is not wiped.
    if (auto callback = std::move(_onOpenCallback)) {
        _onOpenCallback = nullptr;
        callback();
    }
    if (_canvasGroup) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
}

void NavigationItem::Close() {
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) transform()->SetAsFirstSibling();
    if (_canvasGroup) _canvasGroup->interactable = false;
    if (_animator) {
        animating = true;
        _animator->Play("close");
    } else {
        gameObject()->SetActive(false);
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    HideCanvasGroup();
    Close();
}

void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    if (memoryType == MemoryPopupType::Disposable) {
        OnClose();
        gameObject()->SetActive(false);
        // A covered popup is only switched off, so that ReOpen can bring it back; a real close
        // destroys it.
        if (!itemSaved) engine::Destroy(gameObject());
        return;
    }
    HideCanvasGroup();
    // A covered cached popup stays active with its canvas group hidden; its close callback waits
    // for the real close.
    if (!itemSaved) {
        OnClose();
        gameObject()->SetActive(false);
    }
}

void NavigationItem::OnClose() {
    if (auto callback = std::move(_onCloseCallback)) {
        _onCloseCallback = nullptr;
        callback();
    }
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    _onOpenCallback = std::move(onOpen);
    _onCloseCallback = std::move(onClose);
}

void NavigationItem::Save() {
    itemSaved = true;
    if (_animator)
        _animator->Play("close");
    else
        engine::Log::Warning("ON CLOSE : No animator attached to Navigation Item");
}

void NavigationItem::ReOpen() {
    itemSaved = false;
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (_animator) {
        animating = true;
        _animator->Play("open");
    } else {
        engine::Log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    transform()->SetAsLastSibling();
    if (_canvasGroup) _canvasGroup->alpha = 1.f;
}

void NavigationItem::CountTimeStarts() { startedTime = NTimeManager::CurrentTime(); }

int NavigationItem::CountTimeEnds() {
    // The whole elapsed seconds of this viewing, not just the seconds component.
    double seconds = (NTimeManager::CurrentTime() - startedTime).TotalSeconds();
    // An end before the start counts as zero, and the upper clamp keeps the cast within int range;
    // 12.9 seconds are counted as 12.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    if (seconds > std::numeric_limits<int>::max()) seconds = std::numeric_limits<int>::max();
    timeSpent = static_cast<int>(std::floor(seconds));
    const std::string key = kTimeSpentKeyPrefix + screenName();
    // Summed as long long, so a total near the int limit stops there instead of overflowing.
    long long total = static_cast<long long>(engine::PlayerPrefs::GetInt(key, 0)) + timeSpent;
    if (total > std::numeric_limits<int>::max()) total = std::numeric_limits<int>::max();
    engine::PlayerPrefs::SetInt(key, static_cast<int>(total));
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return engine::PlayerPrefs::GetInt(kTimeSpentKeyPrefix + screenName(), 0);
}

} // namespace fw
