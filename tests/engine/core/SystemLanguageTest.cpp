/*
 * Checks the mapping from locale names to SystemLanguage and the conversion of its values to and
 * from text. The first test runs a table of locale spellings through the mapping. The second pins
 * some enum numbers and sends the values 0 to 42 through ToString and back.
 */
#include "engine/core/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguageTest, LocaleNamesMapToTheEngineLanguages) {
    // Encoding and modifier suffixes do not change the language, and letter case is ignored.
    // Chinese is split by script or region: zh_HK is Traditional, but zh-Hans-HK is Simplified
    // because the script outranks the region, and plain zh stays unspecific. C, POSIX and an empty
    // name mean English, while an unlisted language gives Unknown. In a list such as es:en the
    // first entry counts.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"de_DE.ISO-8859-15@euro", SystemLanguage::German},
        {"en_US", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ca_ES@valencia", SystemLanguage::Catalan},
        {"fo_FO", SystemLanguage::Faroese},
        {"in_ID", SystemLanguage::Indonesian},
        {"id_ID", SystemLanguage::Indonesian},
        {"he_IL", SystemLanguage::Hebrew},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hu_HU", SystemLanguage::Hungarian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"ms_MY", SystemLanguage::Unknown},
        {"tlh", SystemLanguage::Unknown},
        {"FR_fr", SystemLanguage::French},
        {"es:en", SystemLanguage::Spanish},
    };
    for (const auto& [locale, expected] : cases) EXPECT_EQ(SystemLanguageFromLocale(locale), expected) << locale;
}

TEST(SystemLanguageTest, NamesAndNumbersMatchTheEngine) {
    // Numbers are pinned because code may store or cast them; a value inserted in the middle of
    // the enum would shift those after it.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Hungarian), 18);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    // Going there and back also proves that no two values share a name, or one of them would
    // return as the other.
    for (int i = 0; i <= 42; ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ParseSystemLanguage(ToString(language)), language) << i;
    }
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ParseSystemLanguage("french"), SystemLanguage::French);
    // A name that is not in the enum gives no value, which is distinct from the language Unknown.
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
}

} // namespace
} // namespace engine
