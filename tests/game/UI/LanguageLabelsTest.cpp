/*
 * Checks that text, font and font material follow the chosen language, for plain labels, labels
 * bound to a table row, input fields, language buttons and the title picture. LanguageWizard holds
 * the current language and announces changes; bound labels listen while enabled and read the
 * language afresh when they are enabled again. Expected texts come from the same table by column
 * number, so the tests check which column is chosen and not the wording.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/Game.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/LanguageButton.h"
#include "game/UI/Localization/LanguageLocalize.h"
#include "game/UI/Localization/LanguageLocalizeNoMaterial.h"
#include "game/UI/Localization/LocalizedTittle.h"
#include "game/UI/Localization/UpdateText.h"

#include "content/fonts/RegisterFontAssets.h"

#include "support/HeadlessFixture.h"

using engine::SystemLanguage;
using game::Game;
using game::LanguageWizard;

namespace {

class LanguageLabelsTest : public engine::test::HeadlessTest {
protected:
    // The fonts are registered before any label exists, because a language change looks them up,
    // and the system language is fixed to English so that results do not depend on the machine.
    void SetUp() override {
        HeadlessTest::SetUp();
        content::RegisterFontAssets();
        engine::Application::SetSystemLanguage(SystemLanguage::English);
    }
    void TearDown() override {
        // Clears the override so that the chosen system language does not carry over into later
        // tests.
        engine::Application::SetSystemLanguage(std::nullopt);
        HeadlessTest::TearDown();
    }
    // Columns used below are 0 for English, 8 for German, 10 for Korean, 11 for Thai and 12 for
    // Malay. They are not the numbers of the SystemLanguage enumeration.
    static std::string Text(Game::rowIds id, int column) {
        return Game::Instance().GetRow(id)->GetStringDataByIndex(column);
    }

    engine::TextLabel* NewLabel(const std::string& name) {
        return engine::CreateUIObject(name)->AddComponent<engine::TextLabel>();
    }
    // A label bound to a row, created inactive so the fields are set before it enables.
    template <typename Localizer>
    Localizer* Bind(const std::string& key, const std::string& tail = "", int material = 0) {
        auto* go = engine::CreateUIObject(key);
        go->SetActive(false);
        auto* label = go->AddComponent<engine::TextLabel>();
        auto* loc = go->AddComponent<Localizer>();
        loc->label = label;
        loc->id = key;
        loc->addAtTheEnd = tail;
        loc->MaterialId = material;
        // Enabling is what makes the label read its row, so the text is ready when Bind returns.
        go->SetActive(true);
        return loc;
    }
};

TEST_F(LanguageLabelsTest, UpdateTextSwapsFontOnlyWhenItDiffers) {
    auto* label = NewLabel("Label");
    // Starts at 2 so that the 1 passed below is seen to be written.
    label->fontMaterialIndex = 2;
    LanguageWizard::SetLanguage(SystemLanguage::Japanese);
    game::UpdateText(*label, "こんにちは", 1);
    EXPECT_EQ(label->font, "Japan");
    EXPECT_EQ(label->fontMaterialIndex, 1);
    EXPECT_EQ(label->text, "こんにちは");

    // Same font: only the text changes, the material stays.
    game::UpdateText(*label, "また", 2);
    EXPECT_EQ(label->fontMaterialIndex, 1);
    EXPECT_EQ(label->text, "また");

    // A material number past the pack reads entry 0.
    LanguageWizard::SetLanguage(SystemLanguage::Russian);
    // Index 7 lies outside the Russian materials, so 0 is used and nothing is read out of range.
    game::UpdateText(*label, "Привет", 7);
    EXPECT_EQ(label->font, "Russian");
    EXPECT_EQ(label->fontMaterialIndex, 0);
}

TEST_F(LanguageLabelsTest, LocalizedLabelFollowsTheLanguage) {
    auto* loc = Bind<game::LanguageLocalize>("Settings_1", " >", 2);
    auto* label = loc->label.Get();
    // The tail is added after the translated text and must survive each later language change.
    EXPECT_EQ(label->text, Text(Game::rowIds::Settings_1, 0) + " >");
    EXPECT_EQ(label->font, "MainFont");
    EXPECT_EQ(label->fontMaterialIndex, 2);

    int changed = 0;
    auto sub = loc->TextChanged.Subscribe([&](game::LanguageLocalize* who) {
        EXPECT_EQ(who, loc);
        ++changed;
    });
    LanguageWizard::SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(label->text, Text(Game::rowIds::Settings_1, 10) + " >");
    EXPECT_EQ(label->font, "Korean");
    // The bound material number is applied again to the new font.
    EXPECT_EQ(label->fontMaterialIndex, 2);
    EXPECT_EQ(changed, 1);

    // Disabled labels are left alone, and catch up when enabled again.
    loc->gameObject()->SetActive(false);
    // The label misses this change while disabled, so it still shows Korean; enabling it below
    // makes it read German.
    LanguageWizard::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(label->text, Text(Game::rowIds::Settings_1, 10) + " >");
    loc->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, Text(Game::rowIds::Settings_1, 8) + " >");
}

// Indonesian: labels bound by key read the Malay column.
TEST_F(LanguageLabelsTest, IndonesianLabelsShowMalay) {
    // Set before the labels are bound, because they pick their column when they are enabled.
    engine::Application::SetSystemLanguage(SystemLanguage::Indonesian);
    auto* a = Bind<game::LanguageLocalize>("General_Ok");
    auto* b = Bind<game::LanguageLocalizeNoMaterial>("General_Retry");
    EXPECT_EQ(a->label->text, Text(Game::rowIds::General_Ok, 12));
    EXPECT_EQ(b->label->text, Text(Game::rowIds::General_Retry, 12));
}

TEST_F(LanguageLabelsTest, NoMaterialLabelTakesThePlainMaterialOnFontChange) {
    auto* loc = Bind<game::LanguageLocalizeNoMaterial>("Next", "!", 2);
    auto* label = loc->label.Get();
    EXPECT_EQ(label->text, Text(Game::rowIds::Next, 0) + "!");
    // Neither this 1 nor the 2 given to Bind may survive: the change to the Thai font resets the
    // material to 0. A LanguageLocalize label would have gone back to its bound number.
    label->fontMaterialIndex = 1;
    LanguageWizard::SetLanguage(SystemLanguage::Thai);
    EXPECT_EQ(label->font, "Thai");
    EXPECT_EQ(label->fontMaterialIndex, 0);
    EXPECT_EQ(label->text, Text(Game::rowIds::Next, 11) + "!");
}

TEST_F(LanguageLabelsTest, DestroyedLabelsAreNotRedrawn) {
    auto* loc = Bind<game::LanguageLocalize>("Evolve");
    engine::Destroy(loc->gameObject());
    // Destroy takes effect at the end of a step, so the label still exists until this one has run.
    Step();
    LanguageWizard::SetLanguage(SystemLanguage::Spanish); // must not touch the dead component
    // The destroyed label was the one subscriber here, so an empty list proves that it
    // unsubscribed.
    EXPECT_FALSE(LanguageWizard::LanguageChanged.HasSubscribers());
}

TEST_F(LanguageLabelsTest, UnknownKeyShowsEmptyAndLogs) {
    // The capture has to exist before the label is bound, since the message is logged while it is
    // enabled.
    engine::LogCapture log;
    auto* loc = Bind<game::LanguageLocalize>("No_Such_Row", "x");
    // The unknown row gives an empty text and the tail is still added, which leaves just the tail.
    EXPECT_EQ(loc->label->text, "x");
    EXPECT_TRUE(log.Contains("No_Such_Row is not a member of the rowIds enumeration."));
}

// Each button tints its image by whether its language is the current one, so pressing one must
// also repaint the other.
TEST_F(LanguageLabelsTest, LanguageButtonsTintAndSwitch) {
    struct Flag {
        engine::Button* button;
        engine::Image* image;
        game::LanguageButton* lb;
    };
    auto make = [](SystemLanguage l) {
        auto* go = engine::CreateUIObject(std::string(engine::ToString(l)));
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        auto* lb = go->AddComponent<game::LanguageButton>();
        lb->language = static_cast<int>(l);
        lb->isActive = engine::Color{1, 1, 1, 1};
        lb->notActive = engine::Color{0.3f, 0.3f, 0.3f, 1};
        return Flag{button, image, lb};
    };
    auto en = make(SystemLanguage::English);
    auto fr = make(SystemLanguage::French);
    Step(); // Start takes the own button and image
    EXPECT_EQ(en.image->color, en.lb->isActive);
    EXPECT_EQ(fr.image->color, fr.lb->notActive);

    fr.button->Press();
    // This is the number of the SystemLanguage value, 14 for French and 10 for English, and not a
    // table column.
    EXPECT_EQ(LanguageWizard::currentLanguage(), 14);
    EXPECT_EQ(en.image->color, en.lb->notActive);
    EXPECT_EQ(fr.image->color, fr.lb->isActive);

    // Removes the language component but keeps its button, so the listener count below shows
    // whether the component took its click handler away with it.
    engine::Destroy(fr.lb);
    Step();
    en.button->Press();
    EXPECT_EQ(LanguageWizard::currentLanguage(), 10);
    EXPECT_EQ(fr.button->onClick.GetListenerCount(), 0u);
}

// The list is indexed by language id: 0 English, 1 Spanish, 2 French. An empty entry hides the
// image, and an id past the end falls back to entry 0, as Korean and Indonesian do here.
TEST_F(LanguageLabelsTest, TitlePictureByLanguageId) {
    auto* go = engine::CreateUIObject("Title");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* title = go->AddComponent<game::LocalizedTittle>();
    title->picture = image;
    auto english = engine::Sprite::Create("Title_EN", 4, 4, nullptr);
    auto french = engine::Sprite::Create("Title_FR", 4, 4, nullptr);
    title->Tittles = {english, nullptr, french};

    struct Case {
        SystemLanguage language;
        std::shared_ptr<engine::Sprite> shown;
    };
    for (const Case& c : {Case{SystemLanguage::French, french}, Case{SystemLanguage::Spanish, nullptr},
                          Case{SystemLanguage::Korean, english}, Case{SystemLanguage::Indonesian, english}}) {
        SCOPED_TRACE(std::string(engine::ToString(c.language)));
        LanguageWizard::SetLanguage(c.language);
        // Clears what the previous language left, so a picture or a hidden image can only come
        // from this round.
        image->sprite.reset();
        image->SetEnabled(true);
        engine::LogCapture log;
        // The picture is chosen on enabling, so the object is switched off at the end of each
        // round and on again here.
        go->SetActive(true);
        EXPECT_TRUE(log.Contains("LANGUAGE ID: " + std::to_string(LanguageWizard::GetCurrentLanguageID())));
        EXPECT_EQ(image->enabled(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(image->sprite, c.shown);
        }
        go->SetActive(false);
    }
    // An empty first entry hides the picture for languages past the list.
    title->Tittles = {nullptr};
    LanguageWizard::SetLanguage(SystemLanguage::Thai);
    go->SetActive(true);
    EXPECT_FALSE(image->enabled());
}

TEST_F(LanguageLabelsTest, InputFieldTakesTheFontForTextAndPlaceholder) {
    auto* go = engine::CreateUIObject("Field");
    auto* field = go->AddComponent<engine::InputField>();
    auto* text = NewLabel("Text");
    auto* placeholder = NewLabel("Placeholder");
    // Unlike the label version of UpdateText, the input field version leaves the material alone:
    // the call passes 1, yet this 2 is still there at the end.
    text->fontMaterialIndex = 2;
    field->textComponent = text;
    field->placeholder = placeholder;
    LanguageWizard::SetLanguage(SystemLanguage::ChineseTraditional);
    game::UpdateText(*field, "code", 1);
    EXPECT_EQ(field->text(), "code");
    // Traditional Chinese shares the Chinese set's asset but draws with the Traditional face.
    EXPECT_EQ(text->font, "ChineseTraditional");
    EXPECT_EQ(placeholder->font, "ChineseTraditional");
    EXPECT_EQ(text->fontMaterialIndex, 2);
}

} // namespace
