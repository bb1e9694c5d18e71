#pragma once
// Shows one row of the interface table on a label in the current language's font, leaving the
// material to UpdateText, and redraws it whenever the language changes.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

class LanguageLocalizeNoMaterial : public engine::MonoBehaviour {
public:
    using LanguageLocalizer = engine::Event<LanguageLocalizeNoMaterial*>;

    engine::Handle<engine::TextLabel> label;
    std::string id; // a row key of the interface table
    std::string addAtTheEnd;
    int MaterialId = 0;
    LanguageLocalizer TextChanged;

    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription languageSub_;
};

} // namespace game
