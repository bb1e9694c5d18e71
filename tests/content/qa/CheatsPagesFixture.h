#pragma once
// The real game in QA mode with the cheat menu opened from its pinned button, and a tester's
// hands: clicks at the middle of the menu's widgets and typing into its fields.
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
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
#include "framework/CheatsSystem/Menu/WarningLogic.h"
#include "framework/Core/Quen.h"
#include "framework/Core/Settings.h"

#include "game/Tutorial/FirstTutorial.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <string>

namespace cheats_test {

class CheatsPagesTest : public engine::test::HeadlessTest {
protected:
    // The aquarium after the first tutorial, on a registered tester's device in QA mode.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Application::SetDataPath(data.path());
        engine::PlayerPrefs::SetInt("PlayerAge", 30);
        engine::PlayerPrefs::SetInt("HasShownGDPR", 1);
        engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        engine::PlayerPrefs::SetInt(game::FirstTutorial::tutorialFinishedKey, 1);
        engine::PlayerPrefs::SetString(fw::CheatsManager::kMenuKey, fakes().deviceInfo->id);
        engine::PlayerPrefs::SetInt(fw::CheatsManager::kQaModeKey, 1);
        content::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        IntoTheAquarium();
    }

    // From the splash (at start or after a restore reloaded the game) to the main scene.
    void IntoTheAquarium() {
        ASSERT_TRUE(StepUntil(
            [] {
                auto* active = engine::SceneManager::GetActiveScene();
                return active && active->buildIndex() == content::MainScene::kBuildIndex &&
                       engine::GameObject::Find("HUD") != nullptr;
            },
            1200));
        Step(5);
    }

    // The pinned button, then the page chosen in the drop-down.
    template <class Page>
    Page* OpenPage(const std::string& name) {
        auto* manager = dynamic_cast<fw::CheatsManager*>(fw::Quen::CheatsManager());
        EXPECT_NE(manager, nullptr);
        if (manager == nullptr) return nullptr;
        Click(manager->menu->transform()->GetChild(0)->gameObject());
        Step(10);
        auto* controller = engine::FindObjectOfType<fw::CheatsController>(true);
        EXPECT_NE(controller, nullptr);
        if (controller == nullptr) return nullptr;
        Click(controller->sectionsDropdown.Get());
        Step(2);
        const auto& options = controller->sectionsDropdown->options;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].text != name) continue;
            Click(engine::GameObject::Find("Item " + std::to_string(i) + ": " + name));
            Step(2);
        }
        auto* page = engine::FindObjectOfType<Page>(true);
        EXPECT_TRUE(page && page->gameObject()->activeInHierarchy()) << name;
        return page;
    }

    static engine::Vector2 Middle(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform())->worldRect().center();
    }
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name;
        const engine::Vector2 p = Middle(go);
        engine::Input::InjectPointerDown(0, p);
        Step();
        engine::Input::InjectPointerUp(0, p);
        Step();
    }
    template <class C>
    void Click(C* component) {
        ASSERT_NE(component, nullptr);
        Click(component->gameObject());
    }
    template <class C>
    void Click(const engine::Handle<C>& component) {
        Click(component.Get());
    }

    // Clicks the field, empties it and types the text; `submit` presses Return after it.
    void Type(engine::InputField* field, const std::string& text, bool submit = false) {
        ASSERT_NE(field, nullptr);
        Click(field);
        for (std::size_t i = field->text().size(); i > 0; --i) Key(engine::KeyCode::Backspace);
        engine::Input::InjectText(text);
        Step();
        if (submit) Key(engine::KeyCode::Return);
    }
    void Type(const engine::Handle<engine::InputField>& field, const std::string& text, bool submit = false) {
        Type(field.Get(), text, submit);
    }
    void Key(engine::KeyCode key) {
        engine::Input::InjectKeyDown(key);
        Step();
        engine::Input::InjectKeyUp(key);
        Step();
    }

    // The yes/no panel's message while it is shown, else empty.
    static std::string Panel(const fw::WarningLogic* panel) {
        if (panel == nullptr || !panel->gameObject()->activeInHierarchy()) return {};
        return panel->message ? panel->message->text : std::string();
    }
    static std::string ResultLine() {
        auto* controller = engine::FindObjectOfType<fw::CheatsController>(true);
        return controller && controller->resultText ? controller->resultText->text : std::string();
    }

    engine::test::ScratchDir data;
};

} // namespace cheats_test
