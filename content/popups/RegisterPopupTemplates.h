#pragma once
// Registers the popup templates under the paths the framework asks for: "Popups/" + the popup
// type's name for the stock kinds, the set-up data's paths for the start-up screens, the privacy
// centre's paths and the named prompts. Calling it again re-registers the same builders.
#include <string>
#include <vector>

namespace content {

void RegisterPopupTemplates();
// Every path RegisterPopupTemplates registers.
std::vector<std::string> PopupTemplatePaths();

} // namespace content
