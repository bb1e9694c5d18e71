/*
 * Keeps a stack of open popups and a cache of reusable ones. GetPopupOfType takes a popup from the
 * cache or builds one from a template; PushNavigationItem saves the popup on top and opens the new
 * one; popping closes the top one, returns it to the cache if it is a cached kind, and can reopen
 * the one beneath. Stack entries are handles, so popups destroyed elsewhere are skipped. Screen
 * names are recorded in PlayerPrefs along the way. The back key pops the top popup or, with none
 * open, brings up the exit question.
 */
#include "framework/PopupManager/PopupNavigationController.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/ConfirmationPopup.h"
#include "framework/SplashScreen/BasicSetupData.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace fw {

// Gives the last part of the readable type name: "fw::ConfirmationPopup" becomes
// "ConfirmationPopup". __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter;
// if it fails, the raw type name is used.
std::string PopupNavigationController::TypeTemplateName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto cut = name.find_last_of(":.");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

void PopupNavigationController::Awake() {
    BasicSetup = BasicSetupData::GetCurrentData();
    // Registers only when no other controller is registered, so a later one does not replace it.
    if (Quen::Instance() != nullptr && Quen::PopUp() == nullptr) Quen::SetPopUp(this);
}

void PopupNavigationController::Init() {
    for (auto& item : _cachedPopups) {
        if (!item) continue;
        item->memoryType = MemoryPopupType::Cached;
        item->controller = this;
    }
    _canv = engine::FindObjectOfType<engine::Canvas>();
}

// Finds the topmost live entry. Dead handles above it are skipped but stay in the stack; PopTop is
// what drops them.
NavigationItem* PopupNavigationController::top() const {
    for (auto it = _navigationStack.rbegin(); it != _navigationStack.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

bool PopupNavigationController::IsAnyPopupOpen() const { return top() != nullptr; }

int PopupNavigationController::NavigationStackCount() const {
    return static_cast<int>(std::count_if(_navigationStack.begin(), _navigationStack.end(),
                                          [](const auto& h) { return static_cast<bool>(h); }));
}

// Compares the object's full name, unlike screenName, so "Shop(Clone)" does not match "Shop".
bool PopupNavigationController::IsPopupEnabled(std::string_view name) const {
    NavigationItem* t = top();
    return t != nullptr && t->gameObject()->name == name;
}

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
    return IsPopupEnabled(name) ? top() : nullptr;
}

bool PopupNavigationController::InCache(const NavigationItem* item) const {
    return std::any_of(_cachedPopups.begin(), _cachedPopups.end(), [&](const auto& h) { return h.Get() == item; });
}

// Sweeps out handles of destroyed popups as well as the given one.
void PopupNavigationController::RemoveFromCache(const NavigationItem* item) {
    std::erase_if(_cachedPopups, [&](const auto& h) { return !h || h.Get() == item; });
}

NavigationItem* PopupNavigationController::PopTop() {
    // Entries whose popup was destroyed from outside are dropped on the way.
    while (!_navigationStack.empty()) {
        auto h = _navigationStack.back();
        _navigationStack.pop_back();
        if (h) return h.Get();
    }
    return nullptr;
}

void PopupNavigationController::PushNavigationItem(NavigationItem* item) {
    if (item == nullptr) return;
    // Must come before the new item goes on the stack, or top() would return the new item and save
    // that instead.
    if (NavigationItem* covered = top()) covered->Save();
    _navigationStack.emplace_back(item);
    // Enabling a popup clears its `animating` flag, so activation has to come before Open sets it.
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
    OnAnyPopupOpened.Invoke();
    engine::PlayerPrefs::SetString(kCurrentScreenKey, item->screenName());
    transform()->SetAsLastSibling();
}

// Lays a popup over the current one without saving that one, raising the opened event or changing
// the recorded screen. PopPresentedNavigationItem is the counterpart, which is why it reopens
// nothing.
void PopupNavigationController::PresentNavigationItem(NavigationItem* item) {
    if (item == nullptr) return;
    _navigationStack.emplace_back(item);
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
}

void PopupNavigationController::PopWithoutSaving(bool writeLast, bool countTime, bool reopen, bool waitForAnimation) {
    NavigationItem* current = top();
    // A popup still opening or reopening through its animator refuses to be popped, so a quick
    // second back press does not also close the popup just uncovered.
    if (current == nullptr || current->animating) return;
    // Off the stack before it closes: without an animator, Close runs the close callback at once,
    // and that callback may itself push or pop.
    PopTop();
    if (writeLast) engine::PlayerPrefs::SetString(kLastScreenKey, current->screenName());
    // GetPopupOfType removed the popup from the cache when handing it out, so it goes back here;
    // the check avoids a second entry for one that was pushed without being taken.
    if (current->memoryType == MemoryPopupType::Cached && !InCache(current)) _cachedPopups.emplace_back(current);
    if (countTime) current->CountTimeEnds();
    if (waitForAnimation)
        current->Close();
    else
        current->CloseWithoutWaitingForAnimation();
    if (NavigationItem* next = top()) {
        if (reopen) next->ReOpen();
    } else {
        OnAllPopupsClosed.Invoke();
        engine::PlayerPrefs::SetString(kCurrentScreenKey, "Main");
    }
}

void PopupNavigationController::PopNavigationItem() { PopWithoutSaving(true, true, true, true); }

void PopupNavigationController::PopPresentedNavigationItem() { PopWithoutSaving(false, true, false, true); }

// Records neither the last screen nor the viewing time. The canvas group is hidden at once, though
// the close state still plays.
void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    PopWithoutSaving(false, false, true, false);
}

