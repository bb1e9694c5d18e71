/*
 * Answers which axolotl types belong to a race, which are unlocked or owned, and picks random ones
 * from them. The unlocked list is read from the stored keys once, then kept in memory and extended
 * by UnlockColor, so both must go through the same list. Ownership and the adult unlock are read
 * from the store at each call, under key prefixes of their own. Emoji sprites go through a cache,
 * while a single egg sprite is held at a time.
 */
#include "game/Types/ColorDataController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/SpriteCache.h"

#include <algorithm>

namespace game {
namespace {

// Empty means not read yet; UnlockedColors fills it. A function's static exists from its first
// use, whatever the order in which global objects are set up.
std::vector<eAxolType>& List() {
    static std::vector<eAxolType> list;
    return list;
}

SpriteCache& Emojis() {
    static SpriteCache sprites{eAxolTypeCount, [](int type) { return ColorDataController::EmojiPath(type); }};
    return sprites;
}

std::shared_ptr<engine::Sprite>& Egg() {
    static std::shared_ptr<engine::Sprite> egg;
    return egg;
}

// Clearing the list makes the next UnlockedColors call read the stored keys again.
engine::ProcessResetRegistration reset{"ColorDataController", [] {
                                           List().clear();
                                           Emojis().Clear();
                                           Egg().reset();
                                       }};

std::vector<eAxolType> Types(std::initializer_list<int> values) {
    std::vector<eAxolType> types;
    for (int v : values) types.push_back(static_cast<eAxolType>(v));
    return types;
}

// The list must not be empty, and Range must leave out its upper bound: for three items the index
// is 0, 1 or 2.
template <typename T>
const T& PickUniform(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

} // namespace

// Indexed by race number. Each type from 0 to 50 stands in exactly one row: nine under Simple and
// three in each of the other fourteen.
const std::array<std::vector<eAxolType>, eRacesCount>& ColorDataController::racesPairs() {
    static const std::array<std::vector<eAxolType>, eRacesCount> pairs{
        Types({2, 6, 11, 15, 19, 23, 27, 31, 34}), // Simple
        Types({12, 16, 20}),                       // Clown
        Types({0, 8, 24}),                         // Draco
        Types({4, 17, 21}),                        // Dessert
        Types({13, 25, 32}),                       // Fruit
        Types({22, 26, 28}),                       // Gem
        Types({5, 9, 29}),                         // Lagoon
        Types({1, 14, 30}),                        // Marine
        Types({10, 18, 33}),                       // Plant
        Types({35, 7, 3}),                         // Zappy
        Types({36, 37, 38}),                       // Toon
        Types({39, 40, 41}),                       // Toxic
        Types({42, 43, 44}),                       // Abismal
        Types({45, 46, 47}),                       // Royal
        Types({50, 49, 48}),                       // Moth
    };
    return pairs;
}

const std::vector<eAxolType>& ColorDataController::TypesOfRace(eRaces race) {
    const int r = static_cast<int>(race);
    // An unknown race falls back to the first row, so callers always get a list they can pick
    // from.
    if (!IsValidRace(r)) {
        engine::Log::Warning("No race " + std::to_string(r) + "; using Simple");
        return racesPairs()[0];
    }
    return racesPairs()[static_cast<std::size_t>(r)];
}

const std::vector<eAxolType>& ColorDataController::UnlockedColors() {
    auto& list = List();
    if (list.empty()) {
        for (int i = 0; i < eAxolTypeCount; ++i) {
            const auto t = static_cast<eAxolType>(i);
            // Type 0 needs no key. The list is therefore never empty once built, which the random
            // pick relies on.
            if (i == 0 || engine::PlayerPrefs::HasKey(ColorLockString + EnumName(t))) list.push_back(t);
        }
    }
    // This is the live list, not a copy: UnlockColor appends to it, so don't keep iterators across
    // that call.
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
    // The check also builds the list. Appending to an unread, empty list would make UnlockedColors
    // take it for complete and skip the stored keys.
    if (IsColorUnlocked(type)) return;
    if (!IsValidAxolType(type)) return; // no such colour to list
    engine::PlayerPrefs::SetInt(AdultColorLockString + EnumName(static_cast<eAxolType>(type)), 1);
    List().push_back(static_cast<eAxolType>(type));
}

void ColorDataController::UnlockAdultColor(int type) {
    const std::string key = AdultColorLockString + EnumName(static_cast<eAxolType>(type));
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 1);
}

bool ColorDataController::IsOwned(eAxolType type) {
    return engine::PlayerPrefs::HasKey(OwnedTypeString + EnumName(type));
}

// Draws the race first, then a type within it, so a given type has a 1 in 9 chance once Simple is
// drawn and 1 in 3 for another race.
eAxolType ColorDataController::GetRandomUnlockedOrderedId() {
    const eRaces race = EggsGroupDataManager::GetRandomUnlockedRace();
    return PickUniform(TypesOfRace(race));
}

// Locked here means not owned: it gathers the types without an owned key, but only from races
// already unlocked, in race order.
std::vector<eAxolType> ColorDataController::GetLockedAxolotls() {
    std::vector<eAxolType> locked;
    const auto races = EggsGroupDataManager::GetUnlockedRaces();
    for (std::size_t i = 0; i < races.size(); ++i) {
        engine::Log::Info(EnumName(races[i]) + " __  CHECK __ " + std::to_string(i));
        for (eAxolType type : TypesOfRace(races[i])) {
            if (!IsOwned(type)) locked.push_back(type);
        }
    }
    return locked;
}

eAxolType ColorDataController::GetRandomUnlockedId() { return PickUniform(UnlockedColors()); }

// Draws without repeats by removing each pick from a copy of the unlocked list. It may return
// fewer than asked: with 3 unlocked, a count of 5 gives all 3 in random order, and zero or less
// gives none.
std::vector<eAxolType> ColorDataController::GetUniqueRandomColors(int count) {
    std::vector<eAxolType> left = UnlockedColors();
    std::vector<eAxolType> picked;
    while (static_cast<int>(picked.size()) < count && !left.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(left.size()));
        picked.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(left.begin() + i);
    }
    return picked;
}

std::string ColorDataController::EmojiPath(int type) {
    return "Emojis/Sprites/Emoji_" + EnumName(static_cast<eAxolType>(type));
}

std::string ColorDataController::EggPath(int type) {
    return "Emojis/Eggs/Egg_" + EnumName(static_cast<eAxolType>(type));
}

std::shared_ptr<engine::Sprite> ColorDataController::GetSprite(int type) { return Emojis().Get(type); }

std::shared_ptr<engine::Sprite> ColorDataController::GetEggSprite(int type) {
    // Lets go of the previous egg before anything else, so an invalid type leaves none held.
    // Asking for the same type again loads it again.
    Egg().reset();
    if (!IsValidAxolType(type)) {
        engine::Log::Warning("No egg sprite for type " + std::to_string(type));
        return nullptr;
    }
    Egg() = engine::Resources::Load<engine::Sprite>(EggPath(type));
    return Egg();
}

} // namespace game
