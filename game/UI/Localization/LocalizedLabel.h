#pragma once
// What the two localised label components share: a row of the interface table shown on a
// label, redrawn when enabled and whenever the language changes. `Self` gives each component
// its own event type, as the scenes bind them apart.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/LanguageWizard.h"

#include <string>

namespace game {

template <typename Self>
class LocalizedLabel : public engine::MonoBehaviour {
public:
    using LanguageLocalizer = engine::Event<Self*>;

    engine::Handle<engine::TextLabel> label;
    std::string id; // a row key of the interface table
    std::string addAtTheEnd;
    int MaterialId = 0;
    LanguageLocalizer TextChanged;

    virtual void Redraw() = 0;

protected:
    void OnEnable() override {
        languageSub_ = LanguageWizard::LanguageChanged.Subscribe([this] { Redraw(); });
        Redraw();
    }
    void OnDisable() override { languageSub_.Reset(); }

private:
    engine::Subscription languageSub_;
};

} // namespace game
