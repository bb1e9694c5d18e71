#pragma once
// The builders of the popup templates: each makes one popup's objects under parent, with its
// component's fields wired to them and its buttons bound. RegisterPopupTemplates names them.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::popups {

// The leaving-the-app confirmation the privacy centre opens for minors.
inline constexpr const char* kOutOfAppPath = "Popups/OutOfAppPopup";

engine::GameObject* BuildAlertPopup(engine::Transform* parent);
engine::GameObject* BuildConfirmationPopup(engine::Transform* parent);
engine::GameObject* BuildNotificationPopup(engine::Transform* parent);
engine::GameObject* BuildModalPopup(engine::Transform* parent);
engine::GameObject* BuildModalWithClosePopup(engine::Transform* parent);
engine::GameObject* BuildAppExitPopup(engine::Transform* parent);
engine::GameObject* BuildGdprOptOutPrompt(engine::Transform* parent);
engine::GameObject* BuildCcpaOptOutPrompt(engine::Transform* parent);
engine::GameObject* BuildTrackingPrompt(engine::Transform* parent);

engine::GameObject* BuildPrivacyNotice(engine::Transform* parent);
engine::GameObject* BuildNumericAgeGate(engine::Transform* parent);
engine::GameObject* BuildPrivacyCenterPortrait(engine::Transform* parent);
engine::GameObject* BuildPrivacyCenterLandscape(engine::Transform* parent);
engine::GameObject* BuildOutOfAppPopup(engine::Transform* parent);

} // namespace content::popups
