#pragma once
// App-wide notices: the moment the player's consent is obtained.
#include "engine/core/Event.h"

namespace fw {

class GlobalEvents {
public:
    static inline engine::Event<> OnUMPConsentObtained;
    static void UmpConsentObtained() {
        if (OnUMPConsentObtained.HasSubscribers()) OnUMPConsentObtained.Invoke();
    }
};

} // namespace fw
