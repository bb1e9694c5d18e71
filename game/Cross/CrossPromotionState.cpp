/*
 * Keeps the downloaded catalogue in two places, the preference store and static memory, and
 * decides whether it is still fresh. A reply enters through SuccesfullCall, which parses it,
 * stores text and time, fills the memory and then announces the list; failures go out through
 * FailedCall and leave the stored copy alone. Readers call games(), which tests the age first and
 * parses the stored text only when the memory is empty.
 */
#include "game/Cross/CrossPromotionState.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/Settings.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Filled from the store on first use, or by SetLastUpdated.
std::optional<engine::DateTime> lasUpdated;
std::vector<QuenGame> gamesInMemory;

// Clears the statics and drops the event listeners; the copy in the preference store stays.
engine::ProcessResetRegistration reset{"CrossPromotionState", [] {
                                           lasUpdated.reset();
                                           gamesInMemory.clear();
                                           CrossPromotionState::SuccessGamesEvent.Clear();
                                           CrossPromotionState::FailedGameEvent.Clear();
                                       }};

engine::DateTime DeviceNow() { return engine::platform::Platform::deviceClock()->Now(); }

// A stored copy that no longer reads is dropped, so the next downloader fetches a new one.
void DropStored() {
    engine::Log::Warning("The stored game catalogue does not read; it is dropped");
    PlayerPrefs::DeleteKey(CrossPromotionState::JSON_STRING_KEY);
    PlayerPrefs::DeleteKey(CrossPromotionState::LAST_UPDATED_KEY);
    // Without this lastUpdated() would go on returning the remembered time, and games() would then
    // report a fresh but empty catalogue, so no downloader would fetch a new one.
    lasUpdated.reset();
}

} // namespace

std::string CrossPromotionState::URL() { return fw::Settings::GetString(fw::Settings::kStudioGamesUrl); }

std::optional<engine::DateTime> CrossPromotionState::lastUpdated() {
    // A stored time that does not parse reads as none, which makes the catalogue read as none too.
    if (!lasUpdated && PlayerPrefs::HasKey(LAST_UPDATED_KEY)) {
        engine::DateTime parsed;
        if (engine::DateTime::TryParseExact(PlayerPrefs::GetString(LAST_UPDATED_KEY, ""), DATE_FORMAT, parsed))
            lasUpdated = parsed;
    }
    return lasUpdated;
}

void CrossPromotionState::SetLastUpdated(engine::DateTime when) {
    const std::string text = when.ToString(DATE_FORMAT);
    // Kept as stored, to the minute, so memory and store agree.
    engine::DateTime stored;
    // A download at 10:30:45 is remembered as 10:30, the same value a later run reads back from
    // the store.
    lasUpdated = engine::DateTime::TryParseExact(text, DATE_FORMAT, stored) ? stored : when;
    PlayerPrefs::SetString(LAST_UPDATED_KEY, text);
    engine::Log::Info("Last updated: " + text);
}

std::optional<std::vector<QuenGame>> CrossPromotionState::games() {
    const auto updated = lastUpdated();
    engine::Log::Info("Json: " + std::to_string(PlayerPrefs::GetString(JSON_STRING_KEY, "").size()) +
                      " characters, last updated " + (updated ? updated->ToString(DATE_FORMAT) : std::string("never")));
    if (!updated) return std::nullopt;
    const double days = (DeviceNow() - *updated).TotalDays();
    // Exactly one day still counts as fresh: a catalogue stamped 10:30 is returned at 10:30 the
    // next day and reads as none after that.
    if (days > kFreshDays) return std::nullopt;
    // An empty list also stands for "not read yet", so a catalogue with no games is parsed again
    // on each call and comes back as an empty list, not as none.
    if (gamesInMemory.empty() && PlayerPrefs::HasKey(JSON_STRING_KEY)) {
        auto parsed = QuenGames::Parse(PlayerPrefs::GetString(JSON_STRING_KEY, ""));
        if (!parsed || !parsed->games) {
            DropStored();
            return std::nullopt;
        }
        gamesInMemory = std::move(*parsed->games);
    }
    return gamesInMemory;
}

// Leaves the download time alone, so games() returns this list only while that time is fresh.
void CrossPromotionState::SetGames(std::vector<QuenGame> list) { gamesInMemory = std::move(list); }

void CrossPromotionState::SuccesfullCall(const std::string& text) {
    engine::Log::Info("WWW Succes: " + std::to_string(text.size()) + " bytes");
    auto parsed = QuenGames::Parse(text);
    if (!parsed || !parsed->games) {
        // Only a catalogue is kept: anything else would be dropped on its next read anyway.
        FailedCall("the reply is not a game catalogue");
        return;
    }
    // Text, time and memory are all set before the event, so a listener that calls games() already
    // sees the new catalogue.
    PlayerPrefs::SetString(JSON_STRING_KEY, text);
    SetLastUpdated(DeviceNow());
    gamesInMemory = std::move(*parsed->games);
    // This is a copy, so a listener that replaces the list in memory does not disturb what the
    // other listeners are reading.
    auto fresh = games();
    if (fresh) SuccessGamesEvent.Invoke(*fresh);
}

void CrossPromotionState::FailedCall(const std::string& error) {
    engine::Log::Warning("WWW Error: " + error);
    FailedGameEvent.Invoke(error);
}

void SendCrossPromotionEvent(const std::string& event, const std::string* gameName) {
    auto analytics = engine::platform::Platform::analytics();
    if (!analytics) return;
    // The values stay null, not an empty object, when no name is given.
    engine::Json values = nullptr;
    if (gameName) values = engine::Json{{"Game Name", *gameName}};
    analytics->CustomEvent(event, values);
}

} // namespace game
