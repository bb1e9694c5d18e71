// The cheat menu's methods page on the real game: the classes, a class's methods, every kind of
// parameter editor typed into and applied, refused input, one expanded row, the filter.
#include "engine/core/Culture.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"
#include "framework/CheatsSystem/Menu/GodModeMethodsCheatsUISection.h"
#include "framework/CheatsSystem/Menu/MethodUIElement.h"
#include "framework/CheatsSystem/Menu/ParameterUIElement.h"

#include "content/qa/CheatsMenuFixture.h"

#include <array>

namespace {
// Declared outside cheats_test because the specialisation below needs the type first and must
// itself stand in a namespace that encloses fw.
enum class eProbeColour { Red, Green, Blue };
} // namespace

template <>
struct fw::CheatEnum<eProbeColour> {
    static constexpr std::string_view fullName = "Tests.eProbeColour";
    // The names must follow the enumerators' order, since the position chosen in the drop-down
    // becomes the value: "Blue" is third and arrives as 2. The array is static because the
    // returned span only points at it.
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"Red", "Green", "Blue"};
        return names;
    }
};

namespace cheats_test {
namespace {

// Log of the probe's calls. The probe methods are static and cannot reach the fixture, so the log
// is shared by the tests and must be cleared before each one.
std::vector<std::string> calls;

// A cheat class made for these tests: one method takes a parameter of each kind and leaves
// reporting to the menu, the other takes none and reports for itself.
class MenuProbeCheats : public fw::CheatDefinition {
public:
    static void Everything(int count, bool on, float ratio, double amount, std::string text, engine::DateTime when,
                           eProbeColour colour) {
        // Writes all arguments into one string so a single comparison covers them. The text is
        // bracketed so that an empty one still shows, as [], and the colour is written as its
        // number.
        calls.push_back(std::to_string(count) + " " + (on ? "on" : "off") + " " + engine::Culture::ToString(ratio) +
                        " " + engine::Culture::ToString(amount) + " [" + text + "] " +
                        when.ToString("yyyy-MM-dd HH:mm") + " " + std::to_string(static_cast<int>(colour)));
    }
    static void Reports() {
        calls.push_back("Reports");
        fw::CheatsManager::TriggerResultNotification("Probe reported");
    }
};

// The parameter names are matched by position, seven for the seven arguments of Everything; they
// become the editors' titles and appear in the messages about refused input.
void RegisterProbe() {
    fw::CheatClassRegistrar<MenuProbeCheats>("MenuProbeCheats", {"7E57C0DE-0000-4000-8000-00000000A11E", "Probe"})
        .Method<&MenuProbeCheats::Everything>("Everything", {"7E57C0DE-0000-4000-8000-0000000000E1", "All kinds"},
                                              {"count", "on", "ratio", "amount", "text", "when", "colour"})
        .Method<&MenuProbeCheats::Reports>("Reports", {"7E57C0DE-0000-4000-8000-0000000000E2", "Says so itself"});
}

class MethodsPageTest : public CheatsMenuTest {
protected:
    void SetUp() override {
        // Registered before the base SetUp starts the game, so the class is already known when the
        // menu builds its list.
        RegisterProbe();
        calls.clear();
        CheatsMenuTest::SetUp();
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        page = PageOf<fw::GodModeMethodsCheatsUISection>(menu);
        ASSERT_NE(page, nullptr);
        // The methods page is the one shown on opening, so no page has to be chosen first.
        ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    }

    // The live rows of the list (rows replaced this frame are on their way out).
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        auto* content = page->methodsContent.Get();
        for (int i = 0; i < content->childCount(); ++i) {
            GameObject* row = content->GetChild(i)->gameObject();
            // A replaced row can still be a child for the rest of the frame; without this test,
            // old and new rows would be listed together.
            if (!row->destroyRequested()) rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (auto* row : Rows()) names.push_back(row->name);
        return names;
    }
    // Returns null when no live row has the name. A row found here should not be kept across a
    // change of the list, which replaces the rows.
    GameObject* Row(const std::string& name) const {
        for (auto* row : Rows())
            if (row->name == name) return row;
        return nullptr;
    }

