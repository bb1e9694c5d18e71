/*
 * Keeps the pet's progress as single preference keys and raises an event when experience is
 * written. The getters for age and type check the stored number against its valid range and write
 * 0 back when it fails, while the setters store what they are given. Choosing a type also reaches
 * the growth component and the colour list.
 */
#include "game/Pet/AxolotlEvolution.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Audio/AudioManager.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Types/ColorDataController.h"

namespace game {
namespace {

int g_randomColor = 0;

engine::ProcessResetRegistration reset{"AxolotlEvolution", [] {
                                           AxolotlEvolution::ExpChange().Clear();
                                           g_randomColor = 0;
                                       }};

using engine::PlayerPrefs;

} // namespace

// Built on the first call, so a subscriber in another file's static initialisation does not meet
// an unconstructed event.
AxolotlEvolution::ExperienceEvent& AxolotlEvolution::ExpChange() {
    static ExperienceEvent e;
    return e;
}

int& AxolotlEvolution::randomColor() { return g_randomColor; }

int AxolotlEvolution::GetAge() {
    if (!PlayerPrefs::HasKey(dataName)) PlayerPrefs::SetInt(dataName, 0);
    const int age = PlayerPrefs::GetInt(dataName, 0);
    // PetBehaviour casts this result straight to eAxolotlAge, so a number outside the enum must
    // not get out.
    if (age >= static_cast<int>(eAxolotlAge::EGG) && age <= static_cast<int>(eAxolotlAge::ADULT)) return age;
    // A damaged age would show no body and leave every button dead: start over as an egg.
    engine::Log::Warning("Stored age " + std::to_string(age) + " is out of range; the pet starts as an egg");
    PlayerPrefs::SetInt(dataName, 0);
    return 0;
}

void AxolotlEvolution::SetAge(int age) { PlayerPrefs::SetInt(dataName, age); }

float AxolotlEvolution::GetExp() {
    if (!PlayerPrefs::HasKey(expDataName)) PlayerPrefs::SetFloat(expDataName, 0.0f);
    return PlayerPrefs::GetFloat(expDataName, 0.0f);
}

void AxolotlEvolution::SetExp(float value) {
    PlayerPrefs::SetFloat(expDataName, value);
    ExpChange().Invoke(value);
}

void AxolotlEvolution::AddExp(float quantity) {
    if (auto* audio = AudioManager::instance.Get()) {
        audio->PlaySound(engine::Random::Range(0, 2) == 0 ? eSoundClips::expSpawn1 : eSoundClips::expSpawn2);
    }
    // The sum goes through SetExp, so listeners receive the new total, not the quantity: 40 stored
    // plus 2.5 raises 42.5. While canAdd is false the quantity is dropped, not queued, and no
    // event is raised.
    if (ExperienceBehaviour::canAdd) SetExp(GetExp() + quantity);
}

// Ownership is the key's presence; its value is not looked at, so writing 0 would not lock a type
// again.
bool AxolotlEvolution::IsAxolotlUnlocked(int type) { return PlayerPrefs::HasKey(UnlockKeyOf(type)); }

void AxolotlEvolution::SetUnlockedAxolotl(int type) { PlayerPrefs::SetInt(UnlockKeyOf(type), 1); }

void AxolotlEvolution::UnlockSkindID(int type) {
    if (!IsAxolotlUnlocked(type)) SetUnlockedAxolotl(type);
}

int AxolotlEvolution::GetAxolotlIdentifier() {
    const int type = PlayerPrefs::GetInt(currentAxolotlDataName, 0);
    if (IsValidAxolType(type)) return type;
    engine::Log::Warning("Stored axolotl type " + std::to_string(type) + " is out of range; the first type is used");
    PlayerPrefs::SetInt(currentAxolotlDataName, 0);
    return 0;
}

void AxolotlEvolution::SetAxolotlIdentifier(int type) {
    engine::Log::Info("SETTEAR ID");
    PlayerPrefs::SetInt(currentAxolotlDataName, type);
    if (auto* growth = ExperienceBehaviour::instance.Get()) growth->UpdateCurrentSticker();
    // The colour list and the ownership key are separate records: choosing a type leaves
    // IsAxolotlUnlocked unchanged.
    if (!ColorDataController::IsColorUnlocked(type)) ColorDataController::UnlockColor(type);
}

void AxolotlEvolution::SetCurrentUnlocked(int type) {
    // For type 3 not yet owned this stores 3, and isCurrentColorNew turns true. Had
    // SetUnlockedAxolotl(3) run first, it would store -99 and the type would count as already
    // known.
    PlayerPrefs::SetInt(currentUnlockDataName, IsAxolotlUnlocked(type) ? notNewMarker : type);
}

int AxolotlEvolution::GetCurrentColorUnlocked() { return PlayerPrefs::GetInt(currentUnlockDataName, 0); }

bool AxolotlEvolution::isCurrentColorNew() { return GetCurrentColorUnlocked() != notNewMarker; }

int AxolotlEvolution::GetSkinID() {
    if (!PlayerPrefs::HasKey(skinDataName)) PlayerPrefs::SetInt(skinDataName, 0);
    return PlayerPrefs::GetInt(skinDataName, 0);
}

void AxolotlEvolution::SetPreviousSkinID(int id) { PlayerPrefs::SetInt(previousSkinDataName, id); }

int AxolotlEvolution::GetPreviousSkinID() { return PlayerPrefs::GetInt(previousSkinDataName, 0); }

} // namespace game
