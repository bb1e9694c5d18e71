#pragma once
// Shows and hides objects from buttons, and closes one object on the back key while this one is
// active. The main screen's back key leaves a press alone that such an object takes.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HideShowGO : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> goToHideOnEscape;

    void Hide(engine::GameObject* go);
    void Show(engine::GameObject* go);
    // Opens the downloader's promotion banners.
    void ShowCrossPromo();

    // Whether a HideShowGO takes this frame's back key (it did, or an active one would).
    static bool TakesBackKey();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool WouldTakeBackKey() const;
};

} // namespace game