    void OpenProbe() {
        // A class row bears the class name, and clicking it replaces the class list with that
        // class's methods. Tests therefore fetch their method rows after this call.
        GameObject* button = Row("MenuProbeCheats");
        ASSERT_NE(button, nullptr);
        ClickOn(button);
        Step();
    }

    fw::MethodUIElement* Method(const std::string& name) const {
        // Method rows are named class, dot, method, so "Reports" is sought as
        // "MenuProbeCheats.Reports". The result is null while the class is not open.
        GameObject* row = Row("MenuProbeCheats." + name);
        return row ? row->GetComponent<fw::MethodUIElement>() : nullptr;
    }

    // What the tester types or picks into each editor of Everything.
    struct Entry {
        // Most entries are strings and not typed values, so that a case can hold input that does
        // not parse, such as "tomorrow".
        const char* count;
        bool on;
        const char* ratio;
        const char* amount;
        const char* text;
        const char* when;
        const char* colour;
    };
    // The indexes follow the parameter order of Everything. The row must be expanded first,
    // because each editor is reached by a real click.
    void Fill(fw::MethodUIElement* row, const Entry& e) {
        TypeInto(row->parameter(0)->noBoolParameter.Get(), e.count);
        // A click flips the toggle, so it is made only when the current state differs from the
        // wanted one.
        if (row->parameter(1)->boolParameter->isOn() != e.on) ClickOn(row->parameter(1)->boolParameter.Get());
        TypeInto(row->parameter(2)->noBoolParameter.Get(), e.ratio);
        TypeInto(row->parameter(3)->noBoolParameter.Get(), e.amount);
        TypeInto(row->parameter(4)->noBoolParameter.Get(), e.text);
        TypeInto(row->parameter(5)->noBoolParameter.Get(), e.when);
        Choose(row->parameter(6)->enumParameter.Get(), e.colour);
    }

