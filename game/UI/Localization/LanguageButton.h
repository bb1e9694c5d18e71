#pragma once
// One flag of the language picker: a tap switches to its language; the flag is tinted
// isActive while its language is the current one and notActive otherwise.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class LanguageButton : public engine::MonoBehaviour {
public:
    int language = 10; // a device-language number, set in the editor
    // Default to this object's own button and image.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> flag;
    engine::Color isActive = engine::Color::white();
    engine::Color notActive{0.5f, 0.5f, 0.5f, 1.f};

    void OnTap();
    void Redraw();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Subscription languageSub_;
    int clickListener_ = -1;
};

} // namespace game
