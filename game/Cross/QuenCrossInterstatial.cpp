/*
 * Runs a timed sequence that picks a game, starts its picture download and then polls until there
 * is a picture to show. The download callback and the sequence meet in hasBeenLoaded, which
 * ShowPicture sets and the polling loop reads; cancelLoad, set by a scene load, ends the polling.
 * When the download gives no sprite, the picture and link kept from an earlier download take its
 * place.
 */
#include "game/Cross/QuenCrossInterstatial.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/net/Base64.h"
#include "engine/net/ImageCodec.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "game/Cross/CrossPicture.h"
#include "game/Cross/CrossPromotionState.h"
#include "game/UI/GoToWeb.h"

namespace game {
namespace {

using engine::PlayerPrefs;

std::vector<std::size_t> IndicesWith(const std::vector<QuenGame>& games, int minimum, const std::string& self) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < games.size(); ++i)
        if (games[i].cross_promotion >= minimum && games[i].name != self) out.push_back(i);
    return out;
}

} // namespace

std::optional<std::size_t> QuenCrossInterstatial::ChooseGame(const std::vector<QuenGame>& games,
                                                             const std::string& self) {
    // A uniform draw among the preferred other games, else among the eligible other games: what
    // redrawing every draw of this game comes to, without ever promoting this game itself.
    std::vector<std::size_t> from = IndicesWith(games, 2, self);
    // With cross_promotion values 1, 2, 0 and 2, the last being this game, the first pass leaves
    // only index 1. Were that 2 a 1, the first pass would find none and this one would draw from
    // indices 0 and 1. A value of 0 is never eligible.
    if (from.empty()) from = IndicesWith(games, 1, self);
    // Keeps the draw below from indexing an empty list.
    if (from.empty()) return std::nullopt;
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

void QuenCrossInterstatial::Start() { StartCoroutine(Sequence()); }

// Ends the scene subscription, whose listener holds a plain pointer to this object.
void QuenCrossInterstatial::OnDisable() { sceneLoadedSub_.Reset(); }

bool QuenCrossInterstatial::TutorialDone() const {
    return tutorialKey == kSkipTutorialKey || PlayerPrefs::GetInt(tutorialKey, 0) != 0;
}

engine::Routine QuenCrossInterstatial::Sequence() {
    if (gameName.empty()) engine::Log::Error("QuenCrossInterstatial: set this game's name in the catalogue (gameName)");
    if (tutorialKey.empty()) engine::Log::Error("QuenCrossInterstatial: the tutorial key is missing");
    // Taken before the first wait, so a catalogue that arrives during the wait is not used by this
    // run.
    const auto games = CrossPromotionState::games();
    co_await engine::WaitForSeconds(kFirstWait);
    if (games) {
        if (auto chosen = ChooseGame(*games, gameName)) {
            _game = (*games)[*chosen];
            Redraw();
        }
    }
    // Subscribed only after the first wait, so scene loads before this point do not cancel the
    // promotion.
    sceneLoadedSub_ = engine::SceneManager::sceneLoaded.Subscribe(
        [this](engine::Scene*, engine::LoadSceneMode) { cancelLoad = true; });
    // The download has already begun here, so a player still in the tutorial sees nothing now, but
    // the picture can be kept for a later fallback.
    if (!TutorialDone()) co_return;
    co_await engine::WaitForSeconds(loadingTimeLogo);
    // Makes 52 checks, 0.2 seconds apart, so the last comes about 10.2 seconds after the logo's
    // wait. With the default times that is 1 + 2.1 + 10.2 = 13.3 seconds after the start; a
    // picture that arrives later is not shown by this run.
    for (int check = 0; check <= kFurtherChecks; ++check) {
        if (cancelLoad) co_return;
        if (hasBeenLoaded) {
            if (auto* ui = uiGO.Get()) ui->SetActive(true);
            SendCrossPromotionEvent("Cross Promo Show", _game ? &_game->name : nullptr);
            co_return;
        }
        co_await engine::WaitForSeconds(kCheckEvery);
    }
}

void QuenCrossInterstatial::Redraw() {
    if (!_game) return;
    auto* link = webPageBtn.Get();
    // A kept picture must keep its own stored link, so the chosen game's link is not set and
    // nothing is downloaded.
    if (usingMemory) {
        if (link) link->SetWebLink(PlayerPrefs::GetString(kWebLinkKey, ""));
        return;
    }
    // Set before the picture arrives; if the download fails, UseKeptPicture replaces it with the
    // kept link.
    if (link) link->SetWebLink(_game->StoreLink());
    DownloadPicture(_game->intersitial);
}

void QuenCrossInterstatial::DownloadPicture(const std::string& url) {
    // Must come before Load: a packaged sprite is delivered inside that call, and clearing the
    // flag afterwards would hide it from the polling loop.
    hasBeenLoaded = false;
    engine::Handle<QuenCrossInterstatial> self = this;
    CrossPicture::Load(
        url,
        [self](std::shared_ptr<engine::Sprite> sprite) {
            auto* me = self.Get();
            if (!me) return;
            if (!sprite) {
                engine::Log::Info("No internet conection or couldn't download the image");
                me->UseKeptPicture();
                return;
            }
            me->usingMemory = false;
            me->ShowPicture(sprite);
            // The kept picture and its link are written together, so a fallback opens the
            // page of the game it shows.
            const auto png = engine::ImageCodec::EncodePng(sprite->pixels());
            // A picture over the limit is still shown, but the earlier kept picture and its link
            // stay in the store as a pair.
            if (!png.empty() && png.size() <= kMaxKeptPngBytes && me->_game) {
                PlayerPrefs::SetString(kImageKey, engine::Base64::Encode(png));
                PlayerPrefs::SetString(kWebLinkKey, me->_game->StoreLink());
            }
        },
        alive_);
}

void QuenCrossInterstatial::ShowPicture(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = background.Get()) image->sprite = std::move(sprite);
    // Set even when there is no background image, since the polling loop waits only for this flag.
    hasBeenLoaded = true;
}

void QuenCrossInterstatial::UseKeptPicture() {
    // With nothing kept, hasBeenLoaded stays false and the polling runs out without showing
    // anything.
    if (!PlayerPrefs::HasKey(kImageKey)) return;
    const auto bytes = engine::Base64::Decode(PlayerPrefs::GetString(kImageKey, ""));
    // Text that is not Base64 and bytes that are not an image both end as no pixels and are
    // handled alike below.
    auto pixels = bytes ? engine::ImageCodec::DecodeImage(*bytes) : std::nullopt;
    if (!pixels) {
        // A kept picture that no longer reads is dropped, not shown.
        PlayerPrefs::DeleteKey(kImageKey);
        return;
    }
    usingMemory = true;
    ShowPicture(engine::Sprite::Create("CrossPromotionKept", std::move(*pixels)));
    // Replaces the link of the chosen game that Redraw set, so a click opens the page that belongs
    // to the kept picture.
    if (auto* link = webPageBtn.Get()) link->SetWebLink(PlayerPrefs::GetString(kWebLinkKey, ""));
}

void QuenCrossInterstatial::ClickPromo() {
    if (_game) SendCrossPromotionEvent("Cross Promo Click", &_game->name);
}

void QuenCrossInterstatial::ClickBanner(const std::string& name) {
    SendCrossPromotionEvent("Cross Promo Click", &name);
}

} // namespace game
