/*
 * Drives the bubble from a coroutine that looks once a second: first for the stored flag, then,
 * once that reads 1, for the spawn check, which it repeats without end.
 */
#include "game/Ads/RewardedXPAD.h"

#include "engine/core/Waits.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Particles/ParticleManager.h"

namespace game {

void RewardedXPAD::OnEnable() { StartCoroutine(Watch()); }

engine::Routine RewardedXPAD::Watch() {
    // Hidden up front, because CheckAdSpawn does not run here until the flag is set.
    EnableAd(false);
    while (engine::PlayerPrefs::GetInt(ExperienceBehaviour::xpAdKey) != 1) co_await engine::WaitForSeconds(1.f);
    for (;;) {
        CheckAdSpawn();
        co_await engine::WaitForSeconds(1.f);
    }
}

bool RewardedXPAD::MustHide() const { return ExperienceBehaviour::IsExperienceFull(); }

void RewardedXPAD::Pay() {
    for (int i = 0; i < rewardQuantity; ++i) ParticleManager::SpawnExperienceOrCredit(1.f);
}

} // namespace game
