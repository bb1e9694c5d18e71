/*
 * Checks the contents and the lookups of the two text tables, Game and Treasures. Rows are reached
 * by id, by key or by number, and their thirteen texts by column number or column name; the tests
 * require that these routes lead to the same objects. Two helpers list the rows through the common
 * IGenRow interface, so one loop can check both tables. The tables are shared instances that the
 * tests only read, and rows with special content are built by hand, so the tests do not depend on
 * their order.
 */
#include "engine/core/Log.h"

#include "game/Text/Game.h"
#include "game/Text/Treasures.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using game::Game;
using game::GameRow;
using game::IGenRow;
using game::Treasures;

namespace {

// Kept in one place because the seven share texts end with it, here and in each translation.
const std::string kWebAddress = "https://mirelot.games";

// Compares single bytes with the six ASCII blanks. Bytes of multi-byte UTF-8 characters are never
// among them, so a text that begins or ends with a Thai or Chinese character is not mistaken for
// an untrimmed one.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Every row of a table through the generic interface, with its key.
template <typename Table>
std::vector<std::pair<std::string_view, const IGenRow*>> AllRows(const Table& table) {
    // The pairs hold a view of the key and a pointer to the row, not copies, so the table must
    // outlive the list. The tests pass the shared instances, which do.
    std::vector<std::pair<std::string_view, const IGenRow*>> rows;
    for (int i = 0; i < Table::RowCount; ++i) rows.emplace_back(Table::rowNames[i], table.GetGenRow(i));
    return rows;
}

// Game rows come first, then Treasures: at least 172 entries with the sizes checked below.
std::vector<std::pair<std::string_view, const IGenRow*>> BothTables() {
    auto rows = AllRows(Game::Instance());
    auto treasures = AllRows(Treasures::Instance());
    rows.insert(rows.end(), treasures.begin(), treasures.end());
    return rows;
}

} // namespace

TEST(TextTables, ShapeOfBothTables) {
    const Game& game = Game::Instance();
    const Treasures& treasures = Treasures::Instance();
    // These sizes are asserted, not just expected, because the lines below index into the tables.
    ASSERT_EQ(game.Rows.size(), static_cast<std::size_t>(Game::RowCount));
    // Game may grow, so only a lower limit is set; Treasures must have exactly 60 rows.
    ASSERT_GE(game.Rows.size(), 112u);
    ASSERT_EQ(treasures.Rows.size(), 60u);
    EXPECT_EQ(Game::rowNames.front(), "tutorial_1");
    // Ids are row positions. A row inserted further up would shift them and break these numbers,
    // which is what the checks are there to notice.
    EXPECT_EQ(Game::rowNames[94], "privacy_center");
    EXPECT_EQ(static_cast<int>(Game::rowIds::privacy_center), 94);
    EXPECT_EQ(static_cast<int>(Game::rowIds::Settings_1), 31);
    EXPECT_EQ(static_cast<int>(Treasures::rowIds::item_59), 59);
    for (int i = 0; i < Treasures::RowCount; ++i) {
        EXPECT_EQ(Treasures::rowNames[i], "item_" + std::to_string(i));
    }
    // Compares addresses: a second call must return the same table, not an equal copy.
    EXPECT_EQ(&Game::Instance(), &game);

    for (const auto& [key, row] : BothTables()) {
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->Length(), 13) << key;
        // The one row that is blank on purpose. All thirteen of its texts must be empty, and it
        // skips the check below that would reject it.
        if (key == "tutorial_market") {
            for (int c = 0; c < 13; ++c) EXPECT_EQ(row->GetStringDataByIndex(c), "") << "column " << c;
            continue;
        }
        // A row with an English text is translated everywhere.
        for (int c = 0; c < 13; ++c) EXPECT_FALSE((*row)[c].empty()) << key << " column " << c;
    }
}

