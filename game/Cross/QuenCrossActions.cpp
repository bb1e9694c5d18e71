/*
 * Fetches the catalogue when asked to at start and none is fresh, and hands the reply or the error
 * to CrossPromotionState, which informs the widgets. The reply handler captures nothing from this
 * object, so it can still run after the downloader is destroyed.
 */
#include "game/Cross/QuenCrossActions.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/net/HttpClient.h"

#include "game/Cross/CrossPromotionState.h"

namespace game {
namespace {

bool quietLogged = false;
engine::ProcessResetRegistration reset{"QuenCrossActions", [] {
                                           QuenCrossActions::instance = nullptr;
                                           quietLogged = false;
                                       }};

} // namespace

// A download lands in the catalogue's static state, so the downloader may go with its scene;
// the next scene's downloader then becomes the instance.
void QuenCrossActions::Awake() {
    if (!instance) instance = this;
}

void QuenCrossActions::Start() {
    // An empty but fresh catalogue counts as present, so it is not fetched again until it ages.
    if (downloadOnEnable && !CrossPromotionState::games()) GetGames();
}

void QuenCrossActions::OnDestroy() {
    // A later downloader that was never the instance must not clear the first one's handle when it
    // goes.
    if (instance.Get() == this) instance = nullptr;
}

void QuenCrossActions::GetGames() {
    const std::string url = CrossPromotionState::URL();
    if (url.empty()) {
        if (!quietLogged)
            engine::Log::Info(
                "Studio games: no catalogue address is set (studioGamesUrl); the catalogue is not fetched");
        quietLogged = true;
        return;
    }
    engine::HttpClient::Send(engine::HttpRequest::Get(url), [](const engine::HttpResponse& response) {
        // A status of 400 or more counts as a failure as well, so the body of an error page is not
        // parsed as a catalogue.
        if (!response.ok())
            CrossPromotionState::FailedCall(response.errorText.empty() ? "no reply" : response.errorText);
        else if (response.status >= 400)
            CrossPromotionState::FailedCall("HTTP " + std::to_string(response.status));
        else
            CrossPromotionState::SuccesfullCall(response.body);
    });
}

void QuenCrossActions::ShowCrossPromo() {
    if (auto* banners = crossPromoBanners.Get()) banners->SetActive(true);
    SendCrossPromotionEvent("Banner Promo Show");
}

} // namespace game
