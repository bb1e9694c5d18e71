#pragma once
// The cheat menu's fixture with a page opened from the drop-down, clicks on handles, typing
// with a submit, and the yes/no panel's and result line's texts.
#include "engine/input/KeyCode.h"

#include "framework/CheatsSystem/Menu/WarningLogic.h"

#include "CheatsMenuFixture.h"

namespace cheats_test {

class CheatsPagesTest : public CheatsMenuTest {
protected:
    // The pinned button, then the page chosen in the drop-down.
    template <class Page>
    Page* OpenPage(const std::string& name) {
        controller = OpenMenu();
        if (controller == nullptr) return nullptr;
        Choose(controller->sectionsDropdown.Get(), name);
        Step(2);
        auto* page = PageOf<Page>(controller);
        EXPECT_TRUE(page && page->gameObject()->activeInHierarchy()) << name;
        return page;
    }

    // A restore starts the game again from its splash: on to the aquarium.
    void IntoTheAquarium() {
        ASSERT_TRUE(StepUntil([] {
            auto* active = engine::SceneManager::GetActiveScene();
            return active && active->buildIndex() == content::MainScene::kBuildIndex;
        }));
        Step(5);
    }

    void Click(const GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name;
        ClickOn(go);
    }
    void Click(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        Click(c->gameObject());
    }
    template <class C>
    void Click(const engine::Handle<C>& c) {
        Click(c.Get());
    }

    // Types into the field; `submit` presses Return after it, which ends the edit.
    void Type(engine::InputField* field, const std::string& text, bool submit = false) {
        ASSERT_NE(field, nullptr);
        TypeInto(field, text);
        if (!submit) return;
        engine::Input::InjectKeyDown(engine::KeyCode::Return);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Return);
        Step();
    }
    void Type(const engine::Handle<engine::InputField>& field, const std::string& text, bool submit = false) {
        Type(field.Get(), text, submit);
    }

    // The yes/no panel's message while it is shown, else empty.
    static std::string Panel(const fw::WarningLogic* panel) {
        if (panel == nullptr || !panel->gameObject()->activeInHierarchy()) return {};
        return panel->message ? panel->message->text : std::string();
    }
    std::string ResultLine() const { return controller ? Result(controller) : std::string(); }

    fw::CheatsController* controller = nullptr;
};

} // namespace cheats_test
