/*
 * Chooses up to three different games and puts a picture and a store link on each banner. Draw
 * runs when the strip is enabled with a fresh catalogue and again after each announced download,
 * so the random banners can change between runs. ChooseGames only works out indices; SetBanner
 * does the visible work and starts the downloads.
 */
#include "game/Cross/QuenCrossPromo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/UrlScheme.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "game/Cross/CrossPicture.h"
#include "game/Cross/CrossPromotionState.h"
#include "game/UI/GoToWeb.h"

#include <algorithm>

namespace game {
namespace {

int DrawFrom(const std::vector<int>& from) {
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

} // namespace

std::array<int, QuenCrossPromo::kBanners> QuenCrossPromo::ChooseGames(const std::vector<QuenGame>& games,
                                                                      const std::string& self) {
    std::array<int, kBanners> chosen{-1, -1, -1};
    const int n = static_cast<int>(games.size());
    if (n == 0) return chosen;
    // Indices 1 to n - 1 that are not this game.
    std::vector<int> others;
    // Index 0 is left out because it is the first choice for banner 0 and is tested by itself
    // below.
    for (int i = 1; i < n; ++i)
        if (games[static_cast<std::size_t>(i)].name != self) others.push_back(i);
    if (games[0].name != self)
        chosen[0] = 0;
    else if (!others.empty())
        chosen[0] = DrawFrom(others);
    // Drawing from what is left is the same as redrawing every repeat, and ends however few
    // games there are.
    std::erase(others, chosen[0]);
    // Stops when the games run out. With two games of which the first is this one, banner 0 gets
    // index 1 and the result is 1, -1, -1; with four, a draw of 2 for banner 0 leaves 1 and 3 for
    // the other two.
    for (std::size_t b = 1; b < kBanners && !others.empty(); ++b) {
        chosen[b] = DrawFrom(others);
        std::erase(others, chosen[b]);
    }
    return chosen;
}

void QuenCrossPromo::Awake() {
    gamesSub_ =
        CrossPromotionState::SuccessGamesEvent.Subscribe([this](const std::vector<QuenGame>& games) { Draw(games); });
}

void QuenCrossPromo::OnEnable() {
    if (gameName.empty()) engine::Log::Error("QuenCrossPromo: set this game's name in the catalogue (gameName)");
    if (auto games = CrossPromotionState::games()) Draw(*games);
}

void QuenCrossPromo::Draw(const std::vector<QuenGame>& games) {
    const auto chosen = ChooseGames(games, gameName);
    // A banner with -1 is not touched, so it keeps its earlier picture, link and name.
    for (std::size_t i = 0; i < kBanners; ++i)
        if (chosen[i] >= 0) SetBanner(i, games[static_cast<std::size_t>(chosen[i])]);
}

void QuenCrossPromo::SetBanner(std::size_t i, const QuenGame& game) {
    // Kept for ClickBannerPromo, which gets only the banner's number.
    gameNames[i] = game.name;
    auto* banner = banners[i].Get();
    if (!banner) return;
    if (auto* link = banner->GetComponent<GoToWeb>()) link->SetWebLink(game.StoreLink());
    engine::Log::Info("Banner picture " + engine::UrlSchemeForLog(game.crossPromo));
    // Replacing the token frees the old one, which was the owner of this banner's earlier
    // download. That download's callback then no longer runs, so a slow old picture cannot cover
    // the newer game's. It must be replaced before Load takes it as the owner.
    pending_[i] = std::make_shared<int>(0);
    engine::Handle<engine::Image> image(banner->GetComponent<engine::Image>());
    CrossPicture::Load(
        game.crossPromo,
        [image](std::shared_ptr<engine::Sprite> sprite) {
            auto* target = image.Get();
            // A failed download leaves the image as it was, and one that starts disabled stays
            // hidden until a sprite arrives.
            if (!target || !sprite) return;
            target->sprite = std::move(sprite);
            target->SetEnabled(true);
        },
        pending_[i]);
}

void QuenCrossPromo::ClickBannerPromo(int i) {
    // Accepts 0 to 2; another number would index past the names.
    if (i < 0 || i >= static_cast<int>(kBanners)) return;
    SendCrossPromotionEvent("Banner Promo Click", &gameNames[static_cast<std::size_t>(i)]);
}

} // namespace game
