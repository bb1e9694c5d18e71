#pragma once
// The full-screen promotion of another studio game at start-up: a second after it starts it
// picks a game from the catalogue (a preferred one when there is one), downloads its picture
// and, once the player is past the tutorial, shows it after the logo's time. A scene loaded
// meanwhile cancels it. Without a download it falls back to the last picture it kept.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include "game/Cross/QuenGame.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GoToWeb;

class QuenCrossInterstatial : public engine::MonoBehaviour {
public:
    static constexpr const char* kWebLinkKey = "WebLink";
    static constexpr const char* kImageKey = "ImgIntersitial";
    static constexpr const char* kSkipTutorialKey = "Skip";
    static constexpr float kFirstWait = 1.f;
    static constexpr float kCheckEvery = 0.2f;
    static constexpr int kFurtherChecks = 51;
    // A kept picture larger than this (as PNG) is not kept.
    static constexpr std::size_t kMaxKeptPngBytes = 4u << 20;

    engine::Handle<engine::Image> background;
    engine::Handle<GoToWeb> webPageBtn;
    std::string gameName;
    engine::Handle<engine::GameObject> uiGO;
    // The preference key that holds a non-zero number once the tutorial is done ("Skip": always).
    std::string tutorialKey;
    float loadingTimeLogo = 2.1f;
    bool hasBeenLoaded = false;
    bool cancelLoad = false;
    bool usingMemory = false;
    std::optional<QuenGame> _game;

    void ClickPromo();
    void ClickBanner(const std::string& name);

    // The catalogue index to promote, never this game's; none when no other game may be shown.
    static std::optional<std::size_t> ChooseGame(const std::vector<QuenGame>& games, const std::string& self);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();
    void Redraw();
    void DownloadPicture(const std::string& url);
    void ShowPicture(std::shared_ptr<engine::Sprite> sprite);
    void UseKeptPicture();
    bool TutorialDone() const;

    engine::Subscription sceneLoadedSub_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace game