// Empties the stack from the top down, ignoring `animating`. Only the topmost popup gets Close;
// the loop runs no close hook for the others and counts no viewing time.
void PopupNavigationController::CloseAllPopups(bool raiseEvent, bool writeLast) {
    bool first = true;
    while (NavigationItem* item = PopTop()) {
        if (writeLast) engine::PlayerPrefs::SetString(kLastScreenKey, item->screenName());
        if (first) item->Close();
        first = false;
        // Disposable popups are destroyed, and so is a cached one still listed in the cache; a
        // cached one that was taken out for use is put back.
        bool destroy = item->memoryType == MemoryPopupType::Disposable ||
                       (item->memoryType == MemoryPopupType::Cached && InCache(item));
        if (destroy) {
            // The entry goes first, so a later search cannot hand out a popup that is about to be
            // destroyed.
            RemoveFromCache(item);
            engine::Destroy(item->gameObject());
        } else {
            _cachedPopups.emplace_back(item);
        }
    }
    _navigationStack.clear();
    // Raised after the stack is empty, so listeners find no popup open and may push a new one. It
    // is raised even when nothing was open.
    if (raiseEvent) {
        OnAllPopupsClosed.Invoke();
        engine::PlayerPrefs::SetString(kCurrentScreenKey, "Main");
    }
}

void PopupNavigationController::CloseAll() { CloseAllPopups(true, false); }

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() { CloseAllPopups(false, true); }

// Matches the exact dynamic type: a cached ConfirmationPopup is not found by a search for
// AlertPopup. With `take` the entry leaves the cache, so the same popup cannot be handed out twice
// while in use.
NavigationItem* PopupNavigationController::FindCached(const std::type_info& type, const std::string* name, bool take) {
    for (auto it = _cachedPopups.begin(); it != _cachedPopups.end(); ++it) {
        NavigationItem* item = it->Get();
        if (item == nullptr || typeid(*item) != type) continue;
        if (name != nullptr && item->gameObject()->name != *name) continue;
        if (take) _cachedPopups.erase(it);
        return item;
    }
    return nullptr;
}

