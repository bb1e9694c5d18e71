/*
 * Keeps one table that pairs popup paths with the functions that build them, and hands it to the
 * engine's template registry. Registration and the list of paths walk the same table, so they
 * cannot disagree, and adding a popup takes one new row.
 */
#include "content/popups/RegisterPopupTemplates.h"

#include "engine/scene/Templates.h"

#include "content/popups/PopupBuilders.h"

namespace content {

namespace {

using Builder = engine::GameObject* (*)(engine::Transform*);

// path is not owned, so it must point to text that lives as long as the program, such as a
// literal.
struct Entry {
    const char* path;
    Builder build;
};

// The last row takes its path from the constant the privacy centre also uses; the others are
// spelled out here and must match what their callers ask for.
const Entry kTemplates[] = {
    {"Popups/AlertPopup", popups::BuildAlertPopup},
    {"Popups/ConfirmationPopup", popups::BuildConfirmationPopup},
    {"Popups/NotificationPopup", popups::BuildNotificationPopup},
    {"Popups/ModalPopup", popups::BuildModalPopup},
    {"Popups/ModalWithClosePopup", popups::BuildModalWithClosePopup},
    {"Popups/AppExitPopup", popups::BuildAppExitPopup},
    {"Popups/GDPR_OptOut", popups::BuildGdprOptOutPrompt},
    {"Popups/CCPA_OptOut", popups::BuildCcpaOptOutPrompt},
    {"Popups/IOS14PopUp", popups::BuildTrackingPrompt},
    {"Popups/GDPRPopUp", popups::BuildPrivacyNotice},
    {"Popups/NumericAgeGate", popups::BuildNumericAgeGate},
    {"Popups/PrivacyCenterStandAlonePortrait Variant", popups::BuildPrivacyCenterPortrait},
    {"Popups/PrivacyCenterStandAloneLandscape Variant", popups::BuildPrivacyCenterLandscape},
    {popups::kOutOfAppPath, popups::BuildOutOfAppPopup},
};

} // namespace

void RegisterPopupTemplates() {
    for (const Entry& e : kTemplates) engine::Templates::Register(e.path, e.build);
}

std::vector<std::string> PopupTemplatePaths() {
    std::vector<std::string> paths;
    // Copies the text into strings, so the result does not depend on the table.
    for (const Entry& e : kTemplates) paths.emplace_back(e.path);
    return paths;
}

} // namespace content
