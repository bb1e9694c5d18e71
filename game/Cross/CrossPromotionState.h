#pragma once
// The studio's game catalogue as the widgets read it: the last downloaded catalogue text and its
// download time in the preference store, the list in memory, and the events of a download. The
// catalogue is fresh for one day after the download on the device's clock, then reads as none
// until the next downloader fetches it again. Its address is the setting "studioGamesUrl".
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include "game/Cross/QuenGame.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class CrossPromotionState {
public:
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr const char* LAST_UPDATED_KEY = "QUEN_CROSS_PROMOTION_LAST_UPDATED";
    static constexpr const char* JSON_STRING_KEY = "QUEN_CROSS_PROMOTION_JSON_STRING";
    // How long a download stays fresh, in days.
    static constexpr double kFreshDays = 1.0;

    static inline engine::Event<const std::vector<QuenGame>&> SuccessGamesEvent;
    static inline engine::Event<const std::string&> FailedGameEvent;

    // The catalogue's address; empty when none is set.
    static std::string URL();

    // The fresh catalogue, or none (nothing downloaded, or more than a day old).
    static std::optional<std::vector<QuenGame>> games();
    static void SetGames(std::vector<QuenGame> list);

    static std::optional<engine::DateTime> lastUpdated();
    static void SetLastUpdated(engine::DateTime when);

    // A download's reply text: kept and announced when it holds a catalogue.
    static void SuccesfullCall(const std::string& text);
    static void FailedCall(const std::string& error);
};

// The engine's analytics event of a cross-promotion widget, with "Game Name" when given.
void SendCrossPromotionEvent(const std::string& event, const std::string* gameName = nullptr);

} // namespace game
