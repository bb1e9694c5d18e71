/*
 * Builds a label's text in Resolve, and Awake writes it to one of two kinds of text component,
 * looking on its own object when none is assigned.
 */
#include "framework/Layout/LocalizationString.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include "framework/SplashScreen/BasicSetupData.h"

namespace fw {
namespace {

void ReplaceAll(std::string& text, const std::string& before, const std::string& after) {
    // An empty search text matches everywhere, so the loop would never end.
    if (before.empty()) return;
    // The search resumes after the inserted text, so replacing "a" with "aa" does not feed on its
    // own output.
    for (std::size_t pos = text.find(before); pos != std::string::npos; pos = text.find(before, pos + after.size()))
        text.replace(pos, before.size(), after);
}

} // namespace

std::string LocalizationString::Resolve(engine::SystemLanguage language) const {
    // Entry 0 serves as the default whatever its lang says.
    std::string text = mydata.empty() ? std::string() : mydata[0].textValue;
    for (std::size_t i = 1; i < mydata.size(); ++i) {
        if (mydata[i].lang != language) continue;
        if (!mydata[i].textValue.empty()) text = mydata[i].textValue;
        break;
    }
    if (text.find("{GameName}") != std::string::npos) {
        // Without set-up data the placeholder stays in the text.
        if (auto data = BasicSetupData::Load())
            ReplaceAll(text, "{GameName}", data->gameName);
        else
            engine::Log::Warning("GameNameData not found in Resources/BasicPackage. Please create one using the "
                                 "Quenlox/BasicPackage/Create Game Name Data menu");
    }
    // Later replacements also see the text that earlier ones put in.
    for (const auto& r : replaceStrings) ReplaceAll(text, r.before, r.after);
    return text;
}

void LocalizationString::Awake() {
    const std::string text = Resolve(engine::Application::systemLanguage());
    if (useTextRenderer) {
        if (!textRenderer) textRenderer = GetComponent<engine::TextLabel>();
        if (textRenderer) textRenderer->text = text;
    } else {
        if (!myText) myText = GetComponent<engine::Text>();
        if (myText) myText->text = text;
    }
}

} // namespace fw