// Tries the cache first, then the template at PopupPath + name. The result is null when the
// template is absent, cannot be instantiated or lacks the component; an absent template is logged
// only for requests by name. The popup comes back active but not yet on the stack, so the caller
// still has to push it.
NavigationItem* PopupNavigationController::GetPopupOfType(const std::type_info& type, const std::string& name,
                                                          bool byName, Getter getter) {
    NavigationItem* item = FindCached(type, byName ? &name : nullptr, true);
    if (item == nullptr) {
        const std::string path = PopupPath + name;
        if (!engine::Templates::Has(path)) {
            if (byName) engine::Log::Error("There's no popup called " + name + " on resources");
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(engine::Template(path), transform());
        if (go == nullptr) return nullptr;
        item = getter(go);
        if (item == nullptr) {
            // A template without the popup's component cannot serve as one.
            engine::Destroy(go);
            return nullptr;
        }
        // A freshly built popup is destroyed on closing, unless the caller marks it as cached.
        item->memoryType = MemoryPopupType::Disposable;
        item->controller = this;
    }
    item->gameObject()->SetActive(true);
    return item;
}

// Open popups are closed first, and the all-closed event raised, even if the prompt then turns out
// not to exist.
void PopupNavigationController::ShowPrompt(const std::string& name, NavigationItem::OpenCloseEvent accept,
                                           NavigationItem::OpenCloseEvent cancel) {
    CloseAll();
    auto* popup = GetPopup<ConfirmationPopup>(name);
    if (popup == nullptr) return;
    popup->SetOnAccept(std::move(accept));
    popup->SetOnCancel(std::move(cancel));
    PushNavigationItem(popup);
}

NavigationItem::OpenCloseEvent PopupNavigationController::Action(void (PopupNavigationController::*call)()) {
    // Popups may outlive the controller: the action holds it by handle.
    return [self = engine::Handle<PopupNavigationController>(this), call] {
        if (self) (self.Get()->*call)();
    };
}

void PopupNavigationController::GetGDPRPopup() {
    ShowPrompt("GDPR_OptOut", Action(&PopupNavigationController::PopNavigationItem),
               Action(&PopupNavigationController::PopNavigationItem));
}

void PopupNavigationController::GetCCPAPopup() {
    ShowPrompt("CCPA_OptOut", Action(&PopupNavigationController::PopNavigationItem),
               Action(&PopupNavigationController::PopNavigationItem));
}

void PopupNavigationController::GetIOS14Popup() {
    ShowPrompt("IOS14PopUp", Action(&PopupNavigationController::AcceptIOS14Prompt),
               Action(&PopupNavigationController::DenyIOS14Prompt));
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    engine::PlayerPrefs::SetInt(kIOS14SentKey, 1);
}

// Stores the time of the refusal and leaves the sent flag untouched, whereas accepting sets only
// that flag.
void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    engine::PlayerPrefs::SetString(kAskAgainKey, engine::DateTime::Now().ToString());
}

void PopupNavigationController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !sceneBackKey) OnBackKey();
}

// Returns true when a menu dialog or popup uses up the press, and false when the caller may act on
// it. Unlike OnBackKey, it does not bring up the exit question.
bool PopupNavigationController::TakeBackKey() {
    if (!menuDialog) menuDialog = engine::GameObject::Find("MenuDialog");
    if (menuDialog && menuDialog->activeInHierarchy()) return true;
    if (!IsAnyPopupOpen()) return false;
    // An open popup keeps the press from the screen beneath it, even while back is switched off.
    if (AllowBackButton) PopNavigationItem();
    return true;
}

void PopupNavigationController::OnBackKey() {
    if (!AllowBackButton) return;
    // An open menu dialog takes the back key for itself, on every press while it is active.
    if (!menuDialog) menuDialog = engine::GameObject::Find("MenuDialog");
    if (menuDialog && menuDialog->activeInHierarchy()) return;
    if (IsAnyPopupOpen()) {
        PopNavigationItem();
        return;
    }
    // With nothing open, back brings up the exit question. It is built here directly and not
    // through GetPopupOfType, so its memory type and controller have to be set by hand.
    if (!BasicSetup || !BasicSetup->AppExitPopup) return;
    engine::GameObject* go = engine::Instantiate(BasicSetup->AppExitPopup, transform());
    if (go == nullptr) return;
    auto* popup = go->GetComponent<ConfirmationPopup>();
    // Without the component there are no buttons to bind, so the instance is destroyed rather than
    // left in the scene.
    if (popup == nullptr) {
        engine::Destroy(go);
        return;
    }
    popup->memoryType = MemoryPopupType::Disposable;
    popup->controller = this;
    go->SetActive(true);
    popup->SetOnAccept([] { engine::Application::Quit(); });
    popup->SetOnCancel(Action(&PopupNavigationController::PopNavigationItem));
    PushNavigationItem(popup);
}

} // namespace fw
