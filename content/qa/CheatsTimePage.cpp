// The time page: the two clocks, the days and hours fields and the three buttons.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/Menu/TimeCheatsUISection.h"

#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"

namespace content::qa {

engine::GameObject* BuildTimePage(engine::GameObject* pages) {
    using Type = engine::InputField::ContentType;
    engine::GameObject* go = CreatePage(pages, "TimePage");
    engine::Transform* t = go->transform();
    // Half the page height, so the y values below read as distances down from the page's top: the
    // first label sits 30 under it and the last button 374. The buttons are 62 apart and 52 high,
    // which leaves 10 between neighbours; a new row has to keep that pitch and still fit the page.
    const float top = layout::kPageSize.y / 2.f;
    // The section is added before the widgets because the pointers they return go straight into
    // its fields.
    auto* page = go->AddComponent<fw::TimeCheatsUISection>();
    page->name = "Time";
    page->currentTimeText = CheatLabel(t, "Current", "Current:", {0.f, top - 30.f}, {460.f, 40.f});
    page->overwrittenTimeText = CheatLabel(t, "Overwritten", "Overwritten:", {0.f, top - 74.f}, {460.f, 40.f});
    CheatLabel(t, "DaysLabel", "Days", {-170.f, top - 130.f}, {120.f, 40.f});
    // The integer type keeps letters and decimal points out of the field, and the hours field
    // below follows the same rule.
    page->daysInputField = CheatField(t, "Days", "0", {40.f, top - 130.f}, {280.f, 44.f}, Type::IntegerNumber);
    CheatLabel(t, "HoursLabel", "Hours", {-170.f, top - 184.f}, {120.f, 40.f});
    page->hoursInputField = CheatField(t, "Hours", "0", {40.f, top - 184.f}, {280.f, 44.f}, Type::IntegerNumber);
    page->overwriteTimeButton = CheatButton(t, "Overwrite", "Overwrite time", {0.f, top - 250.f}, {300.f, 52.f});
    page->resetTimeButton = CheatButton(t, "Reset", "Reset time", {0.f, top - 312.f}, {300.f, 52.f}, false);
    page->reloadSceneButton = CheatButton(t, "Reload", "Reload scene", {0.f, top - 374.f}, {300.f, 52.f}, false);
    return go;
}

} // namespace content::qa
