/*
 * Supplies the jellyfish's side of an ad offer: a coroutine started on each enable polls the
 * unlock flag and then the offer's conditions, and the hooks add the tap animation and the coin
 * payment.
 */
#include "game/Ads/MedusadBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/PetBehaviour.h"

namespace game {

void MedusadBehaviour::OnEnable() { StartCoroutine(Watch()); }

engine::Routine MedusadBehaviour::Watch() {
    EnableAd(false);
    co_await engine::WaitForSeconds(checkEvery);
    // The flag is polled, so an unlock during play is noticed at the next check.
    while (engine::PlayerPrefs::GetInt(ExperienceBehaviour::jellyAdKey) != 1)
        co_await engine::WaitForSeconds(checkEvery);
    for (;;) {
        CheckAdSpawn();
        co_await engine::WaitForSeconds(checkEvery);
    }
}

void MedusadBehaviour::Update() {
    // Pays directly, without an ad, and so neither hides the offer nor moves its date.
    if (engine::Application::debugKeys() && engine::Input::GetKeyDown(engine::KeyCode::A)) Pay();
}

void MedusadBehaviour::BeforeAd() {
    if (auto* animator = medusadAnimator.Get()) animator->SetTrigger("Tap");
}

void MedusadBehaviour::Pay() {
    Inventory::AddCoins(rewardQuantity);
    auto* pet = PetBehaviour::instance.Get();
    // Without a pet the coins fly from the jellyfish itself.
    FlyCoinsForShow(pet ? pet->transform()->position() : transform()->position());
}

} // namespace game
