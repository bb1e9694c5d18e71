/*
 * Runs the permission request as a coroutine on the registered component, waiting two seconds
 * first and then checking the request once a frame until it is settled. The result is only logged.
 */
#include "game/UI/NotificationController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"NotificationController", [] { NotificationController::intance.Reset(); }};
} // namespace

void NotificationController::RegisterNotifications() {
    if (auto* controller = intance.Get()) controller->StartCoroutine(controller->RequestPermission());
}

engine::Routine NotificationController::RequestPermission() {
    co_await engine::WaitForSeconds(2.0f);
    auto request = engine::platform::Platform::notifications()->RequestPermission();
    while (request->status == engine::platform::PermissionStatus::Pending) co_await engine::NextFrame();
    // Any settled status other than Allowed is logged as denied.
    if (request->status == engine::platform::PermissionStatus::Allowed) engine::Log::Info("Permission granted");
    else engine::Log::Info("Permission denied");
}

} // namespace game
