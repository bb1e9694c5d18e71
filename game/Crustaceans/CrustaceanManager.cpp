/*
 * Moves crustaceans between a hidden list and a shown one, driven by a coroutine that brings one
 * out after each random wait. They leave the hidden list in AddCrustacean and return to it through
 * RemoveCrustacean, which a crustacean also calls on its manager when its taps run out. The room's
 * size goes to the preferences on every pass and every removal. BlockGeneration starts or stops
 * the loop and looks after the close button meanwhile.
 */
#include "game/Crustaceans/CrustaceanManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "game/Crustaceans/SceneCrustaceans.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

using List = std::vector<engine::Handle<SceneCrustaceans>>;

// Dead handles go as well, whatever c is, so passing nullptr is a plain purge of destroyed
// objects.
void Erase(List& list, const SceneCrustaceans* c) {
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& h) { return !h || h.Get() == c; }), list.end());
}

} // namespace

void CrustaceanManager::Start() {
    if (TutorialManager::OnMainTutorial()) {
        engine::Log::Info("Inside Tutorial");
        return;
    }
    StartGeneration();
}

void CrustaceanManager::StartGeneration() {
    // One generator at a time: a restart while it runs starts it over.
    if (generation_.isRunning()) StopCoroutine(generation_);
    generation_ = StartCoroutine(Generation());
}

engine::Routine CrustaceanManager::Generation() {
    engine::Log::Info("Generation Started");
    while (true) {
        // The wait comes before the addition, so a restart does not fill the room at once: with
        // the default range the first newcomer takes 15 to 60 s.
        co_await engine::WaitForSeconds(
            engine::Random::Range(secondsBetweenCrustaceans.x, secondsBetweenCrustaceans.y));
        AddCrustacean();
        WriteRoomCount();
        DateEvents::UpdateDatePair(lastCrustaceanKey, engine::platform::Platform::trustedClock()->Now());
    }
}

void CrustaceanManager::AddCrustacean() {
    engine::Log::Info("Adding Crustacean");
    // Purged first because the sizes below count slots, and the picked handle is dereferenced
    // without a null check.
    Erase(crustaceansInRoom, nullptr);
    Erase(allCrustaceans, nullptr);
    if (static_cast<int>(crustaceansInRoom.size()) >= maxCrustaceans) {
        // With six of six shown this draws 0 to 5 and sends that one back, leaving five. It
        // rejoins the hidden list, so the pick below may bring the same one out again.
        const int i = engine::Random::Range(0, maxCrustaceans);
        if (i >= 0 && i < static_cast<int>(crustaceansInRoom.size()))
            RemoveCrustacean(crustaceansInRoom[static_cast<std::size_t>(i)].Get());
    }
    // Tested again because one removal may not be enough: seven shown against a limit of six still
    // leaves six, and nothing is added.
    if (static_cast<int>(crustaceansInRoom.size()) >= maxCrustaceans || allCrustaceans.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(allCrustaceans.size()));
    SceneCrustaceans* c = allCrustaceans[static_cast<std::size_t>(pick)].Get();
    allCrustaceans.erase(allCrustaceans.begin() + pick);
    crustaceansInRoom.emplace_back(c);
    c->Restart();
}

void CrustaceanManager::RemoveCrustacean(SceneCrustaceans* crustacean) {
    if (!crustacean) return;
    const bool inRoom = std::any_of(crustaceansInRoom.begin(), crustaceansInRoom.end(),
                                    [crustacean](const auto& h) { return h.Get() == crustacean; });
    // Only a crustacean of the room goes back: a list never holds one twice.
    if (!inRoom) return;
    Erase(crustaceansInRoom, crustacean);
    allCrustaceans.emplace_back(crustacean);
    crustacean->gameObject()->SetActive(false);
    WriteRoomCount();
}

void CrustaceanManager::WriteRoomCount() const {
    engine::PlayerPrefs::SetInt(roomCountKey, static_cast<int>(crustaceansInRoom.size()));
}

void CrustaceanManager::BlockGeneration(bool status) {
    if (status) {
        engine::Log::Info("Generation Restarted");
        StartGeneration();
        if (auto* close = _closeButton.Get()) close->SetInteractable(false);
        // An unblock pending from an earlier restart would free the button too soon, so the two
        // seconds are counted afresh.
        if (unblock_.isRunning()) StopCoroutine(unblock_);
        unblock_ = StartCoroutine(UnblockCloseButton());
        return;
    }
    engine::Log::Info("Stoping");
    StopAllCoroutines();
    // The stop also ends the close button's block; it must not stay blocked for good.
    if (auto* close = _closeButton.Get()) close->SetInteractable(true);
    // A copy, because RemoveCrustacean erases from crustaceansInRoom and would invalidate the
    // loop's iterators.
    const List room = crustaceansInRoom;
    for (const auto& c : room) RemoveCrustacean(c.Get());
    for (StickerParticle* sticker : engine::FindObjectsOfType<StickerParticle>()) sticker->Tap();
}

engine::Routine CrustaceanManager::UnblockCloseButton() {
    co_await engine::WaitForSeconds(closeButtonBlockSeconds);
    if (auto* close = _closeButton.Get()) close->SetInteractable(true);
}

} // namespace game
