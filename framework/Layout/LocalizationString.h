#pragma once
// A label's text chosen by the device language when created: entry 0 is the default, the first
// later entry of the device's language wins (an empty one keeps the default); "{GameName}" takes
// the set-up data's game name, then each replacement applies in order.
#include "engine/scene/MonoBehaviour.h"

#include "framework/Layout/LocalizationData.h"
#include "framework/Layout/ReplaceString.h"

#include <vector>

namespace engine {
class Text;
class TextLabel;
} // namespace engine

namespace fw {

class LocalizationString : public engine::MonoBehaviour {
public:
    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    engine::Handle<engine::Text> myText;
    bool useTextRenderer = false;
    engine::Handle<engine::TextLabel> textRenderer;

    // The text for a language (the steps above).
    std::string Resolve(engine::SystemLanguage language) const;

protected:
    void Awake() override;
};

} // namespace fw
