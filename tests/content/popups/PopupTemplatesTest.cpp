/*
 * Builds the registered popup templates and proves they are wired: handles point into the popup's
 * own tree, labels and start states are right, and the built buttons do their work. One
 * table-driven test covers the templates, with shared Expect helpers for kinds that several of
 * them use. The later tests drive popups as a player would, through the popup stack, the age
 * keypad, the privacy notice and the privacy centre, and read results from preferences and active
 * flags. Templates have to be registered and a canvas made before anything is instantiated, which
 * the fixture does.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include "framework/Core/Settings.h"
#include "framework/PopupManager/ConfirmationPopup.h"
#include "framework/PopupManager/ModalWithClosePopup.h"
#include "framework/PopupManager/NotificationPopup.h"
#include "framework/PopupManager/OutOfAppPopup.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/OptOutPopup.h"
#include "framework/SplashScreen/PrivacyCenterController.h"
#include "framework/SplashScreen/PrivacyCenterPopup.h"

#include "game/Text/LanguageWizard.h"

#include "content/popups/PopupBuilders.h"
#include "content/popups/RegisterPopupTemplates.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// The handle is set and points inside root's tree.
template <class T>
bool Within(const engine::Handle<T>& h, const GameObject* root) {
    // An empty handle stops the test here, before transform() is called on it. The root itself
    // counts as within, since a component may sit on the popup's top object. A handle left
    // pointing into another tree fails.
    return h && (h->transform() == root->transform() || h->transform()->IsChildOf(root->transform()));
}

// Paths start below root, such as "Card/OkButton". A missing child and a child without a Button
// both give null.
engine::Button* FindButton(GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

class PopupTemplatesTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Registration comes before any Make call, because templates are looked up by path.
        content::RegisterPopupTemplates();
        GameObject* go = engine::CreateUIObject("Canvas");
        go->AddComponent<engine::Canvas>();
        canvas = go->transform();
    }
    // Makes a new copy under the canvas on every call, so tests never share a popup's state.
    GameObject* Make(const std::string& path) { return engine::Instantiate(engine::Template(path), canvas); }

    // Owned by its GameObject; the fixture only points at it.
    engine::Transform* canvas = nullptr;
};

// Covers the parts an alert shares with the kinds built on it. Confirmations and notifications are
// passed in here too.
void ExpectAlert(const fw::AlertPopup* p, const GameObject* root) {
    EXPECT_TRUE(Within(p->_acceptButton, root));
    EXPECT_TRUE(Within(p->_title, root));
    EXPECT_TRUE(Within(p->_message, root));
    EXPECT_TRUE(Within(p->_acceptTitle, root));
    // The checks above do not stop the function, so both handles are tested again before they are
    // followed. The caption has to sit inside the button, or it would not move and hide along with
    // it.
    if (p->_acceptTitle && p->_acceptButton) {
        EXPECT_TRUE(p->_acceptTitle->transform()->IsChildOf(p->_acceptButton->transform()));
    }
}

// An ASSERT in a helper leaves only the helper. The calling test goes on with its next statement,
// so callers that need the component look it up and assert it themselves.
void ExpectConfirmation(GameObject* root) {
    auto* p = root->GetComponent<fw::ConfirmationPopup>();
    ASSERT_NE(p, nullptr);
    ExpectAlert(p, root);
    EXPECT_TRUE(Within(p->_cancelButton, root));
    EXPECT_TRUE(Within(p->_cancelTitle, root));
    // Accept and cancel wired to the same button would pass all the checks above.
    EXPECT_NE(p->_cancelButton.Get(), p->_acceptButton.Get());
    // Shown through the popup stack: hidden until opened.
    ASSERT_NE(root->GetComponent<engine::CanvasGroup>(), nullptr);
    // Compared exactly: zero is the value set for a closed popup, not the result of a fade.
    EXPECT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
}

// A modal is looked up as its own type and has no caption check, unlike the alert family.
void ExpectModal(GameObject* root) {
    auto* p = root->GetComponent<fw::ModalPopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Within(p->_acceptButton, root));
    EXPECT_TRUE(Within(p->_title, root));
    EXPECT_TRUE(Within(p->_message, root));
}

void ExpectPrivacyCentre(GameObject* root) {
    auto* p = root->GetComponent<fw::PrivacyCenterPopup>();
    ASSERT_NE(p, nullptr);
    // Pointers to the handles let one loop check the members in place, without copying them.
    for (auto* b : {&p->doNotSellBtn, &p->privacyOptionsBtn, &p->privacyPolicyBtn, &p->termsOfServiceBtn, &p->closeBtn})
        EXPECT_TRUE(Within(*b, root));
    EXPECT_TRUE(Within(p->esrbIconGlobal, root));
    EXPECT_TRUE(Within(p->esrbIconKids, root));
    // The centre keeps only the path of the leaving confirmation. A path with no template would go
    // unnoticed until someone followed a link, so it is looked up here.
    EXPECT_TRUE(engine::Templates::Has(p->outOfAppPopupPath)) << p->outOfAppPopupPath;
    ASSERT_TRUE(Within(p->optOutPopup, root));
    // The opt-out panel is part of the centre from the start and stays hidden until its button is
    // pressed.
    EXPECT_FALSE(p->optOutPopup->gameObject()->activeSelf());
    EXPECT_TRUE(Within(p->optOutPopup->optOutBtn, root));
    EXPECT_TRUE(Within(p->optOutPopup->closeBtn, root));
    ASSERT_TRUE(Within(p->optOutPopup->resetAppMessage, root));
    EXPECT_FALSE(p->optOutPopup->resetAppMessage->transform()->IsChildOf(p->optOutPopup->transform()))
        << "the reset message must stay visible when the opt-out panel hides itself";
    // The reset button belongs to the message, so it too remains usable after the opt-out panel
    // has gone.
    EXPECT_TRUE(p->optOutPopup->optoutResetBtn->transform()->IsChildOf(p->optOutPopup->resetAppMessage->transform()));
}

// One template and what must hold for a fresh copy of it. The check may be a shared helper or a
// lambda written in the table.
struct Row {
    const char* path;
    std::function<void(GameObject*)> check;
};

TEST_F(PopupTemplatesTest, EveryTemplateHoldsItsComponentWired) {
    using game::Game;
    using game::LanguageWizard;
    const Row rows[] = {
        {"Popups/AlertPopup",
         [](GameObject* go) {
             auto* p = go->GetComponent<fw::AlertPopup>();
             ASSERT_NE(p, nullptr);
             ExpectAlert(p, go);
             // Compared with the text table instead of a literal, so the wording may change
             // without breaking the test.
             EXPECT_EQ(p->_acceptTitle->text, LanguageWizard::GetGameText(Game::rowIds::General_Ok));
         }},
        {"Popups/ConfirmationPopup", ExpectConfirmation},
        {"Popups/NotificationPopup",
         [](GameObject* go) {
             auto* p = go->GetComponent<fw::NotificationPopup>();
             ASSERT_NE(p, nullptr);
             ExpectAlert(p, go);
             EXPECT_TRUE(Within(p->iconRenderer, go));
         }},
        {"Popups/ModalPopup", ExpectModal},
        {"Popups/ModalWithClosePopup",
         [](GameObject* go) {
             // Base parts first, then the close button that only this kind has.
             ExpectModal(go);
             auto* p = go->GetComponent<fw::ModalWithClosePopup>();
             ASSERT_NE(p, nullptr);
             EXPECT_TRUE(Within(p->_closeButton, go));
         }},
        {"Popups/AppExitPopup",
         [](GameObject* go) {
             ExpectConfirmation(go);
             // The generic confirmation check cannot tell which question is asked, so the message
             // is compared as well.
             EXPECT_EQ(go->GetComponent<fw::ConfirmationPopup>()->_message->text,
                       LanguageWizard::GetGameText(Game::rowIds::closeApp_Text));
         }},
        {"Popups/GDPR_OptOut", ExpectConfirmation},
        {"Popups/CCPA_OptOut", ExpectConfirmation},
        {"Popups/IOS14PopUp", ExpectConfirmation},
        {"Popups/GDPRPopUp",
         [](GameObject* go) {
             auto* p = go->GetComponent<fw::GDPRPopUp>();
             ASSERT_NE(p, nullptr);
             // Asserted, because the lines below go through both layouts.
             ASSERT_TRUE(Within(p->GDPRChildPortrait, go));
             ASSERT_TRUE(Within(p->GDPRChildLandscape, go));
             EXPECT_FALSE(p->IsGDPROn()) << "hidden until the splash shows it";
             EXPECT_NE(FindButton(p->GDPRChildPortrait.Get(), "Card/AcceptButton"), nullptr);
             EXPECT_NE(FindButton(p->GDPRChildLandscape.Get(), "Card/AcceptButton"), nullptr);
         }},
        {"Popups/NumericAgeGate",
         [](GameObject* go) {
             auto* p = go->GetComponent<fw::AgeGateNumpad>();
             ASSERT_NE(p, nullptr);
             // The count is asserted before indexing. Position means digit: entry 7 must be the
             // key labelled "7", or typing would store the wrong age.
             ASSERT_EQ(p->numPadButtons.size(), 10u);
             for (int d = 0; d <= 9; ++d) {
                 ASSERT_TRUE(Within(p->numPadButtons[static_cast<std::size_t>(d)], go));
                 // The argument true makes the search include inactive children, so the label is
                 // found whatever its state.
                 EXPECT_EQ(
                     p->numPadButtons[static_cast<std::size_t>(d)]->GetComponentInChildren<engine::Text>(true)->text,
                     std::to_string(d));
             }
             EXPECT_TRUE(Within(p->backButton, go));
             EXPECT_TRUE(Within(p->okButton, go));
             ASSERT_TRUE(Within(p->ageText, go));
             // This text stands for no age entered, and in that state OK must not be pressable.
             EXPECT_EQ(p->ageText->text, "- -");
             EXPECT_FALSE(p->okButton->interactable());
         }},
        {"Popups/PrivacyCenterStandAlonePortrait Variant", ExpectPrivacyCentre},
        {"Popups/PrivacyCenterStandAloneLandscape Variant", ExpectPrivacyCentre},
        {"Popups/OutOfAppPopup",
         [](GameObject* go) {
             auto* p = go->GetComponent<fw::OutOfAppPopup>();
             ASSERT_NE(p, nullptr);
             ASSERT_TRUE(Within(p->panel, go));
             // Only the panel is hidden here; the popup's visibility hangs on this flag and not on
             // an alpha value.
             EXPECT_FALSE(p->panel->activeSelf());
             EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr) << "a canvas group would keep it invisible";
         }},
    };
    // Collects the paths the table covers, for the comparison with the registered list at the end.
    std::set<std::string> tested;
    for (const Row& row : rows) {
        // Several rows share a helper, so a failure inside one needs the path to show which
        // template it came from.
        SCOPED_TRACE(row.path);
        tested.insert(row.path);
        ASSERT_TRUE(engine::Templates::Has(row.path));
        GameObject* go = Make(row.path);
        ASSERT_NE(go, nullptr);
        // By-name lookups in the popup cache compare the object's name with the template's.
        EXPECT_EQ("Popups/" + go->name, row.path);
        EXPECT_EQ(go->transform()->parent(), canvas);
        row.check(go);
        // The copy is destroyed and a frame stepped before the next row, so that row does not find
        // the last popup still under the canvas.
        engine::Destroy(go);
        Step();
    }
    // Closes the loop the other way: a template that is registered but has no row in the table
    // fails here.
    for (const std::string& path : content::PopupTemplatePaths())
        EXPECT_TRUE(tested.count(path)) << path << " is not checked";
}

TEST_F(PopupTemplatesTest, PopupStackFindsTheStockKindsByType) {
    auto* controller = engine::CreateUIObject("Popups", canvas)->AddComponent<fw::PopupNavigationController>();
    // A confirmation is also an alert, so what is asked is that the lookup finds something, not
    // that it finds the exact class.
    EXPECT_NE(controller->GetPopup<fw::AlertPopup>(), nullptr);
    EXPECT_NE(controller->GetPopup<fw::ConfirmationPopup>(), nullptr);
    EXPECT_NE(controller->GetPopup<fw::NotificationPopup>(), nullptr);
    EXPECT_NE(controller->GetPopup<fw::ModalPopup>(), nullptr);
    EXPECT_NE(controller->GetPopup<fw::ModalWithClosePopup>(), nullptr);
}

TEST_F(PopupTemplatesTest, NamedPromptOpensAndItsButtonsAnswer) {
    auto* controller = engine::CreateUIObject("Popups", canvas)->AddComponent<fw::PopupNavigationController>();
    // Gives the controller a frame to start before the first prompt is asked for.
    Step();
    controller->GetIOS14Popup();
    // The prompt must be on the stack at once, without waiting for a frame, because top() is read
    // next.
    ASSERT_EQ(controller->NavigationStackCount(), 1);
    // top() may be any kind of popup; the cast gives null for a different one, which the assert
    // catches.
    auto* prompt = dynamic_cast<fw::ConfirmationPopup*>(controller->top());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->gameObject()->name, "IOS14PopUp");
    EXPECT_EQ(prompt->CanvasGroup()->alpha, 1.f);
    Step(); // the buttons are bound when the popup starts
    // Taken before the press, as the prompt pointer must not be used once the popup has been
    // destroyed.
    engine::Handle<GameObject> shown(prompt->gameObject());
    prompt->_acceptButton->Press();
    // The stack shrinks during the press itself, while the object is given one more step to
    // disappear.
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("HasiOS14PopupSent", 0), 1);
    Step();
    EXPECT_FALSE(shown) << "a prompt made from its template is disposed of when closed";

    // A second prompt on the same controller shows that closing the first left the stack usable,
    // and this time the refusing button is the one that has to close it.
    controller->GetGDPRPopup();
    Step();
    auto* gdpr = dynamic_cast<fw::ConfirmationPopup*>(controller->top());
    ASSERT_NE(gdpr, nullptr);
    gdpr->_cancelButton->Press();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(PopupTemplatesTest, AgeGateKeypadThroughItsButtons) {
    // The keypad is tried on its own, outside the splash sequence, with real button presses.
    GameObject* go = Make("Popups/NumericAgeGate");
    auto* gate = go->GetComponent<fw::AgeGateNumpad>();
    // Reports a missing key by name and carries on, so one absent button does not crash the test.
    auto key = [&](const std::string& name) {
        engine::Button* b = FindButton(go, "Card/" + name);
        EXPECT_NE(b, nullptr) << name;
        if (b) b->Press();
    };
    struct Case {
        // Pressed on top of what the rows before have typed, so the order of the rows matters.
        // After "12", Key3 gives "23", because only the last two digits are kept; a delete leaves
        // "2" and another clears it. A lone 0 still counts as no age, and 0 then 7 reads "7". From
        // there 1, 9, 9 goes through "71" and "19" to "99".
        std::vector<std::string> keys;
        const char* label;
        // Whether OK may be pressed. It goes with the label: false exactly in the rows that show
        // "- -".
        bool ok;
    };
    const Case cases[] = {
        {{"Key1", "Key2"}, "12", true},         {{"Key3"}, "23", true},   {{"DeleteButton"}, "2", true},
        {{"DeleteButton"}, "- -", false},       {{"Key0"}, "- -", false}, {{"Key0", "Key7"}, "7", true},
        {{"Key1", "Key9", "Key9"}, "99", true},
    };
    for (const Case& c : cases) {
        for (const auto& k : c.keys) key(k);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(gate->ageText->text, c.label);
        EXPECT_EQ(gate->okButton->interactable(), c.ok);
    }
    // Two deletes empty the "99" left by the table, so that 3 and 0 give 30.
    key("DeleteButton");
    key("DeleteButton");
    key("Key3");
    key("Key0");
    key("OkButton");
    // Read back from the preferences, since the stored number is what outlives the gate.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 999), 30);
    EXPECT_FALSE(go->activeSelf()) << "the splash waits for the gate to hide";
}

TEST_F(PopupTemplatesTest, PrivacyNoticeAcceptButtonRecordsIt) {
    // One portrait and one landscape size, so that both built layouts get their button pressed.
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        engine::Screen::SetResolution(width, height);
        // Clears the flag stored by the first round; otherwise the second would pass without its
        // button doing anything.
        PlayerPrefs::DeleteAll();
        GameObject* go = Make("Popups/GDPRPopUp");
        auto* notice = go->GetComponent<fw::GDPRPopUp>();
        // The resolution is already set at this point, since showing the notice has to pick the
        // layout that fits the screen.
        notice->SetGDPRStatus(true);
        // Chosen from the numbers and not by asking which layout is active, so a notice that opens
        // the wrong one fails.
        GameObject* shown = width > height ? notice->GDPRChildLandscape.Get() : notice->GDPRChildPortrait.Get();
        ASSERT_TRUE(shown->activeSelf());
        FindButton(shown, "Card/AcceptButton")->Press();
        EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", 0), 1);
        EXPECT_FALSE(notice->IsGDPROn());
    }
}

TEST_F(PopupTemplatesTest, LeavingTheAppConfirmationButtons) {
    GameObject* go = Make("Popups/OutOfAppPopup");
    auto* popup = go->GetComponent<fw::OutOfAppPopup>();
    // Counts how often the callback runs, which a flag could not do: one run and two would look
    // the same.
    int opened = 0;
    popup->Show([&] { ++opened; });
    ASSERT_TRUE(popup->panel->activeSelf());
    FindButton(go, "Panel/Card/CancelButton")->Press();
    EXPECT_FALSE(popup->panel->activeSelf());
    // Cancelling hides the panel and must drop the action without running it.
    EXPECT_EQ(opened, 0);
    popup->Show([&] { ++opened; });
    FindButton(go, "Panel/Card/AcceptButton")->Press();
    EXPECT_FALSE(popup->panel->activeSelf());
    // Exactly one: the second callback ran, and the one given before the cancel did not run late.
    EXPECT_EQ(opened, 1);
}

// Adds a controller that opens the centre, so these tests take the route through it instead of
// making the template directly.
class PrivacyCentreTemplateTest : public PopupTemplatesTest {
protected:
    // Returns null when no popup came up, which the tests assert before going on. The controller
    // is kept because its currentPopup is needed to watch the centre being closed.
    fw::PrivacyCenterPopup* Open() {
        controller = engine::CreateUIObject("Settings", canvas)->AddComponent<fw::PrivacyCenterController>();
        // Has to be set before opening, as it is the place in the tree where the popup is to go.
        controller->popupParent = canvas;
        controller->OpenPrivacyCenter();
        return controller->currentPopup ? controller->currentPopup->GetComponent<fw::PrivacyCenterPopup>() : nullptr;
    }
    fw::PrivacyCenterController* controller = nullptr;
};

TEST_F(PrivacyCentreTemplateTest, OptOutThroughTheBuiltButtons) {
    // The age is stored before Open, because the buttons' visibility is checked straight
    // afterwards, with no frame in between.
    PlayerPrefs::SetInt("PlayerAge", 30);
    auto* centre = Open();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->CanvasGroup()->alpha, 1.f);
    ASSERT_TRUE(centre->doNotSellBtn->gameObject()->activeSelf()) << "unknown currency offers do-not-sell";
    EXPECT_FALSE(centre->privacyOptionsBtn->gameObject()->activeSelf());
    centre->doNotSellBtn->Press();
    fw::OptOutPopup* optOut = centre->optOutPopup.Get();
    ASSERT_TRUE(optOut->gameObject()->activeSelf());
    optOut->optOutBtn->Press();
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut", 0), 1);
    // The panel hides itself as soon as the choice is stored, and the reset message takes its
    // place.
    EXPECT_FALSE(optOut->gameObject()->activeSelf());
    // Looks at the parents as well: the message would count as hidden if it sat under the panel
    // that has just been switched off.
    ASSERT_TRUE(optOut->resetAppMessage->activeInHierarchy());
    // Lets the test see the centre disappear after the reset button has been pressed.
    engine::Handle<GameObject> open(controller->currentPopup);
    optOut->optoutResetBtn->Press();
    EXPECT_TRUE(engine::Application::isQuitting());
    Step();
    EXPECT_FALSE(open) << "the centre was closed";
}

TEST_F(PrivacyCentreTemplateTest, MinorFollowsThePolicyLinkThroughTheLeavingConfirmation) {
    // At 10 the same centre behaves differently: do-not-sell is not offered, and links need a
    // confirmation first.
    PlayerPrefs::SetInt("PlayerAge", 10);
    std::vector<std::string> opened;
    // Puts requested links in a list, so the test can tell whether one was opened, and which.
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    auto* centre = Open();
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(centre->doNotSellBtn->gameObject()->activeSelf());
    centre->privacyPolicyBtn->Press();
    EXPECT_TRUE(opened.empty()) << "not before the grown-up confirms";
    // After the press the centre must hold a confirmation popup; its accept button is what lets
    // the link go through.
    ASSERT_TRUE(centre->outOfAppPopup);
    GameObject* confirm = centre->outOfAppPopup.Get();
    FindButton(confirm, "Panel/Card/AcceptButton")->Press();
    // Asserted before the entry is read, and it also rules out the link being opened twice.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], fw::Settings::GetString(fw::Settings::kPrivacyPolicyUrl));

    // The handle is made only now, after the link has been followed, to show that the centre was
    // still open until its close button was pressed.
    engine::Handle<GameObject> open(controller->currentPopup);
    centre->closeBtn->Press();
    Step();
    EXPECT_FALSE(open);
}

} // namespace