TEST(TextTables, IdsAndKeysFindTheSameRow) {
    const Game& game = Game::Instance();
    for (int i = 0; i < Game::RowCount; ++i) {
        // The results are compared as addresses, so a different row with equal texts would not
        // pass.
        EXPECT_EQ(game.GetRow(static_cast<Game::rowIds>(i)), &game.Rows[static_cast<size_t>(i)]);
        EXPECT_EQ(game.GetRow(Game::rowNames[i]), &game.Rows[static_cast<size_t>(i)]);
        EXPECT_EQ(game.GetGenRow(Game::rowNames[i]), game.GetGenRow(i));
    }
    const Treasures& treasures = Treasures::Instance();
    EXPECT_EQ(treasures.GetRow(Treasures::rowIds::item_4), &treasures.Rows[4]);
    EXPECT_EQ(treasures.GetRow("item_59"), &treasures.Rows[59]);

    // Ids outside the table give no row rather than a read past its end.
    EXPECT_EQ(game.GetGenRow(Game::RowCount), nullptr);
    EXPECT_EQ(game.GetGenRow(-1), nullptr);
    EXPECT_EQ(game.GetRow(static_cast<Game::rowIds>(1000)), nullptr);
    EXPECT_EQ(treasures.GetGenRow(60), nullptr);
}

TEST(TextTables, UnknownKeyIsLoggedAndGivesNoRow) {
    // Silences the normal output while four warnings are provoked on purpose; the capture still
    // receives them.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    EXPECT_EQ(Game::Instance().GetRow("Settings_9"), nullptr);
    EXPECT_EQ(Game::Instance().GetRow("settings_1"), nullptr); // keys are case-sensitive
    EXPECT_EQ(Game::Instance().GetGenRow(""), nullptr);
    EXPECT_EQ(Treasures::Instance().GetRow("item_60"), nullptr);
    // The setting is process-wide. It is put back before the assertions, because a failing ASSERT
    // leaves the test at once and would keep later tests quiet.
    engine::Log::SetQuiet(false);

    // One line for each of the four failed lookups, in the order they were made. Asserted because
    // the lines below index into the list.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].second, "Settings_9 is not a member of the rowIds enumeration.");
    EXPECT_EQ(log.Lines()[1].second, "settings_1 is not a member of the rowIds enumeration.");
    // The empty key is reported too, which leaves the message starting with a blank.
    EXPECT_EQ(log.Lines()[2].second, " is not a member of the rowIds enumeration.");
    EXPECT_EQ(log.Lines()[3].second, "item_60 is not a member of the rowIds enumeration.");
}

