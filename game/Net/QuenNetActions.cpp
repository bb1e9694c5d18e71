/*
 * Routes a typed text either to a local command or to the online claim of a promo code. Interpret
 * decides by the first character: a ":" text is matched whole, a "_" text is split into a word and
 * a number, and both are looked up among words configured in the settings. Other text, or any
 * non-empty text while commands are not allowed, is posted to the claim address, and NetState
 * announces the outcome. Many commands write or delete PlayerPrefs keys and then call hooks so
 * that the screens follow the store.
 */
#include "game/Net/QuenNetActions.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/WWWForm.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/Settings.h"
#include "framework/Net/HttpRequestCore.h"

#include "game/DailyReward/GemDogManager.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Items/WorldItemsManager.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Net/NetState.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Skins/Skinner.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/EggTypeDraw.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <array>
#include <charconv>

namespace game {
namespace {

bool quietLogged = false;
// Both values are static and outlive a scene; without the reset an old instance would stay
// registered and the once-only log line would stay silent.
engine::ProcessResetRegistration reset{"QuenNetActions", [] {
                                           QuenNetActions::instance = nullptr;
                                           quietLogged = false;
                                       }};

// QA mode is the cheats manager's flag in the store.
constexpr const char* kQaModeKey = "QA_MODE";

// Each name is both the suffix of a setting that holds the typed word and the string RunPlain
// compares with, so a rename has to be made in all three places.
constexpr std::array<const char*, 15> kPlainCommands{
    "GetPet",  "WipesPet",  "GetLootCache", "WipesLootCache", "GetOrna", "WipesOrna",       "GetKinds",   "WipesKinds",
    "GetMeal", "WipesMeal", "GetCap",       "WipesCap",       "Nuking",  "MorePlayOptions", "NextDayGift"};
// The same holds here, with RunWithArgument as the other side.
constexpr std::array<const char*, 8> kArgumentCommands{"Pet", "LootItem", "Orna", "Kind", "Meal", "Cap", "Ovo", "Lvl"};

// The command whose configured word is `word`, or none.
template <std::size_t N>
std::optional<std::string_view> CommandFor(const std::array<const char*, N>& names, std::string_view word) {
    for (const char* name : names) {
        const std::string configured =
            fw::Settings::GetString(std::string(QuenNetActions::kCommandSettingPrefix) + name);
        // An empty configured word matches nothing, so clearing a setting turns its command off.
        // The match is exact, including case. The returned view points at the name in the static
        // array, not at the local string.
        if (!configured.empty() && configured == word) return std::string_view(name);
    }
    return std::nullopt;
}

std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // check is what rejects "12x". "-3" is accepted, "+3" is not, and a number too large for int
    // fails through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The command word of a "_" text (before the first ".") and its argument text.
std::pair<std::string_view, std::string_view> SplitArgument(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {text, {}};
    std::string_view rest = text.substr(dot + 1);
    // "_word.12.7" gives "_word" and "12"; a second dot and what follows it are dropped. The
    // underscore stays in the word, so the configured word must contain it. Without a dot the
    // argument is empty, which ParseDecimal refuses.
    return {text.substr(0, dot), rest.substr(0, rest.find('.'))};
}

// Writes keys for ids 0 to count - 1; a count of 0 touches nothing. The callback runs after each
// key, not once at the end, so 3 ids mean 3 calls.
void SetAll(const std::string& prefix, int count, const std::string& suffix, const std::function<void()>& after = {}) {
    for (int id = 0; id < count; ++id) {
        engine::PlayerPrefs::SetInt(prefix + std::to_string(id) + suffix, 1);
        if (after) after();
    }
}

void DeleteAll(const std::string& prefix, int count, const std::string& suffix,
               const std::function<void()>& after = {}) {
    for (int id = 0; id < count; ++id) {
        engine::PlayerPrefs::DeleteKey(prefix + std::to_string(id) + suffix);
        if (after) after();
    }
}

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

int AxolotlTypeCount() {
    // The loaded catalogue sets the count when there is one; an absent or empty skinner falls back
    // to the enum's count.
    if (auto* skinner = Skinner::instance(); skinner && !skinner->axolotls.empty())
        return static_cast<int>(skinner->axolotls.size());
    return eAxolTypeCount;
}

// Id 7 is stored as "ITEM_0_7" for an item and "HABITAT_ITEM_7_0" for a decoration.
const std::string kItemPrefix = "ITEM_0_";
const std::string kHabitatPrefix = "HABITAT_ITEM_";
const std::string kHabitatSuffix = "_0";

} // namespace

void QuenNetActions::Awake() {
    // The first one awake keeps the slot.
    if (!instance) instance = this;
}

void QuenNetActions::OnDestroy() {
    // Only the registered object clears the slot, so destroying a duplicate leaves the first in
    // place.
    if (instance.Get() == this) instance = nullptr;
}

void QuenNetActions::Update() {
    // GetKey is true while the key is held, so the line is logged every frame until it is
    // released.
    if (engine::Application::debugKeys() && engine::Input::GetKey(engine::KeyCode::I))
        engine::Log::Info("ID " + EnumName(static_cast<eAxolType>(AxolotlEvolution::GetAxolotlIdentifier())));
}

bool QuenNetActions::LocalCommandsEnabled() {
    // Read anew on each call, so a change of the stored flag applies to the next text.
    return engine::Application::debugKeys() || engine::PlayerPrefs::GetInt(kQaModeKey, 0) > 0;
}

bool QuenNetActions::IsCommandText(std::string_view text) {
    if (text.empty()) return false;
    // Looks at the first character alone: true says neither that commands are enabled nor that the
    // word is known.
    return text.front() == ':' || text.front() == '_';
}

void QuenNetActions::CallPromoCode(const std::string& text) { Interpret(text, LocalCommandsEnabled()); }

// Allows commands whatever LocalCommandsEnabled returns; text without a command prefix still goes
// on to the claim.
void QuenNetActions::RunCommand(const std::string& text) { Interpret(text, true); }

void QuenNetActions::Interpret(const std::string& text, bool commandsAllowed) {
    if (text.empty()) return;
    if (commandsAllowed && text.front() == ':') {
        // The whole text is compared, colon included. An unknown ":" text ends here and is not
        // sent as a promo code.
        if (auto name = CommandFor(kPlainCommands, text)) RunPlain(std::string(*name));
        return;
    }
    if (commandsAllowed && text.front() == '_') {
        // Both parts are views into text, which outlives them in this call.
        auto [word, argument] = SplitArgument(text);
        auto name = CommandFor(kArgumentCommands, word);
        if (!name) return;
        auto n = ParseDecimal(argument);
        if (!n) {
            engine::Log::Warning("Promo command " + std::string(word) + ": the argument is not a number");
            return;
        }
        RunWithArgument(std::string(*name), *n);
        return;
    }
    CallPromoCodeRutine(text, {});
}

int QuenNetActions::TreasureCount() const {
    if (auto* world = worldItems.Get()) return static_cast<int>(world->items.size());
    // Without a world manager the count is 0, so the loot cache commands change no key.
    return 0;
}

bool QuenNetActions::RunPlain(const std::string& name) {
    engine::Log::Info("Promo command " + name);
    const int types = AxolotlTypeCount();
    // A missing hook counts as no decorations; the draw and hide hooks still run.
    const int decorations = hooks.decorationCount ? hooks.decorationCount() : 0;
    if (name == "GetPet" || name == "WipesPet") {
        for (int i = 0; i < types; ++i) {
            const std::string key = ColorDataController::AdultColorLockString + EnumName(static_cast<eAxolType>(i));
            if (name == "GetPet")
                engine::PlayerPrefs::SetInt(key, 1);
            else
                engine::PlayerPrefs::DeleteKey(key);
        }
    } else if (name == "GetLootCache") {
        SetAll(kItemPrefix, TreasureCount(), "");
    } else if (name == "WipesLootCache") {
        DeleteAll(kItemPrefix, TreasureCount(), "");
    } else if (name == "GetOrna") {
        SetAll(kHabitatPrefix, decorations, kHabitatSuffix);
        Run(hooks.drawDecorations);
    } else if (name == "WipesOrna") {
        DeleteAll(kHabitatPrefix, decorations, kHabitatSuffix);
        Run(hooks.hideDecorations);
    } else if (name == "GetKinds") {
        SetAll(EggsGroupDataManager::EggsGroupKey, EggsGroupDataManager::TotalGroups, "", hooks.redrawEggMarket);
    } else if (name == "WipesKinds") {
        DeleteAll(EggsGroupDataManager::EggsGroupKey, EggsGroupDataManager::TotalGroups, "", hooks.redrawEggMarket);
    } else if (name == "GetMeal") {
        SetAll(FoodDataManager::FoodKey, FoodDataManager::TotalFoods, "", hooks.redrawFoodMarket);
    } else if (name == "WipesMeal") {
        // Runs after each deleted key: the market is redrawn from the store first, then the food
        // is unequipped.
        DeleteAll(FoodDataManager::FoodKey, FoodDataManager::TotalFoods, "", [this] {
            Run(hooks.redrawFoodMarket);
            Run(hooks.unequipFood);
        });
    } else if (name == "GetCap") {
        SetAll(HatsDataManager::HatKey, HatsDataManager::TotalHats, "", hooks.redrawHatMarket);
    } else if (name == "WipesCap") {
        DeleteAll(HatsDataManager::HatKey, HatsDataManager::TotalHats, "", [this] {
            Run(hooks.redrawHatMarket);
            Run(hooks.unequipHat);
        });
    } else if (name == "Nuking") {
        // This removes the QA_MODE flag as well, so unless debug keys are on, a command text
        // entered afterwards through CallPromoCode is treated as a promo code.
        engine::PlayerPrefs::DeleteAll();
    } else if (name == "MorePlayOptions") {
        if (auto* canvas = canvasManager.Get()) canvas->EnableExtraActivities();
    } else if (name == "NextDayGift") {
        if (auto* gift = GemDogManager::instance.Get()) gift->CheatDailyReward();
    } else {
        // False means the name is not in the chain. True means it was recognised, even if the
        // canvas or gift manager was absent and nothing happened.
        return false;
    }
    return true;
}

bool QuenNetActions::RunWithArgument(const std::string& name, int n) {
    engine::Log::Info("Promo command " + name + " " + std::to_string(n));
    const std::string id = std::to_string(n);
    if (name == "Pet") {
        engine::PlayerPrefs::SetInt(ColorDataController::AdultColorLockString + EnumName(static_cast<eAxolType>(n)), 1);
    } else if (name == "LootItem") {
        engine::PlayerPrefs::SetInt(kItemPrefix + id, 1);
    } else if (name == "Orna") {
        engine::PlayerPrefs::SetInt(kHabitatPrefix + id + kHabitatSuffix, 1);
        Run(hooks.drawDecorations);
    } else if (name == "Kind") {
        engine::PlayerPrefs::SetInt(EggsGroupDataManager::EggsGroupKey + id, 1);
        Run(hooks.redrawEggMarket);
    } else if (name == "Meal") {
        engine::PlayerPrefs::SetInt(FoodDataManager::FoodKey + id, 1);
        Run(hooks.redrawFoodMarket);
    } else if (name == "Cap") {
        engine::PlayerPrefs::SetInt(HatsDataManager::HatKey + id, 1);
        Run(hooks.redrawHatMarket);
    } else if (name == "Ovo") {
        RestartAsEgg(n);
    } else if (name == "Lvl") {
        AxolotlEvolution::AddExp(static_cast<float>(n));
    } else {
        return false;
    }
    return true;
}

void QuenNetActions::RestartAsEgg(int type) {
    // The stored type indexes the catalogue on the next start: only a real type is stored.
    if (!IsValidAxolType(type)) {
        engine::Log::Warning("Promo command: " + std::to_string(type) + " is no axolotl type");
        return;
    }
    // The store is rewritten before the hook and the screens below run, so whatever they read is
    // already the new egg's state.
    engine::PlayerPrefs::SetInt(EggTypeDraw::forcedNewRaceKey, 1);
    engine::PlayerPrefs::DeleteKey(AxolotlEvolution::expDataName);
    engine::PlayerPrefs::DeleteKey(AxolotlEvolution::dataName);
    engine::PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, type);
    Run(hooks.resetEgg);
    // 100 percent moves the love and hunger start dates to now: a full need with the 300 s grace
    // period ahead.
    LoveTimer::SetValuePerPercentageOf(100);
    HungerTimer::SetValuePerPercentageOf(100);
    CleanTimer::SetValuePerPercentageOf(100);
    // Each scene object is optional; the stored restart stands even when none of them is present.
    if (auto* canvas = canvasManager.Get()) canvas->CloseBook(false);
    if (auto* release = releaseEvent.Get(); release && release->eggGacha) release->eggGacha->SetActive(true);
    if (auto* growth = ExperienceBehaviour::instance.Get()) growth->UpdateCurrentSticker();
}

