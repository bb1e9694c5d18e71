/*
 * Reads and writes worn and unlocked numbers straight from PlayerPrefs, with one key per unlocked
 * number. Both setters go through Wear, which also unlocks what is put on. The only state in
 * memory is the pattern list that GetCollectionPattern extends, and the process reset empties it.
 */
#include "game/Skins/AxolotlSkinPrefs.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Skins/Skinner.h"

namespace game {
namespace {
std::vector<int>& Patterns() {
    static std::vector<int> list;
    return list;
}
engine::ProcessResetRegistration reset{"AxolotlSkinPrefs", [] { Patterns().clear(); }};

// Wearing pattern 3 stores PATTERN_CURRENT = 3 and, if the key is missing, PATTERN_UNLOCKED_3 = 1.
// An unlock key that already exists keeps its value.
void Wear(const std::string& currentKey, const std::string& unlockedKey, int n) {
    engine::PlayerPrefs::SetInt(currentKey, n);
    const std::string key = unlockedKey + std::to_string(n);
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 1);
}
} // namespace

void AxolotlSkinPrefs::SetPatternID(int n) { Wear(patternCurrentKey, patternUnlockedKey, n); }
void AxolotlSkinPrefs::SetGillsID(int n) { Wear(gillCurrentKey, gillUnlockedKey, n); }
int AxolotlSkinPrefs::GetPatternID() { return engine::PlayerPrefs::GetInt(patternCurrentKey, 0); }
int AxolotlSkinPrefs::GetGillsID() { return engine::PlayerPrefs::GetInt(gillCurrentKey, 0); }

bool AxolotlSkinPrefs::isPatternUnlocked(int n) {
    return engine::PlayerPrefs::GetInt(patternUnlockedKey + std::to_string(n), 0) == 1;
}

bool AxolotlSkinPrefs::isGillUnlocked(int n) {
    return engine::PlayerPrefs::GetInt(gillUnlockedKey + std::to_string(n), 0) == 1;
}

std::optional<std::vector<int>> AxolotlSkinPrefs::GetCollectionPattern() {
    Skinner* skinner = Skinner::instance();
    const int count = skinner ? static_cast<int>(skinner->adultPattern.size()) : 0;
    // A pattern counts as locked here when its key is absent, whatever value a present key holds.
    // Without a catalogue the count is 0 and the result is empty, just as when every key is
    // present. The list is kept between calls, and the caller gets a copy.
    for (int n = 0; n < count; ++n) {
        if (!engine::PlayerPrefs::HasKey(patternUnlockedKey + std::to_string(n))) {
            Patterns().push_back(n);
            return Patterns();
        }
    }
    return std::nullopt;
}

} // namespace game
