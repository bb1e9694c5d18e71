#include "game/Camera/CameraDrag.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"CameraDrag", [] {
    CameraDrag::instance = nullptr;
    CameraDrag::Locked = false;
}};
} // namespace

} // namespace game