void QuenNetActions::CallPromoCodeRutine(const std::string& text, std::string uuid) {
    // The code is sent in its normalised form, so spaces and letter case in the typed text make no
    // difference.
    const std::string key = NetState::SlugKey(text);
    const std::string url = NetState::URL();
    if (url.empty()) {
        // Logged once until a process reset, while the failure event below goes out on each
        // attempt so that listeners always get an answer.
        if (!quietLogged) engine::Log::Info("Promo codes: no claim address is set (rewardsUrl); codes are not claimed");
        quietLogged = true;
        NetState::FailedPromoEvent.Invoke("no claim address");
        return;
    }
    fw::HttpRequestCore* http = gameObject()->GetComponent<fw::HttpRequestCore>();
    // A sender on this object takes precedence over the shared one.
    if (http == nullptr) http = fw::HttpRequestCore::Instance();
    if (http == nullptr) {
        NetState::FailedCall("no HTTP sender in the scene");
        return;
    }
    // Interpret passes no uuid, so its claims get a random number here; a caller that supplies one
    // keeps it.
    if (uuid.empty()) uuid = std::to_string(engine::Random::Range(kMinUuid, kMaxUuid));
    engine::WWWForm form;
    form.AddField("uuid", uuid);
    form.AddField("reward", key);
    // The callback captures nothing, so it does not depend on this object still existing when the
    // reply arrives.
    http->HTTPPOST(url, form, [](const fw::WebRequest& request) {
        // A transport error is checked first, because the status code only matters once a reply
        // came. Codes from 400 up are failures, for example "HTTP 404"; anything lower goes on to
        // be parsed as a reward.
        if (request.error) {
            NetState::FailedCall(*request.error);
        } else if (request.responseCode >= 400) {
            NetState::FailedCall("HTTP " + std::to_string(request.responseCode));
        } else {
            NetState::SuccesfullCall(request.text);
        }
    });
}

} // namespace game
