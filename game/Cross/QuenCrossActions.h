#pragma once
// The catalogue's downloader: when the catalogue reads as none (never fetched, or a day old) it
// fetches it with a plain GET of the "studioGamesUrl" address. Without an address it stays quiet
// and says so once in the log. It also opens the strip of promotion banners.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class QuenCrossActions : public engine::MonoBehaviour {
public:
    // The first one created; weak.
    static inline engine::Handle<QuenCrossActions> instance;

    bool downloadOnEnable = false;
    engine::Handle<engine::GameObject> crossPromoBanners;

    void GetGames();
    void ShowCrossPromo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
