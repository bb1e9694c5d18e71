#pragma once
// The confirmation minors see before a link takes them out of the app: Accept runs the stored
// action (open the page, the store, the mail client), Cancel just closes.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include "framework/PopupManager/NavigationItem.h"

#include <functional>

namespace fw {

class OutOfAppPopup : public NavigationItem {
public:
    std::function<void()> callback;
    engine::Handle<engine::GameObject> panel;

    void Show(std::function<void()> action);
    void Accept();
    void Cancel();

private:
    void SetPanelActive(bool active);
};

} // namespace fw
