#pragma once
// The strip of three promotion banners. Banner 0 shows the catalogue's first game (another one
// when that is this game); banners 1 and 2 show two other games drawn at random, never this
// game nor one already on the strip. Each banner's link opens its game's store page.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Cross/QuenGame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class QuenCrossPromo : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kBanners = 3;

    // Each holds an image and a GoToWeb.
    std::array<engine::Handle<engine::GameObject>, kBanners> banners;
    // This game's name in the catalogue.
    std::string gameName;
    std::array<std::string, kBanners> gameNames;

    void Draw(const std::vector<QuenGame>& games);
    void ClickBannerPromo(int i);

    // The catalogue indices the banners show (-1: left as it was), drawn with the game's generator.
    static std::array<int, kBanners> ChooseGames(const std::vector<QuenGame>& games, const std::string& self);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetBanner(std::size_t i, const QuenGame& game);

    engine::Subscription gamesSub_;
    std::array<std::shared_ptr<int>, kBanners> pending_;
};

} // namespace game
