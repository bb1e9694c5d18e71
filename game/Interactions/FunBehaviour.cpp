/*
 * Draws the LOVE stat as a bar and loads scenes by name. The bar listens to the stat's own event,
 * so it follows writes from petting too, while FunChanged reports only the writes that go through
 * SetFunValue.
 */
#include "game/Interactions/FunBehaviour.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/SceneManager.h"

#include "game/Pet/AxolotlStats.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"FunBehaviour", [] { FunBehaviour::FunChanged().Clear(); }};

constexpr std::size_t loveSlot = static_cast<std::size_t>(eAxolotlStat::LOVE);
} // namespace

FunBehaviour::FunDelegate& FunBehaviour::FunChanged() {
    static FunDelegate event;
    return event;
}

float FunBehaviour::funValue() { return AxolotlStats::GetStat(eAxolotlStat::LOVE); }

void FunBehaviour::SetFunValue(float value) {
    AxolotlStats::SetStat(eAxolotlStat::LOVE, value);
    // Reads the stat back, so listeners get what was stored rather than what was asked for.
    FunChanged().Invoke(funValue());
}

void FunBehaviour::Start() {
    bar_ = AxolotlStats::StatEvents()[loveSlot].Subscribe([this](float value) { Draw(value); });
    Draw(funValue());
}

void FunBehaviour::Draw(float value) {
    // A value of 50 fills half the bar; 120 is held at a full one.
    if (auto* image = fillImage.Get()) image->fillAmount = engine::Mathf::Clamp01(value / 100.0f);
}

void FunBehaviour::StartGame(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

} // namespace game
