#pragma once
// The cheat menu's content: lists its pages by name in a drop-down, shows one at a time, writes
// the last result as "Cheat Result: <text>", and pins the menu's button into the game's menu on
// this device ("QA_MENU" holds the device's identifier while it is pinned).
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class Dropdown;
class Text;
class Toggle;
} // namespace engine

namespace fw {

class CheatsUISection;

class CheatsController : public engine::MonoBehaviour {
public:
    static constexpr const char* kResultPrefix = "Cheat Result: ";

    engine::Handle<engine::Dropdown> sectionsDropdown;
    engine::Handle<engine::Text> resultText;
    // May be absent.
    engine::Handle<engine::Toggle> ShowOnMenu;

    // Every page among the children, active or not, in hierarchy order.
    std::vector<engine::Handle<CheatsUISection>> sections;
    engine::Handle<CheatsUISection> lastOpenedSection;

    static inline engine::Event<> OnShow;
    static inline engine::Event<> OnClose;

    void OnSectionDropdownChanged(int page);
    void OnSectionResultChanged(const std::string& text);
    void OnMenuToggleChanged(bool on);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fw
