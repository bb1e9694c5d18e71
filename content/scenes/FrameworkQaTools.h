#pragma once
// The QA tools on the framework's root object: the cheats manager, and over everything else the
// QA canvas with the corner where the cheat menu's button is pinned, the pointer overlay with
// its touch markers, and the time label.
namespace fw {
class Quen;
}
namespace engine {
class Transform;
}

namespace content {

inline constexpr const char* kCheatsMenuButtonTemplate = "QA/CheatsMenuButton";
inline constexpr const char* kTouchMarkerTemplate = "QA/TouchMarker";

// Registers the two templates (idempotent).
void RegisterQaTemplates();
// Builds the tools under the root object and hands the cheats manager to it.
void BuildQaTools(fw::Quen& quen, engine::Transform* root);

} // namespace content
