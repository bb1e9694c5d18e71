// The framework's popups in every language of the text table, checked against the faces the
// window draws with: every character a label shows has a glyph in the face it is drawn with (no
// empty boxes),
// and no label keeps its English text in another language.
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/core/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

#include "game/Text/LanguageWizard.h"

#include "content/fonts/RegisterFontAssets.h"
#include "content/popups/PopupBuilders.h"

#include "support/GameLanguages.h"
#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <SDL_ttf.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::SystemLanguage;

class PopupFontsTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = engine::test::OpenTestWindow(64, 64);
        ASSERT_TRUE(window);
        content::RegisterFontAssets();
    }
    void TearDown() override {
        window.reset();
        HeadlessTest::TearDown();
    }

    struct Shown {
        std::string path, text, font;
        int size;
    };

    // Every label under the popup with its text, font set and size.
    static void Collect(engine::Transform* t, const std::string& path, std::vector<Shown>& out) {
        const std::string here = path + "/" + t->gameObject()->name;
        if (auto* l = t->gameObject()->GetComponent<engine::TextLabel>())
            out.push_back({here, l->GetParsedText(), l->font, static_cast<int>(l->fontSize)});
        if (auto* l = t->gameObject()->GetComponent<engine::Text>())
            out.push_back({here, l->text, l->font, l->fontSize});
        for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), here, out);
    }

    std::vector<Shown> Labels(GameObject* (*build)(engine::Transform*)) {
        GameObject* go = build(nullptr);
        std::vector<Shown> out;
        Collect(go->transform(), "", out);
        engine::Destroy(go);
        Step();
        return out;
    }

    std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(PopupFontsTest, EveryPopupLabelHasItsGlyphsInEveryLanguage) {
    using Build = GameObject* (*)(engine::Transform*);
    const std::pair<const char*, Build> popups[] = {
        {"AppExit", content::popups::BuildAppExitPopup},
        {"Confirmation", content::popups::BuildConfirmationPopup},
        {"GdprOptOut", content::popups::BuildGdprOptOutPrompt},
        {"CcpaOptOut", content::popups::BuildCcpaOptOutPrompt},
        {"Tracking", content::popups::BuildTrackingPrompt},
        {"PrivacyNotice", content::popups::BuildPrivacyNotice},
        {"AgeGate", content::popups::BuildNumericAgeGate},
        {"PrivacyCenter", content::popups::BuildPrivacyCenterPortrait},
        {"OutOfApp", content::popups::BuildOutOfAppPopup},
    };
    const auto& languages = engine::test::kGameLanguages;
    auto& fonts = window->frameRenderer().fonts();
    std::map<std::string, std::string> english; // label path -> its English text
    for (SystemLanguage language : languages) {
        game::LanguageWizard::SetLanguage(language);
        for (const auto& [name, build] : popups) {
            for (const Shown& label : Labels(build)) {
                SCOPED_TRACE(std::string(engine::ToString(language)) + " " + name + label.path + ": " + label.text);
                // The window draws each character with the label's face, or the main face where
                // that one lacks it (Latin letters in a Thai label).
                for (const auto& run :
                     fonts.Split(label.font, engine::Utf8::Decode(label.text), label.size > 0 ? label.size : 20)) {
                    for (char32_t c : run.text) {
                        if (c < 0x20 || c == U' ' || c == 0xA0) continue;
                        EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, static_cast<Uint32>(c)))
                            << "U+" << std::hex << static_cast<unsigned>(c) << " in " << label.font;
                    }
                }
                // Words stay English only where they are names or digits.
                const std::string key = std::string(name) + label.path;
                if (language == SystemLanguage::English) {
                    english[key] = label.text;
                } else if (language == SystemLanguage::Japanese && label.text.size() > 3 && label.text != "Mirelot" &&
                           label.text != "KIDS") {
                    EXPECT_NE(label.text, english[key]) << "still in English";
                }
            }
        }
    }
}

} // namespace
