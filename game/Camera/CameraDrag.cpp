#include "game/Camera/CameraDrag.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration resetLock{"CameraDrag", [] {
    CameraDrag::Locked = false;
    CameraDrag::instance.Reset();
}};
} // namespace
} // namespace game