TEST(TextTables, QuotedEnglishTextsAreExact) {
    // The expected texts are written out by hand and compared in full, so an edit to one of these
    // English cells has to be repeated here. The values are std::string because the share texts
    // are joined with the address at run time.
    const std::vector<std::pair<std::string_view, std::string>> game{
        {"tutorial_1", "Welcome to the \"Mirelot Research Aquarium\"!"},
        {"tutorial_2", "Where we care for mirelots until they are ready to be released into their natural habitat."},
        {"tutorial_3", "Mirelots love to be pet."},
        {"tutorial_4", "Mirelots can also get very hungry."},
        {"tutorial_5", "Have you noticed this XP bar?"},
        {"tutorial_6", "When it gets full, your mirelot will be ready to evolve!"},
        {"tutorial_7", "Oh no! The mirelot is covered in gunk."},
        {"tutorial_8", "Good job taking care of this mirelot. Now tap it repeatedly so it can be released!"},
        {"tutorial_9", "Every mirelot you release leaves something amazing behind. Let's get a new one!"},
        {"tutorial_10", "This is an mirelot egg. I wonder what the symbol on this egg means?!"},
        {"tutorial_11", "To hatch the mirelot, tap the egg repeatedly."},
        {"tutorial_12",
         "Mirelots come in all sorts of different shapes and colors. Care for them every day and watch them grow!"},
        {"tutorial_egg_1", "Tap the button to unlock new eggs!"},
        {"tutorial_egg_2", "New eggs contain new species of mirelot. Be sure to collect them all!"},
        {"tutorial_minigames", "If you want to get more coins, try playing these mini-games."},
        {"tutorial_hats", "Hats make mirelots look way cooler."},
        {"tutorial_foods", "Different foods have different effects on the mirelot."},
        {"tutorial_market", ""},
        {"Index_0", "Axolog"},
        {"Index_3", "Shop"},
        {"Index_8", "Index"},
        {"Market_1", "Food Market"},
        {"Market_2", "Egg Market"},
        {"Market_3", "Hat Market"},
        {"Settings_1", "Language"},
        {"Settings_2", "Notifications"},
        {"Notification_Forgot", "Your mirelot isn't fully satisfied yet."},
        {"Notification_Attention_0", "Your mirelot needs attention."},
        {"Notification_Attention_1", "Your mirelot is hungry. Feed it!"},
        {"Notification_Attention_2", "Your mirelot is dirty. Clean it!"},
        {"Notification_Attention_3", "Your mirelot is bored. Play with it!"},
        {"Notification_Attention_4", "Your mirelot is sad. Pet it!"},
        {"Notification_Comeback_0", "Your mirelot misses you."},
        {"Notification_Comeback_1", "Your mirelot is soooo hungry it might die!"},
        {"Notification_Comeback_2", "Your mirelot could really use a shower right about now."},
        {"Notification_Comeback_3", "Your mirelot really REALLY wants to play!"},
        {"Notification_Comeback_4", "Your mirelot is depressed. Can you cheer it up?!"},
        {"ShareMessage_0", "Look at my beautiful #Mirelot " + kWebAddress},
        {"ShareMessage_1", "AXOL-AWESOME!!! #Mirelot " + kWebAddress},
        {"ShareMessage_2", "Gotalotl Axolotls?! #Mirelot " + kWebAddress},
        {"ShareMessage_3", "Check out my SUPER cute #Mirelot " + kWebAddress},
        {"ShareMessage_4", "So KAWAII #Mirelot " + kWebAddress},
        {"shareTreasure_0", "Check my AXOL-AWESOME new treasure! #Mirelot " + kWebAddress},
        {"shareDecoration_0", "Something COOL for my tank! #Mirelot " + kWebAddress},
        {"General_Free", "FREE"},
        {"UI_DailyReward_Time", "Daily Reward in:"},
        {"UI_RateMe_Text", "Are you enjoying Mirelot?"},
        {"UI_RateMe_Yes", "Yes!"},
        {"UI_RateMe_No", "No"},
        {"UI_RateMe_Later", "Maybe Later"},
        {"New_Decoration", "New Decoration!"},
        {"Minigame_Remember", "Remember"},
        {"Minigame_Swipe", "Swipe!"},
        {"closeApp_Text", "Are you axolutely sure you want to go?"},
        {"bonus_coins", "Bonus Coins"},
        {"bonus_pearls", "Bonus Pearls"},
        {"UI_TapToContinue", "Tap to continue!"},
        {"OutOfAppMessage", "You'll land into an external website if you leave the app!"},
    };
    for (const auto& [key, english] : game) {
        const GameRow* row = Game::Instance().GetRow(key);
        // An unknown key gives a null row, and the next line reads through it.
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->_EN, english) << key;
    }

    // These are plain literals with nothing to join, so views are enough.
    const std::vector<std::pair<std::string_view, std::string_view>> treasures{
        {"item_0", "It only plays Quenlox Games."},
        {"item_1", "Humans use these to straighten their hair out."},
        {"item_2", "Some colors are missing."},
        {"item_4", "An ancient dreidel."},
    };
    for (const auto& [key, english] : treasures) {
        const auto* row = Treasures::Instance().GetRow(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->_EN, english) << key;
    }
}

TEST(TextTables, ShareTextsKeepTagAndAddressInEveryLanguage) {
    for (std::string_view key : {"ShareMessage_0", "ShareMessage_1", "ShareMessage_2", "ShareMessage_3",
                                 "ShareMessage_4", "shareTreasure_0", "shareDecoration_0"}) {
        const IGenRow* row = Game::Instance().GetGenRow(key);
        ASSERT_NE(row, nullptr);
        // Seven keys with thirteen columns each make 91 texts.
        for (int c = 0; c < row->Length(); ++c) {
            const std::string& text = row->GetStringDataByIndex(c);
            // The tag may stand anywhere, since word order differs between languages.
            EXPECT_NE(text.find("#Mirelot"), std::string::npos) << key << " column " << c;
            // The address must be the very end of the text, with a blank before it. A translation
            // that adds a full stop after the address fails here.
            EXPECT_TRUE(text.ends_with(" " + kWebAddress)) << key << " column " << c << ": " << text;
        }
    }
}

