// The cheat menu's snapshot page in the real game, driven by clicks and typing: making,
// renaming, restoring and comparing snapshots, the list's filters and order, the selection's
// buttons, the period and maximum fields, and the download and upload messages.
#include "engine/platform/Platform.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/SnapshotCheatsUISection.h"
#include "framework/CheatsSystem/Menu/SnapshotUIElement.h"
#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/Core/Settings.h"
#include "framework/SaveManager/SaveManager.h"

#include "CheatsPagesFixture.h"
#include "peers/TestHttpServer.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using cheats_test::CheatsPagesTest;
using fw::CheatsManager;
using fw::SnapshotCheatsUISection;
using fw::SnapshotUIElement;
using fw::TypeSH;

// Drives the snapshot page with injected clicks and typing, then checks the widgets,
// CheatsManager's snapshot list and the save store against each other. Data a test needs is seeded
// first, through SetDays, Make or SnapShotSettings, and Open then sets the page pointer that the
// row helpers read. Rows walks the live list, and Names and Row build on it, so a test can look a
// row up again after the list or the whole scene has changed. The tests that deal with the service
// point its URL setting at a local test server before they touch the page.
constexpr const char* kUser = "User";
constexpr const char* kDays = "Days";

// The fallback of -1 differs from the 3 and 9 the restore test expects, so a variable that is
// missing cannot pass for a restored one.
int Days() { return fw::SaveManager::GetPersistentVariable<int>(kUser, kDays, -1); }
void SetDays(int days) { fw::SaveManager::SetPersistentVariable(kUser, kDays, days); }

class SnapshotPageTest : public CheatsPagesTest {
protected:
    // Assigns and returns in one go, so `ASSERT_NE(Open(), nullptr)` both checks the page and sets
    // it. It has to be called again after a restore, because the game starts over and the old page
    // goes with its scene.
    SnapshotCheatsUISection* Open() { return page = OpenPage<SnapshotCheatsUISection>("Snapshots"); }

    // The rows on show, in list order.
    std::vector<SnapshotUIElement*> Rows() const {
        // Reads `page` unchecked, so Open must have succeeded first.
        std::vector<SnapshotUIElement*> out;
        engine::Transform* content = page->snapshotsContent.Get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* go = content->GetChild(i)->gameObject();
            // A row whose destruction was requested can still hang under the content, and counting
            // it would give stale names and sizes.
            if (!go->activeSelf() || go->destroyRequested()) continue;
            if (auto* row = go->GetComponent<SnapshotUIElement>()) out.push_back(row);
        }
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto* row : Rows()) out.push_back(row->title->text);
        return out;
    }
    // The first row in list order wins when names repeat, and null comes back when none matches,
    // so tests that dereference the result at once rely on the name being listed.
    SnapshotUIElement* Row(const std::string& name) const {
        for (auto* row : Rows())
            if (row->title->text == name) return row;
        return nullptr;
    }
    // Looks at the whole parent chain, so a control inside a folded group counts as hidden even if
    // its own flag is on. Null counts as hidden too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Snapshots made before the menu opens, named as given.
    static void Make(TypeSH kind, const std::string& name, bool important = false) {
        const fw::SnapShot* made = CheatsManager::MakeSnapshot(kind);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(made, nullptr);
        // MakeSnapshot hands back a const record, so the editable one is looked up in the database
        // by its file.
        fw::SnapShot* stored = CheatsManager::SHDB->FindByFile(made->file);
        stored->name = name;
        stored->important = important;
        // The name and flag were set straight on the record, so the database is saved explicitly.
        CheatsManager::SaveDB();
    }

    // Null until Open; belongs to the running scene and is not owned here.
    SnapshotCheatsUISection* page = nullptr;
};

