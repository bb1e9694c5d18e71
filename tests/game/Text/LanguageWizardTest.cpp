/*
 * Checks how a language is chosen, remembered and turned into texts, item descriptions and fonts.
 * A test sets the device language or calls SetLanguage, then compares what LanguageWizard returns
 * with cells read straight from the Game and Treasures tables, or with fixed English texts. The
 * wizard is used through static calls, so its language and loaded font are shared state. The first
 * read stores the device language in PlayerPrefs and later reads use the stored one, so the device
 * must be set before anything is read. Fonts are found through Resources and have to be registered
 * first.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "game/Text/Game.h"
#include "game/Text/LanguageWizard.h"
#include "game/Text/Treasures.h"

#include "content/fonts/RegisterFontAssets.h"

#include "support/HeadlessFixture.h"

using engine::SystemLanguage;
using game::Game;
using game::LanguageWizard;
using game::Treasures;

namespace {

class LanguageWizardTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Without this registration CurrentFont() has nothing to find and returns null, and the
        // font checks would fail.
        content::RegisterFontAssets();
    }
    void TearDown() override {
        // The device language is process-wide; removing the override keeps it from reaching the
        // next test.
        engine::Application::SetSystemLanguage(std::nullopt);
        HeadlessTest::TearDown();
    }
    static void Device(SystemLanguage l) { engine::Application::SetSystemLanguage(l); }
    // Reads a cell past the wizard's language choice, to serve as the expected value. Columns run
    // from 0 for EN to 12 for MY. The row is used without a null check, so the id must be a real
    // one.
    static std::string Text(Game::rowIds id, int column) {
        return Game::Instance().GetRow(id)->GetStringDataByIndex(column);
    }
};

TEST_F(LanguageWizardTest, FirstStartStoresTheDeviceLanguage) {
    Device(SystemLanguage::French);
    // Has to come before the first text is read, because that read writes the key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVED_LANGUAGE"));
    EXPECT_EQ(LanguageWizard::GetGameText(Game::rowIds::Settings_1), Text(Game::rowIds::Settings_1, 2));
    // The stored number is the SystemLanguage value, not the table column: French is stored as 14
    // and read from column 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE"), 14);
    EXPECT_EQ(LanguageWizard::GetGameText("Settings_1"), Text(Game::rowIds::Settings_1, 2));
    ASSERT_NE(LanguageWizard::CurrentFont(), nullptr);
    EXPECT_EQ(LanguageWizard::CurrentFont()->name, "Relay-Bold SDF");
    EXPECT_EQ(LanguageWizard::CurrentFont()->fontSet, "MainFont");

    // Once stored, the choice wins over the device.
    Device(SystemLanguage::German);
    EXPECT_EQ(LanguageWizard::currentLanguage(), 14);
}

// Language number -> column read by key, column read by id, language id, font set.
TEST_F(LanguageWizardTest, LanguageTable) {
    // The column by key and the column by id are kept apart because Indonesian gives different
    // ones, 12 and 0.
    struct Case {
        SystemLanguage language;
        int byKey, byId, id;
        const char* fontSet;
    };
    // A language without a column of its own falls back to English, as Dutch does with 0, 0, 0.
    // Text and font are chosen separately: Faroese reads column 0 but draws with the Chinese set.
    // The spelling "Chinesse" is part of the asset paths and must match them.
    const Case cases[] = {
        {SystemLanguage::English, 0, 0, 0, "MainFont"},
        {SystemLanguage::Spanish, 1, 1, 1, "MainFont"},
        {SystemLanguage::French, 2, 2, 2, "MainFont"},
        {SystemLanguage::Portuguese, 3, 3, 3, "MainFont"},
        {SystemLanguage::Russian, 4, 4, 4, "Russian"},
        {SystemLanguage::Chinese, 5, 5, 5, "Chinesse"},
        {SystemLanguage::ChineseSimplified, 5, 5, 5, "Chinesse"},
        {SystemLanguage::ChineseTraditional, 6, 6, 6,
         "ChineseTraditional"}, // the Chinese asset, drawn with the Traditional face
        {SystemLanguage::Japanese, 7, 7, 7, "Japan"},
        {SystemLanguage::German, 8, 8, 8, "MainFont"},
        {SystemLanguage::Italian, 9, 9, 9, "MainFont"},
        {SystemLanguage::Korean, 10, 10, 10, "Korean"},
        {SystemLanguage::Thai, 11, 11, 11, "Thai"},
        {SystemLanguage::Catalan, 12, 12, 12, "MainFont"},
        {SystemLanguage::Indonesian, 12, 0, 0, "MainFont"},
        {SystemLanguage::Faroese, 0, 0, 0, "Chinesse"},
        {SystemLanguage::Dutch, 0, 0, 0, "MainFont"},
        {SystemLanguage::Unknown, 0, 0, 0, "MainFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.language)));
        LanguageWizard::SetLanguage(c.language);
        EXPECT_EQ(LanguageWizard::GetGameText("closeApp_Text"), Text(Game::rowIds::closeApp_Text, c.byKey));
        EXPECT_EQ(LanguageWizard::GetGameText(Game::rowIds::closeApp_Text), Text(Game::rowIds::closeApp_Text, c.byId));
        EXPECT_EQ(LanguageWizard::GetCurrentLanguageID(), c.id);
        // The next line dereferences the font, so a missing one has to end the test here.
        ASSERT_NE(LanguageWizard::CurrentFont(), nullptr);
        EXPECT_EQ(LanguageWizard::CurrentFont()->fontSet, c.fontSet);
        EXPECT_NE(LanguageWizard::MaterialPack(), nullptr);
    }
}

TEST_F(LanguageWizardTest, IndonesianReadsMalayByKeyAndEnglishById) {
    Device(SystemLanguage::Indonesian);
    const auto row = Game::rowIds::UI_TapToContinue;
    // If both cells held the same text, the checks below could not tell the two lookups apart.
    ASSERT_NE(Text(row, 12), Text(row, 0));
    EXPECT_EQ(LanguageWizard::GetGameText("UI_TapToContinue"), Text(row, 12));
    EXPECT_EQ(LanguageWizard::GetGameText(row), "Tap to continue!");
    // Item descriptions follow the lookup by id, so Indonesian gets the English text here too.
    EXPECT_EQ(LanguageWizard::GetItemDescription(1, 0), "Humans use these to straighten their hair out.");
    EXPECT_EQ(LanguageWizard::GetCurrentLanguageID(), 0);
}

TEST_F(LanguageWizardTest, FaroeseDrawsEnglishWithTheChineseFonts) {
    Device(SystemLanguage::Faroese);
    EXPECT_EQ(LanguageWizard::GetGameText(Game::rowIds::OutOfAppMessage),
              "You'll land into an external website if you leave the app!");
    EXPECT_EQ(LanguageWizard::GetResourcesFontPath(), "Fonts/Chinesse/DroidSansFallback SDF");
    EXPECT_EQ(LanguageWizard::GetResourcesFontPackPath(), "Fonts/Chinesse/MaterialPack");
    EXPECT_EQ(LanguageWizard::CurrentFont()->name, "DroidSansFallback SDF");
}

TEST_F(LanguageWizardTest, CatalanReachesMalay) {
    Device(SystemLanguage::Catalan);
    EXPECT_EQ(LanguageWizard::GetGameText(Game::rowIds::General_Ok), Text(Game::rowIds::General_Ok, 12));
    // Unlike Indonesian, Catalan reads column 12 for descriptions as well as for both kinds of
    // text lookup.
    EXPECT_EQ(LanguageWizard::GetItemDescription(0, 0), Treasures::Instance().GetRow(Treasures::rowIds::item_0)->_MY);
}

TEST_F(LanguageWizardTest, UnknownKeyIsLoggedAndEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(LanguageWizard::GetGameText("Settings_99"), "");
    EXPECT_TRUE(log.Contains("Settings_99 is not a member of the rowIds enumeration."));
    // Keys are exact: other letter case names no row.
    EXPECT_EQ(LanguageWizard::GetGameText("settings_1"), "");
    // RowCount is one past the last row and -1 is one before the first; both ends must give an
    // empty text instead of a read outside the table.
    EXPECT_EQ(LanguageWizard::GetGameText(static_cast<Game::rowIds>(Game::RowCount)), "");
    EXPECT_EQ(LanguageWizard::GetGameText(static_cast<Game::rowIds>(-1)), "");
}

TEST_F(LanguageWizardTest, ItemDescriptions) {
    // The same expectations hold in all three languages: variant 1 of item 3 and the message for a
    // missing id are not translated. Valid ids run from 0 to 59, so 60 and -1 are the nearest
    // misses.
    for (auto l : {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Catalan}) {
        LanguageWizard::SetLanguage(l);
        EXPECT_EQ(LanguageWizard::GetItemDescription(3, 1), "Cute cats am I right?");
        EXPECT_EQ(LanguageWizard::GetItemDescription(60, 0), "Missing id description: 60");
        EXPECT_EQ(LanguageWizard::GetItemDescription(-1, 0), "Missing id description: -1");
    }
    LanguageWizard::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(LanguageWizard::GetItemDescription(4, 0), "An ancient dreidel.");
    EXPECT_EQ(LanguageWizard::GetItemDescription(59, 0), Treasures::Instance().GetRow(Treasures::rowIds::item_59)->_EN);
}

TEST_F(LanguageWizardTest, SetLanguageStoresRaisesAndSwapsFonts) {
    int raised = 0;
    auto sub = LanguageWizard::LanguageChanged.Subscribe([&] { ++raised; });
    engine::LogCapture log;
    LanguageWizard::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE"), 22);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("REMEMBER TO ADD FONTS FOR OTHER LANGUAGES!!!"));
    // This read matters beyond its check: it loads the Japanese font, which the next language
    // change then has to unload.
    EXPECT_EQ(LanguageWizard::CurrentFont()->name, "Boku2-Bold SDF");

    // Leaving a script font unloads it and its pack.
    log.Clear();
    LanguageWizard::SetLanguage(SystemLanguage::Spanish);
    EXPECT_TRUE(log.Contains("Boku2-Bold SDF"));
    EXPECT_TRUE(log.Contains("Unloading font Boku2-Bold SDF"));
    EXPECT_TRUE(log.Contains("Unloading material pack of Japan"));
    EXPECT_EQ(LanguageWizard::CurrentFont()->name, "Relay-Bold SDF");

    // The main font is only forgotten.
    log.Clear();
    // The switch leaves Spanish, which uses the main font, so no unload line may appear. The log
    // was cleared just before, so older lines cannot disturb the check.
    LanguageWizard::SetLanguage(SystemLanguage::Japanese);
    EXPECT_FALSE(log.Contains("Unloading"));
    EXPECT_EQ(LanguageWizard::CurrentFont()->name, "Boku2-Bold SDF");
    // One event for each of the three SetLanguage calls: Japanese, Spanish, Japanese.
    EXPECT_EQ(raised, 3);
}

TEST_F(LanguageWizardTest, MissingFontIsRetriedOnTheNextRead) {
    LanguageWizard::SetLanguage(SystemLanguage::Thai);
    // Taken away after the language is set and before the font is read, so the read itself has to
    // fail. The null must not be remembered: once the asset is back, the next read finds it.
    engine::Resources::Unregister("Fonts/Thai/TH-Kodchasal-Regular SDF");
    EXPECT_EQ(LanguageWizard::CurrentFont(), nullptr);
    content::RegisterFontAssets();
    ASSERT_NE(LanguageWizard::CurrentFont(), nullptr);
    EXPECT_EQ(LanguageWizard::CurrentFont()->fontSet, "Thai");
}

TEST_F(LanguageWizardTest, MaterialPackFallsBackToThePlainEntry) {
    // Index 1 gives 8. Indexes 3 and -1 lie outside the three entries and give the first one, 7;
    // an empty pack has no first entry and gives 0.
    const game::FontMaterialPack pack{{7, 8, 9}};
    EXPECT_EQ(pack.GetMaterial(1), 8);
    EXPECT_EQ(pack.GetMaterial(3), 7);
    EXPECT_EQ(pack.GetMaterial(-1), 7);
    EXPECT_EQ(game::FontMaterialPack{}.GetMaterial(0), 0);
}

} // namespace