TEST(TextTables, TextsAreTrimmedAtBothEndsOnly) {
    for (const auto& [key, row] : BothTables()) {
        for (int c = 0; c < row->Length(); ++c) {
            const std::string& text = row->GetStringDataByIndex(c);
            // front() and back() are undefined on an empty string, and the texts of
            // tutorial_market are empty.
            if (text.empty()) continue;
            EXPECT_FALSE(IsBlank(text.front()) || IsBlank(text.back())) << key << " column " << c;
        }
    }
    // Both cells are written with a stray line break or blank in the sheet.
    EXPECT_EQ(Game::Instance().GetRow(Game::rowIds::tutorial_1)->_EN.back(), '!');
    // Column 12 is MY, so the trimming is seen to reach the last column and not only the English
    // one.
    EXPECT_EQ(Treasures::Instance().GetGenRow(0)->GetStringDataByIndex(12), "Ia hanya main permainan Quenlox Games.");

    // Shows what trimming removes and what it keeps. The tab, blanks and line break around the
    // first text go, while the inner line break and the two blanks after it stay. A text of only
    // "\n" becomes empty, and "  j  k  " keeps its two inner blanks.
    const GameRow row("key", " \tfirst line\n  second line \r\n", "\n", "", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                      "  j  k  ");
    EXPECT_EQ(row._EN, "first line\n  second line");
    EXPECT_EQ(row._SP, "");
    EXPECT_EQ(row._MY, "j  k");
}

TEST(TextTables, ColumnsByNumberAndByName) {
    const Treasures& treasures = Treasures::Instance();
    const auto* first = treasures.GetRow(Treasures::rowIds::item_0);
    // Column names are those of the sheet header, without the underscore that the members carry.
    EXPECT_EQ(first->GetStringData("MY"), first->_MY);
    EXPECT_EQ(first->GetStringData("pt_BR"), first->_pt_BR);
    EXPECT_EQ(first->GetStringData("CN_Taiwan"), "只能玩 Quenlox Games 的遊戲。");

    for (const auto& [key, row] : AllRows(Game::Instance())) {
        for (int c = 0; c < 13; ++c) {
            // Both ways must return a reference to the same stored string, so the addresses are
            // compared and not the texts.
            EXPECT_EQ(&row->GetStringData(IGenRow::ColumnNames[static_cast<size_t>(c)]), &row->GetStringDataByIndex(c));
            EXPECT_EQ(&(*row)[c], &row->GetStringDataByIndex(c));
        }
        // Columns run from 0 to 12. The numbers just outside, 13 and -1, give an empty text, and
        // so do names in other letter case or spelled like the member.
        EXPECT_EQ(row->GetStringDataByIndex(13), "") << key;
        EXPECT_EQ((*row)[-1], "") << key;
        EXPECT_EQ(row->GetStringData("my"), "") << key;
        EXPECT_EQ(row->GetStringData("En"), "") << key;
        EXPECT_EQ(row->GetStringData("_EN"), "") << key;
    }
}

TEST(TextTables, ToStringListsEveryColumnInOrder) {
    const GameRow row("key", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m");
    // Each column is written as its name and text in braces followed by a blank, and the blank
    // stays after the last one. The key is not part of the result.
    EXPECT_EQ(row.ToString(), "{EN : a} {SP : b} {FR : c} {pt_BR : d} {RU : e} {CN_Simplified : f} "
                              "{CN_Taiwan : g} {JPN : h} {GER : i} {ITA : j} {KOR : k} {THAI : l} {MY : m} ");

    const std::string text = Game::Instance().GetRow(Game::rowIds::UI_RateMe_Yes)->ToString();
    EXPECT_EQ(text, "{EN : Yes!} {SP : ¡Sí!} {FR : Oui\u00A0!} {pt_BR : Sim!} {RU : Да!} {CN_Simplified : 喜欢！} "
                    "{CN_Taiwan : 喜歡！} {JPN : うん！} {GER : Ja!} {ITA : Sì!} {KOR : 네!} {THAI : ใช่!} {MY : Ya!} ");
}