TEST_F(SnapshotPageTest, ASnapshotIsMadeRenamedComparedAndRestored) {
    // The snapshot captures 3 and the save is later moved to 9, so each later check can tell the
    // two apart.
    SetDays(3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(CheatsManager::disableSnapShotsTimer); // no automatic snapshot while the page is shown
    Click(page->snapshotNow);
    EXPECT_EQ(page->totalSnapshots->text, "Snapshots: 1");
    ASSERT_EQ(Rows().size(), 1u);
    // This pointer serves through the rename and the comparison. After the restore the row is
    // looked up by name instead.
    SnapshotUIElement* row = Rows()[0];
    EXPECT_EQ(row->type->text, "Local");

    // Renamed through the row's editor.
    Click(row->head);
    // The clicks must go head, Edit, fields, Save: Click insists that its target is active, and
    // each step brings up the next.
    ASSERT_TRUE(Shown(row->Edit.Get()));
    Click(row->Edit);
    Type(row->titleEditor, "Before the party");
    Type(row->descriptionEditor, "three days in");
    Click(row->Save);
    EXPECT_EQ(row->title->text, "Before the party");
    EXPECT_FALSE(Shown(row->titleEditor.Get()));
    // Still one record: the rename changes the snapshot in place and adds none.
    ASSERT_EQ(CheatsManager::GetAllSnapShots().size(), 1u);
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].name, "Before the party");
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].description, "three days in");

    // Compared with the save as it is now: the snapshot's value first.
    SetDays(9);
    ASSERT_TRUE(row->selected->isOn()); // opening the row ticked it
    ASSERT_TRUE(Shown(page->copyToClipboard.Get()));
    Click(page->copyToClipboard);
    EXPECT_EQ(Panel(page->Warning.Get()), "Copied to clipboard");
    auto json = engine::ParseJson(engine::platform::Platform::clipboard()->GetText());
    ASSERT_TRUE(json.ok() && json.value.is_array()) << engine::platform::Platform::clipboard()->GetText();
    // Points into `json`, and stays null if either the collection or the variable is absent, which
    // the assertion after the loop reports.
    const engine::Json* days = nullptr;
    for (const auto& group : json.value)
        if (group["collection"] == kUser) {
            EXPECT_TRUE(group["GroupIncluded"].get<bool>());
            for (const auto& v : group["variables"])
                if (v["name"] == kDays) days = &v;
        }
    ASSERT_NE(days, nullptr) << json.value.dump();
    EXPECT_EQ((*days)["val1"], "3");
    EXPECT_EQ((*days)["val2"], "9");
    EXPECT_TRUE((*days)["overValue"].is_null());
    EXPECT_TRUE((*days)["included"].get<bool>());
    Click(page->Warning->yes);
    // Panel gives an empty text for a hidden panel, so this checks that "yes" closed it.
    EXPECT_EQ(Panel(page->Warning.Get()), "");

    // Restored: the game starts again on the snapshot's save, the present kept to come back to.
    Click(page->load);
    // The scene is loaded anew here, so `page`, `row` and `controller` from before must not be
    // used until Open has run again.
    IntoTheAquarium();
    EXPECT_EQ(Days(), 3);
    // The key exists only between the first restore and the reset; the end of the test checks that
    // it is gone.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(fw::SnapShotSettings::kOriginalKey));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(page->reset.Get()));
    SnapshotUIElement* restored = Row("Before the party");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->title->color, SnapshotUIElement::kRestoredColor);
    ASSERT_NE(Row("Present"), nullptr);

    // And back to the save as it was before the first restore.
    Click(page->reset);
    IntoTheAquarium();
    // 9 is the value from just before the restore, not the snapshot's 3.
    EXPECT_EQ(Days(), 9);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(fw::SnapShotSettings::kOriginalKey));
}

TEST_F(SnapshotPageTest, TheListIsFilteredByKindImportanceAndNameAndCanBeReversed) {
    // One snapshot of each of three kinds, two of them important, so each filter leaves a
    // different set. "Local three" is of the online kind, so the search for "Local" has to match
    // its name and not its kind.
    Make(TypeSH::time, "auto one");
    Make(TypeSH::trigger, "event two", true);
    Make(TypeSH::online, "Local three", true);
    // `act` starts from the full list, and `names` is what should remain, in order.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> names;
    };
    // The actions capture `this` and read `page` only when run, which is why the table can be
    // built before Open sets it.
    const std::vector<Case> cases = {
        {"everything, in the index's order", [] {}, {"auto one", "event two", "Local three"}},
        {"reversed", [this] { Click(page->sort); }, {"Local three", "event two", "auto one"}},
        {"important only", [this] { Click(page->important); }, {"event two", "Local three"}},
        {"name in its own case", [this] { Type(page->filter, "Local"); }, {"Local three"}},
        {"name in another case", [this] { Type(page->filter, "LOCAL"); }, {}},
        {"automatic and event off",
         [this] {
             // "auto one" is of the time kind and "event two" of the trigger kind, so switching
             // both off leaves the online one.
             Click(page->timeToggle);
             Click(page->eventToggle);
         },
         {"Local three"}},
    };
    ASSERT_NE(Open(), nullptr);
    // The name filter sits behind the first fold and the kind toggles behind the second, so they
    // are opened in that order before any case clicks them.
    Click(page->unfoldSettings);
    ASSERT_TRUE(Shown(page->filter.Get()));
    Click(page->unfoldFilters);
    ASSERT_TRUE(Shown(page->timeToggle.Get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(Names(), c.names);
        // Back to everything for the next case.
        if (page->sortOrder) Click(page->sort);
        // These controls flip on a click, so each is clicked only if the case changed it; an
        // unconditional click would switch on a filter for the next case.
        if (page->important->isOn()) Click(page->important);
        if (!page->filter->text().empty()) Type(page->filter, "");
        for (auto* kind : {page->timeToggle.Get(), page->eventToggle.Get()})
            if (!kind->isOn()) Click(kind);
    }
    // Folding the settings folds the kinds too.
    Click(page->unfoldSettings);
    EXPECT_FALSE(Shown(page->filter.Get()));
    // activeSelf reads the object's own flag, so this cannot pass merely because a parent is
    // hidden.
    EXPECT_FALSE(page->checks->activeSelf());
}

