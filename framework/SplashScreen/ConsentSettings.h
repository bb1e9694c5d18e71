#pragma once
// A settings button that opens the consent service's privacy options (or whoever listens to
// OnConsentSettingsShouldOpen). Hidden unless consent was obtained.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class ConsentSettings : public engine::MonoBehaviour {
public:
    static inline engine::Event<> OnConsentSettingsShouldOpen;

    engine::Handle<engine::GameObject> button;

    void OpenConsentSettings();

protected:
    void OnEnable() override;
};

} // namespace fw