    fw::CheatsController* menu = nullptr;
    fw::GodModeMethodsCheatsUISection* page = nullptr;
};

TEST_F(MethodsPageTest, ClassesListInRegistrationOrderAndOpenToTheirMethods) {
    std::vector<std::string> classes;
    // The expected names come from the registry itself, so the test holds whatever other cheat
    // classes the program registers.
    for (const auto* type : fw::CheatSystemUtility::GetAllCheatClasses()) classes.push_back(type->name);
    EXPECT_EQ(RowNames(), classes);
    EXPECT_EQ(page->Class, classes);
    // There is nothing to return from while the classes are listed, so the button is inert until a
    // class is opened.
    EXPECT_FALSE(page->returnFromClass->interactable());

    OpenProbe();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MenuProbeCheats.Everything", "MenuProbeCheats.Reports"}));
    EXPECT_EQ(page->returnFromClass->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
              "< Return from \"MenuProbeCheats\"");
    EXPECT_TRUE(page->returnFromClass->interactable());
    EXPECT_EQ(Method("Everything")->title->text, "Everything");
    EXPECT_EQ(Method("Everything")->description->text, "All kinds");

    ClickOn(page->returnFromClass.Get());
    Step();
    // Returning must restore the full list in the same order.
    EXPECT_EQ(RowNames(), classes);
    EXPECT_FALSE(page->returnFromClass->interactable());
}

TEST_F(MethodsPageTest, EveryEditorKindIsTypedAppliedAndReset) {
    OpenProbe();
    fw::MethodUIElement* row = Method("Everything");
    ASSERT_NE(row, nullptr);
    ClickOn(row->head.Get());
    Step();
    ASSERT_TRUE(row->isOpen());
    ASSERT_EQ(row->Parameters.size(), 7u);

    // Which of the three editors a parameter shows, and the text it starts with; the text is
    // compared for fields alone.
    struct Shown {
        bool field, toggle, dropdown;
        const char* text;
    };
    // Exactly one editor is active per parameter. The three number fields start at "0", while the
    // text and date fields start empty.
    const Shown shown[] = {{true, false, false, "0"}, {false, true, false, ""}, {true, false, false, "0"},
                           {true, false, false, "0"}, {true, false, false, ""}, {true, false, false, ""},
                           {false, false, true, ""}};
    // Each parameter row holds all three editors and hides two, so the pointers can be used even
    // for the hidden ones.
    for (std::size_t i = 0; i < 7; ++i) {
        auto* p = row->parameter(i);
        EXPECT_EQ(p->noBoolParameter->gameObject()->activeSelf(), shown[i].field) << i;
        EXPECT_EQ(p->boolParameter->gameObject()->activeSelf(), shown[i].toggle) << i;
        EXPECT_EQ(p->enumParameter->gameObject()->activeSelf(), shown[i].dropdown) << i;
        if (shown[i].field) {
            EXPECT_EQ(p->noBoolParameter->text(), shown[i].text) << i;
        }
    }
    EXPECT_EQ(row->parameter(0)->title->text, "count");
    // One option for each of the three names given by CheatEnum.
    EXPECT_EQ(row->parameter(6)->enumParameter->options.size(), 3u);

    Fill(row, {"5", true, "0.5", "-2.25", "hello world", "2026-12-24 18:30", "Blue"});
    ClickOn(row->Apply.Get());
    // The log must hold exactly one entry, so a double call from a single click would fail too.
    // Blue appears as 2.
    ASSERT_EQ(calls, (std::vector<std::string>{"5 on 0.5 -2.25 [hello world] 2026-12-24 18:30 2"}));
    // Everything reports nothing itself, so the menu supplies its standard text of class, method
    // and "done".
    EXPECT_EQ(Result(menu), "Cheat Result: MenuProbeCheats.Everything done");
    // Applied: every editor is back to its empty value.
    EXPECT_EQ(row->parameter(0)->noBoolParameter->text(), "0");
    EXPECT_FALSE(row->parameter(1)->boolParameter->isOn());
    EXPECT_EQ(row->parameter(4)->noBoolParameter->text(), "");
    // Back from 2, Blue, to the first option.
    EXPECT_EQ(row->parameter(6)->enumParameter->value(), 0);
}

TEST_F(MethodsPageTest, InputThatDoesNotReadCallsNothingAndKeepsWhatWasTyped) {
    OpenProbe();
    fw::MethodUIElement* row = Method("Everything");
    ASSERT_NE(row, nullptr);
    // Opened once for all the cases: a refused Apply leaves the row expanded, so the next case can
    // type straight into it.
    ClickOn(row->head.Get());
    struct Case {
        Entry entry;
        // Index of the parameter that must be named in the message and must keep its text.
        std::size_t bad;
        const char* result;
    };
    // Each case spoils one parameter and leaves the others valid. Blank is refused for numbers and
    // dates here, yet an empty text argument is accepted throughout. 99999999999 is a whole
    // number, but above the Int32 maximum of 2147483647.
    const Case cases[] = {
        {{"", false, "1", "1", "", "2026-01-01", "Red"}, 0, "count is not a valid Int32: \"\""},
        {{"99999999999", false, "1", "1", "", "2026-01-01", "Red"}, 0, "count is not a valid Int32: \"99999999999\""},
        {{"1", false, "-", "1", "", "2026-01-01", "Red"}, 2, "ratio is not a valid Single: \"-\""},
        {{"1", false, "1", "", "", "2026-01-01", "Red"}, 3, "amount is not a valid Double: \"\""},
        {{"1", false, "1", "1", "", "tomorrow", "Red"}, 5, "when is not a valid DateTime: \"tomorrow\""},
        {{"1", false, "1", "1", "", "", "Red"}, 5, "when is not a valid DateTime: \"\""},
    };
    for (const Case& c : cases) {
        calls.clear();
        Fill(row, c.entry);
        // Taken from the field after typing, so the later check compares the field with its own
        // state just before Apply.
        const std::string typed = row->parameter(c.bad)->noBoolParameter->text();
        ClickOn(row->Apply.Get());
        // One bad argument must stop the whole call, even when it comes late in the list, as the
        // date does.
        EXPECT_TRUE(calls.empty()) << c.result;
        EXPECT_EQ(Result(menu), std::string("Cheat Result: ") + c.result);
        EXPECT_EQ(row->parameter(c.bad)->noBoolParameter->text(), typed) << c.result;
    }
}

TEST_F(MethodsPageTest, ACheatThatReportsItselfKeepsItsOwnResult) {
    OpenProbe();
    fw::MethodUIElement* row = Method("Reports");
    ASSERT_NE(row, nullptr);
    ClickOn(row->head.Get());
    ClickOn(row->Apply.Get());
    EXPECT_EQ(calls, (std::vector<std::string>{"Reports"}));
    // The standard "MenuProbeCheats.Reports done" must not overwrite the text that the cheat sent
    // while it ran.
    EXPECT_EQ(Result(menu), "Cheat Result: Probe reported");
}

TEST_F(MethodsPageTest, OneRowIsExpandedAtATimeAndTheListFollowsItsHeight) {
    OpenProbe();
    fw::MethodUIElement* first = Method("Everything");
    fw::MethodUIElement* second = Method("Reports");
    ASSERT_TRUE(first && second);
    // Positions grow upwards, so a lower row has the smaller y and the first minus the second
    // gives a positive gap.
    auto top = [](const fw::MethodUIElement* r) {
        return static_cast<const engine::RectTransform*>(r->transform())->anchoredPosition.y;
    };
    // Measured while both rows are collapsed, as the baseline for the two comparisons below.
    const float collapsedGap = top(first) - top(second);

    ClickOn(second->head.Get());
    Step();
    EXPECT_TRUE(second->isOpen());
    // LastPressed is static and follows the expanded row: it moves to the other row when that one
    // opens and is null once none is open.
    EXPECT_EQ(fw::MethodUIElement::LastPressed.Get(), second);

    ClickOn(first->head.Get());
    Step();
    EXPECT_TRUE(first->isOpen());
    EXPECT_FALSE(second->isOpen());
    EXPECT_EQ(fw::MethodUIElement::LastPressed.Get(), first);
    // The second row moved down below the expanded parameters.
    EXPECT_GT(top(first) - top(second), collapsedGap + 7 * 40.f);

    // Pressing the head of the open row collapses it again, and the gap must return to its
    // starting value.
    ClickOn(first->head.Get());
    Step();
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(fw::MethodUIElement::LastPressed.Get(), nullptr);
    EXPECT_FLOAT_EQ(top(first) - top(second), collapsedGap);
}

TEST_F(MethodsPageTest, TheFilterListsMatchingMethodsAndClearsBackToTheClasses) {
    const auto classes = RowNames();
    // With no class open, the search covers all classes. The words match the description "Says so
    // itself" in spite of the capital, not the method's name.
    TypeInto(page->filterText.Get(), "says so");
    Step();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MenuProbeCheats.Reports"}));
    // The clear button is visible only while there is filter text to clear.
    EXPECT_TRUE(page->filterClear->gameObject()->activeSelf());

    ClickOn(page->filterClear.Get());
    Step();
    EXPECT_EQ(page->filterText->text(), "");
    EXPECT_FALSE(page->filterClear->gameObject()->activeSelf());
    EXPECT_EQ(RowNames(), classes);

    // Within an open class, the filter looks at that class only, and emptied opens it again.
    OpenProbe();
    // Matches the method name "Everything", again without regard to case.
    TypeInto(page->filterText.Get(), "EVERY");
    Step();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MenuProbeCheats.Everything"}));
    // Typing an empty text amounts to backspacing the filter away. The open class is remembered,
    // so its two methods come back and not the class list.
    TypeInto(page->filterText.Get(), "");
    Step();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MenuProbeCheats.Everything", "MenuProbeCheats.Reports"}));
}

} // namespace
} // namespace cheats_test
