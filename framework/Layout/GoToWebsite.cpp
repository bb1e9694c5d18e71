/*
 * Passes the given address unchanged to the platform's URL opener.
 */
#include "framework/Layout/GoToWebsite.h"

#include "engine/core/Application.h"

namespace fw {

void GoToWebsite::Go_to_website(const std::string& url) { engine::Application::OpenURL(url); }

} // namespace fw
