/*
 * Connects the menu's widgets to its pages. Awake adds the listeners and collects the pages, Start
 * fills the drop-down and opens the first page, and each later choice disables the last opened
 * page before enabling the new one. The drop-down's number is used directly as an index into
 * sections, so both must keep the same order. Results travel from a page through onResultChanged
 * into the result label.
 */
#include "framework/CheatsSystem/Menu/CheatsController.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsUISection.h"

namespace fw {

using engine::PlayerPrefs;

void CheatsController::Awake() {
    // The listeners hold a handle instead of a bare pointer and test it, so a call that comes
    // after this object is gone does nothing.
    const engine::Handle<CheatsController> self(this);
    if (auto* dropdown = sectionsDropdown.Get())
        dropdown->onValueChanged.AddListener([self](int page) {
            if (self) self->OnSectionDropdownChanged(page);
        });
    if (auto* toggle = ShowOnMenu.Get()) {
        // The key's presence alone decides the state. It is restored without notice, so opening
        // the menu does not write the preference again.
        toggle->SetIsOnWithoutNotify(PlayerPrefs::HasKey(CheatsManager::kMenuKey));
        toggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnMenuToggleChanged(on);
        });
    }
    sections.clear();
    for (auto* page : GetComponentsInChildren<CheatsUISection>(true)) {
        sections.emplace_back(page);
        page->onResultChanged = [self](const std::string& text) {
            if (self) self->OnSectionResultChanged(text);
        };
    }
}

void CheatsController::Start() {
    auto* dropdown = sectionsDropdown.Get();
    if (dropdown == nullptr) return;
    std::vector<std::string> names;
    // A page that is gone still adds an empty name; leaving it out would shift the later names
    // away from their indexes in sections.
    for (const auto& page : sections) names.push_back(page ? page->name : std::string());
    dropdown->AddOptions(names);
    // A page opened before Start ran is left as it is.
    if (!lastOpenedSection) {
        // The drop-down already reads 0, so setting it would not announce the first page.
        dropdown->SetValueWithoutNotify(0);
        OnSectionDropdownChanged(0);
    }
}

void CheatsController::OnEnable() {
    engine::Log::Info("Open");
    OnShow.Invoke();
}

void CheatsController::OnDisable() {
    engine::Log::Info("Close");
    OnClose.Invoke();
}

void CheatsController::OnSectionDropdownChanged(int page) {
    if (auto* label = resultText.Get()) label->text = kResultPrefix;
    // The old page is hidden before the range check, so a number outside the list leaves no page
    // shown.
    if (auto* last = lastOpenedSection.Get()) last->Disable();
    if (page < 0 || page >= static_cast<int>(sections.size())) {
        lastOpenedSection = nullptr;
        return;
    }
    lastOpenedSection = sections[static_cast<std::size_t>(page)];
    if (auto* next = lastOpenedSection.Get()) next->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& text) {
    if (auto* label = resultText.Get()) label->text = kResultPrefix + text;
}

void CheatsController::OnMenuToggleChanged(bool on) {
    auto* manager = CheatsManager::instance.Get();
    // The preference is written even when there is no manager; only the button's immediate change
    // depends on one.
    if (on) {
        PlayerPrefs::SetString(CheatsManager::kMenuKey, engine::platform::Platform::deviceInfo()->uniqueIdentifier());
        if (manager) manager->ShowButtonInMenu();
    } else {
        PlayerPrefs::DeleteKey(CheatsManager::kMenuKey);
        if (manager) manager->HideButtonMenu();
    }
    PlayerPrefs::Save();
}

} // namespace fw
