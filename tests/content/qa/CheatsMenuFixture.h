/*
 * Boots the headless engine with saved preferences already in place, loads the first scene and
 * steps frames until the main scene is active, so a test body begins with the game running. From
 * there a test takes the controller from OpenMenu, picks a page with PageOf and drives it with the
 * click, type and choose helpers. Input goes in as injected pointer, key and text events with
 * frame steps between them, so widgets react through their own event handling. The outcome is then
 * read from the widgets, the preferences or the framework's managers.
 */
#pragma once
// The real game started on a registered QA device, its cheat menu opened from the pinned button,
// and helpers that click and type into the menu as a tester with a mouse and keyboard would.
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsController.h"
#include "framework/CheatsSystem/Menu/CheatsUISection.h"
#include "framework/Core/Quen.h"
#include "framework/PopupManager/PopupNavigationController.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <string>

namespace cheats_test {

using engine::GameObject;
using engine::PlayerPrefs;

class CheatsMenuTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Application::SetDataPath(data.path());
        PlayerPrefs::SetInt("PlayerAge", 30);
        PlayerPrefs::SetInt("HasShownGDPR", 1);
        // The value is this device's own id, not a plain flag; the menu switch test expects the
        // same id back after pinning again.
        PlayerPrefs::SetString(fw::CheatsManager::kMenuKey, fakes().deviceInfo->id);
        PlayerPrefs::SetInt(fw::CheatsManager::kQaModeKey, 1);
        // Past the first tutorial, whose first run would wipe the QA keys.
        PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::BABY));
        content::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // A fatal failure here makes gtest skip the test body, so no test runs against a scene
        // that did not load.
        ASSERT_TRUE(StepUntil([] {
            auto* active = engine::SceneManager::GetActiveScene();
            return active && active->buildIndex() == content::MainScene::kBuildIndex;
        }));
        Step(5);
    }

    // Gives null when the registered manager is absent or of another type; OpenMenu checks for
    // that before going further.
    fw::CheatsManager* Manager() { return dynamic_cast<fw::CheatsManager*>(fw::Quen::CheatsManager()); }

    // The pinned button, clicked as a tester would, opens the menu.
    fw::CheatsController* OpenMenu() {
        fw::CheatsManager* manager = Manager();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is returned. Callers must assert on the result before using it.
        EXPECT_TRUE(manager && manager->menu);
        if (!manager || !manager->menu) return nullptr;
        ClickOn(manager->menu->transform()->GetChild(0)->gameObject());
        Step(30); // the popup's opening
        auto* controller = engine::FindObjectOfType<fw::CheatsController>();
        EXPECT_NE(controller, nullptr);
        return controller;
    }

    // The cast is unchecked, so the object must carry a RectTransform. The centre is worked out
    // afresh for each click, so it follows rows that have moved.
    static engine::Vector2 Centre(const GameObject* go) {
        return static_cast<const engine::RectTransform*>(go->transform())->worldRect().center();
    }

    // Press and release fall in separate frames. The step after the release means a caller can
    // check the click's effect at once.
    void ClickAt(engine::Vector2 p) {
        engine::Input::InjectPointerDown(0, p);
        Step();
        engine::Input::InjectPointerUp(0, p);
        Step();
    }
    void ClickOn(const GameObject* go) { ClickAt(Centre(go)); }
    void ClickOn(const engine::Component* c) { ClickOn(c->gameObject()); }

    // Clicks the field, clears it with backspaces and types the text.
    void TypeInto(engine::InputField* field, const std::string& text) {
        ClickOn(field);
        EXPECT_TRUE(field->isFocused()) << field->gameObject()->name;
        // The length is read once, before the field shrinks: a field showing "0" gets one
        // backspace, an empty one none.
        for (std::size_t i = field->text().size(); i > 0; --i) {
            engine::Input::InjectKeyDown(engine::KeyCode::Backspace);
            Step();
            engine::Input::InjectKeyUp(engine::KeyCode::Backspace);
        }
        engine::Input::InjectText(text);
        Step();
    }

    // Opens the drop-down and clicks the option with this text.
    void Choose(engine::Dropdown* dropdown, const std::string& option) {
        ClickOn(dropdown);
        ASSERT_TRUE(dropdown->IsExpanded());
        GameObject* item = nullptr;
        // Items in the open list are named by index and text, so "Time" as option 1 is sought as
        // "Item 1: Time". With no match, item stays null and the assertion below ends this helper,
        // though not the calling test.
        for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
            if (dropdown->options[static_cast<std::size_t>(i)].text == option)
                item = FindUnder(dropdown->list(), "Item " + std::to_string(i) + ": " + option);
        ASSERT_NE(item, nullptr) << option;
        ClickOn(item);
    }

    // Depth-first search that includes the root itself and returns the first match. A null root
    // gives null, so Choose can pass the list unchecked.
    static GameObject* FindUnder(GameObject* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        if (root->name == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            if (auto* found = FindUnder(root->transform()->GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }

    template <class T>
    static T* PageOf(fw::CheatsController* controller) {
        // Matches by dynamic type, so the order of the pages does not matter; null means the menu
        // has no such page.
        for (const auto& page : controller->sections)
            if (auto* p = dynamic_cast<T*>(page.Get())) return p;
        return nullptr;
    }

    static std::string Result(fw::CheatsController* controller) { return controller->resultText->text; }

    // A member, so the folder named in SetUp lasts as long as the fixture, which gtest creates
    // anew for each test.
    engine::test::ScratchDir data;
};

} // namespace cheats_test