TEST_F(SnapshotPageTest, OnlySnapshotsMadeWithTheButtonAreLocal) {
    Make(TypeSH::time, "auto");
    Make(TypeSH::trigger, "event");
    ASSERT_NE(Open(), nullptr);
    Click(page->snapshotNow);
    Click(page->unfoldSettings);
    Click(page->unfoldFilters);
    // With these four kinds off, the one row left is the one the button made, of the demand kind.
    for (auto* kind :
         {page->timeToggle.Get(), page->eventToggle.Get(), page->onlineToggle.Get(), page->backupToggle.Get()})
        Click(kind);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->type->text, "Local");
    EXPECT_EQ(Rows()[0]->snapShot.type, TypeSH::demand);
}

TEST_F(SnapshotPageTest, TheTickedRowsChooseTheButtons) {
    Make(TypeSH::demand, "A");
    Make(TypeSH::demand, "B");
    Make(TypeSH::demand, "C");
    ASSERT_NE(Open(), nullptr);
    // With nothing ticked the page offers the download, and the buttons for ticked rows are
    // hidden.
    EXPECT_TRUE(Shown(page->download.Get()));
    EXPECT_FALSE(page->ElementButtons->activeSelf());

    Click(Row("A")->selected);
    EXPECT_TRUE(Shown(page->load.Get()));
    EXPECT_TRUE(Shown(page->upload.Get()));
    EXPECT_TRUE(Shown(page->copyToClipboard.Get()));
    EXPECT_FALSE(Shown(page->download.Get()));

    // Two ticked rows can still be compared, but restore and upload need exactly one; a third tick
    // takes the comparison away as well.
    Click(Row("B")->selected);
    EXPECT_FALSE(Shown(page->load.Get()));
    EXPECT_FALSE(Shown(page->upload.Get()));
    EXPECT_TRUE(Shown(page->copyToClipboard.Get()));
    Click(Row("C")->selected);
    EXPECT_FALSE(Shown(page->copyToClipboard.Get()));
    Click(Row("C")->selected);

    // Unticking B leaves A as the row restore and upload work on.
    Click(Row("B")->selected);
    // The clicks ran A, B, C, C, B, so the row touched last is B. LastPressed must still fall back
    // to A, the only one ticked, or restore and upload would work on the wrong snapshot.
    EXPECT_EQ(SnapshotUIElement::LastPressed.Get(), Row("A"));
    EXPECT_TRUE(Shown(page->load.Get()));
    EXPECT_TRUE(Shown(page->upload.Get()));

    // Deleting the ticked row.
    Click(page->deleteButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(page->totalSnapshots->text, "Snapshots: 2");
    // The deleted row takes its tick with it, so the page is back in its nothing-ticked state.
    EXPECT_TRUE(Shown(page->download.Get()));
}

TEST_F(SnapshotPageTest, ThePeriodAndMaximumTakeOnlyWholeNumbers) {
    // Set before the page opens, so that its fields show these values from the start.
    fw::SnapShotSettings::SetTimeToSnapshot(30);
    fw::SnapShotSettings::SetMaxSnapShots(20);
    ASSERT_NE(Open(), nullptr);
    Click(page->unfoldSettings);
    EXPECT_EQ(page->autoSnapshotTime->text(), "30");
    EXPECT_EQ(page->maxSnapshotsNumber->text(), "20");
    // `stored` is the value expected after the entry; for a refused one that is the earlier value.
    struct Case {
        const char* what;
        bool period; // else the maximum
        const char* typed;
        bool refused;
        int stored;
    };
    // The order matters: "often" and "2.5" expect the 45 stored by the first case, and the last
    // two expect the 7 stored before them. 99999999999 is all digits but exceeds 2147483647, the
    // largest 32-bit int.
    const Case cases[] = {
        {"period", true, "45", false, 45},
        {"period in letters", true, "often", true, 45},
        {"period with a fraction", true, "2.5", true, 45},
        {"maximum", false, "7", false, 7},
        {"empty maximum", false, "", true, 7},
        {"maximum too large", false, "99999999999", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::InputField* field = c.period ? page->autoSnapshotTime.Get() : page->maxSnapshotsNumber.Get();
        Type(field, c.typed, true);
        EXPECT_EQ(Panel(page->Warning.Get()), c.refused ? SnapshotCheatsUISection::kNotANumber : "");
        const int stored = c.period ? fw::SnapShotSettings::TimeToSnapshot() : fw::SnapShotSettings::MaxSnapShots();
        EXPECT_EQ(stored, c.stored);
        // A refused entry is also replaced in the field: after "2.5" it reads "45" again.
        EXPECT_EQ(field->text(), std::to_string(c.stored));
        // Closed here because the "maximum" case follows a refusal and expects no panel.
        if (c.refused) Click(page->Warning->yes);
    }
}

TEST_F(SnapshotPageTest, ADownloadNumberThatIsHeldOrNotANumberFetchesNothing) {
    Make(TypeSH::online, "From the studio");
    // Index 0 is the snapshot just made; 77 makes it the one already held under that server
    // number.
    CheatsManager::SHDB->snapShot[0].idServer = 77;
    peers::TestHttpServer qa;
    fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.Url("/api"));
    ASSERT_NE(Open(), nullptr);
    Type(page->idToDownload, "77");
    Click(page->download);
    EXPECT_EQ(Panel(page->Warning.Get()), "The snapshot 77 already exist with the name From the studio");
    Click(page->Warning->yes);
    Type(page->idToDownload, "seventy");
    Click(page->download);
    EXPECT_EQ(Panel(page->Warning.Get()), SnapshotCheatsUISection::kNotANumber);
    // Gives a request started by mistake some frames to go out before the server's list is checked
    // for being empty.
    Step(5);
    EXPECT_TRUE(qa.Requests().empty());
}

TEST_F(SnapshotPageTest, AnUploadedSnapshotBecomesImportantWithItsServerNumber) {
    peers::TestHttpServer qa;
    // The `insertId` of 42 in this answer is what must end up as the snapshot's server number.
    qa.On("POST", "/api/game/snapshots", peers::Reply{200, R"({"success":1,"code":0,"message":"","insertId":42})"});
    fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.Url("/api"));
    Make(TypeSH::demand, "To share");
    ASSERT_NE(Open(), nullptr);
    Click(Row("To share")->selected);
    Click(page->upload);
    EXPECT_EQ(Panel(page->Warning.Get()), "Uploading...");
    // There is no "yes" button while the upload runs, so the panel cannot be dismissed before the
    // answer.
    EXPECT_FALSE(Shown(page->Warning->yes.Get()));
    ASSERT_TRUE(StepUntil(
        [&] {
            // The answer comes over a real connection, so the short sleep gives it real time while
            // frames are stepped.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return Panel(page->Warning.Get()) != "Uploading...";
        },
        1500));
    EXPECT_EQ(Panel(page->Warning.Get()), "The snapshot was uploaded successfully\nSnapshot server ID: 42");
    ASSERT_EQ(CheatsManager::GetAllSnapShots().size(), 1u);
    EXPECT_TRUE(CheatsManager::GetAllSnapShots()[0].important);
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].idServer, 42);
    // Looked up by name again rather than through a pointer kept from before the upload.
    ASSERT_NE(Row("To share"), nullptr);
    EXPECT_EQ(Row("To share")->idInServer->text, "42");
    EXPECT_TRUE(Row("To share")->important->isOn());
}

