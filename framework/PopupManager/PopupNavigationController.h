#pragma once
// The popup stack: pushes and pops popups (covering and uncovering the one beneath), keeps closed
// Cached popups for reuse, makes popups from the templates under "Popups/" by type or by name,
// and answers the back key (Escape): it pops the top popup, or with none open asks whether to
// leave the app. Registers itself with the root object when it is created.
#include "engine/core/Event.h"
#include "engine/scene/Template.h"

#include "framework/Core/QuenToolManager.h"
#include "framework/PopupManager/NavigationItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Canvas;
}

namespace fw {

class BasicSetupData;

class PopupNavigationController : public QuenToolManager {
public:
    using AllPopupsClosedDelegate = std::function<void()>;
    static constexpr const char* kCurrentScreenKey = "Current_Visited_Screen";
    static constexpr const char* kLastScreenKey = "Last_Visited_Screen";
    static constexpr const char* kIOS14SentKey = "HasiOS14PopupSent";
    static constexpr const char* kAskAgainKey = "AppTrackingAskAgain";

    static inline bool AllowBackButton = true;
    // A scene that answers the back key itself (its own screens and its own leave question)
    // claims it; while claimed, the popups get a press only when the scene passes it on.
    static inline engine::Handle<engine::Component> sceneBackKey;
    static inline int iOSpromptText = 0;
    static inline engine::Event<> OnAllPopupsClosed;
    static inline engine::Event<> OnAnyPopupOpened;

    std::string PopupPath = "Popups/";
    std::vector<engine::Handle<NavigationItem>> _cachedPopups;
    std::shared_ptr<BasicSetupData> BasicSetup;
    int timeSpent = 0;

    void Init() override;

    void PushNavigationItem(NavigationItem* item);
    void PopNavigationItem();
    void PresentNavigationItem(NavigationItem* item);
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    // A popup of exactly type T: from the cache (taken out of it), else made from the template
    // named after the type (the last segment of its qualified name). Activated, not pushed.
    template <class T>
    T* GetPopup() {
        return static_cast<T*>(
            GetPopupOfType(typeid(T), TypeTemplateName(typeid(T)), false,
                           [](engine::GameObject* go) -> NavigationItem* { return go->GetComponent<T>(); }));
    }
    // As above, by template name: the cached popup of type T named `name`, else the template
    // PopupPath + name (missing: an error logged, null).
    template <class T>
    T* GetPopup(const std::string& name) {
        return static_cast<T*>(GetPopupOfType(
            typeid(T), name, true, [](engine::GameObject* go) -> NavigationItem* { return go->GetComponent<T>(); }));
    }
    // The cached popup of type T named `name`, left in the cache; null when none.
    template <class T>
    T* GetPopupReference(const std::string& name) {
        return static_cast<T*>(FindCached(typeid(T), &name, false));
    }

    bool IsPopupEnabled(std::string_view name) const;
    NavigationItem* GetPopupIfIsOnTop(std::string_view name) const;
    bool IsAnyPopupOpen() const;
    // A press passed on by the scene: true when a popup (or the menu dialog) was open and took it.
    bool TakeBackKey();
    int NavigationStackCount() const;
    NavigationItem* top() const;

    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    // The last segment of a type's qualified name ("fw::AlertPopup" -> "AlertPopup").
    static std::string TypeTemplateName(const std::type_info& type);

protected:
    void Awake() override;
    void Update() override;

private:
    using Getter = NavigationItem* (*)(engine::GameObject*);
    NavigationItem* GetPopupOfType(const std::type_info& type, const std::string& name, bool byName, Getter getter);
    NavigationItem* FindCached(const std::type_info& type, const std::string* name, bool take);
    bool InCache(const NavigationItem* item) const;
    void RemoveFromCache(const NavigationItem* item);
    NavigationItem* PopTop();
    void PopWithoutSaving(bool writeLast, bool countTime, bool reopen, bool waitForAnimation);
    void CloseAllPopups(bool raiseEvent, bool writeLast);
    void OnBackKey();
    NavigationItem::OpenCloseEvent Action(void (PopupNavigationController::*call)());
    void ShowPrompt(const std::string& name, NavigationItem::OpenCloseEvent accept,
                    NavigationItem::OpenCloseEvent cancel);

    std::vector<engine::Handle<NavigationItem>> _navigationStack;
    engine::Handle<engine::Canvas> _canv;
    engine::Handle<engine::GameObject> menuDialog;
};

} // namespace fw
