/*
 * Builds the colour list by probing the preference store for each type, then answers lookups by
 * searching that list in memory. Adult marks are not cached: each check goes to the store.
 */
#include "game/Pet/ColorDataController.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace game {
namespace {

std::vector<eAxolType>& List() {
    static std::vector<eAxolType> list;
    return list;
}

engine::ProcessResetRegistration reset{"ColorDataController", [] { List().clear(); }};

} // namespace

const std::vector<eAxolType>& ColorDataController::UnlockedColors() {
    auto& list = List();
    // Type 0 is pushed without a key, so a filled list is never empty and emptiness can mean "not
    // loaded yet". Clearing the list in the reset forces a fresh read.
    if (list.empty()) {
        for (int i = 0; i < eAxolTypeCount; ++i) {
            const auto t = static_cast<eAxolType>(i);
            if (i == 0 || engine::PlayerPrefs::HasKey(ColorLockString + EnumName(t))) list.push_back(t);
        }
    }
    return list;
}

bool ColorDataController::IsColorUnlocked(int type) {
    const auto& list = UnlockedColors();
    return std::find(list.begin(), list.end(), static_cast<eAxolType>(type)) != list.end();
}

bool ColorDataController::IsAdultColorUnlocked(int type) {
    return engine::PlayerPrefs::HasKey(AdultColorLockString + EnumName(static_cast<eAxolType>(type)));
}

void ColorDataController::UnlockColor(int type) {
    // This check also fills the list. Pushing onto an unfilled one would make it non-empty and
    // stop the store from being read.
    if (IsColorUnlocked(type)) return;
    if (!IsValidAxolType(type)) return; // no such colour to list
    engine::PlayerPrefs::SetInt(AdultColorLockString + EnumName(static_cast<eAxolType>(type)), 1);
    List().push_back(static_cast<eAxolType>(type));
}

void ColorDataController::UnlockAdultColor(int type) {
    const std::string key = AdultColorLockString + EnumName(static_cast<eAxolType>(type));
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 1);
}

} // namespace game