TEST_F(SnapshotPageTest, AFailedUploadSaysSo) {
    peers::TestHttpServer qa;
    // The body is plain text, not JSON, so the failure must be handled without a readable answer.
    qa.On("POST", "/api/game/snapshots", peers::Reply{500, "down for maintenance"});
    fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.Url("/api"));
    Make(TypeSH::demand, "To share");
    ASSERT_NE(Open(), nullptr);
    Click(Row("To share")->selected);
    Click(page->upload);
    // Any text but "Uploading..." ends the wait, even an empty one, so the exact message is
    // checked afterwards.
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return Panel(page->Warning.Get()) != "Uploading...";
        },
        1500));
    EXPECT_EQ(Panel(page->Warning.Get()), "Failed to upload snapshot");
    // No server number was taken from the failed answer.
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[0].idServer, -1);
}

TEST_F(SnapshotPageTest, LeavingThePageLetsTheAutomaticSnapshotsRunAgain) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(CheatsManager::disableSnapShotsTimer);
    Choose(controller->sectionsDropdown.Get(), "Time");
    Step();
    // The flag is static and outlives the page; left set, it would keep automatic snapshots off
    // after the tester moved on.
    EXPECT_FALSE(CheatsManager::disableSnapShotsTimer);
}

} // namespace
