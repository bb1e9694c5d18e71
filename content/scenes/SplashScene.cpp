#include "content/scenes/SplashScene.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SaveManager/SaveManagerInitializator.h"
#include "framework/TimeManager/NTimeManager.h"

#include "game/Splash/SplashSceneLoader.h"

#include "content/art/Backdrop.h"
#include "content/art/CareIcons.h"
#include "content/art/Palette.h"
#include "content/scenes/SceneKit.h"

#include <future>
#include <memory>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using kit::Box;

constexpr int kSortingOrder = 100; // over the main scene while it fades in
constexpr int kScreenWidth = 540, kScreenHeight = 960;
const Color kCoverColor{0.05f, 0.16f, 0.28f, 1.f};
const Box kLogo{{0.5f, 0.5f}, {0.f, 110.f}, {420.f, 260.f}};
const Box kTitle{{0.5f, 0.5f}, {0.f, 70.f}, {360.f, 110.f}};
constexpr float kTitleSize = 72.f;
const Box kProgressBG{{0.5f, 0.f}, {0.f, 200.f}, {380.f, 40.f}};
const Color kProgressColor{0.98f, 0.62f, 0.55f, 1.f};
const Box kTapToContinue{{0.5f, 0.f}, {0.f, 120.f}, {460.f, 60.f}};
constexpr float kTapToContinueSize = 36.f;
// The logo's appearance before the loading starts.
constexpr float kIntroSeconds = 0.5f;

struct SplashParts {
    engine::Handle<engine::CanvasGroup> picture;
    engine::Handle<engine::Image> logo;
    engine::Handle<engine::GameObject> progressBG;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::GameObject> tapToContinue;
    engine::Handle<engine::Image> cover;
};

// The water takes tens of milliseconds to paint, more than a frame. Where a window will show it,
// it is painted on a worker from the moment the scene is built: the picture first shows after
// the intro, so it is ready by then instead of stalling that frame. Headless runs never draw it
// and keep painting nothing.
std::shared_ptr<engine::Sprite> Backdrop() {
    auto paint = [] { return art::PaintWaterBackdrop(kScreenWidth, kScreenHeight); };
    if (!engine::Loop::backend()) return kit::Painted("SplashWater", kScreenWidth, kScreenHeight, paint);
    auto ahead = std::make_shared<std::future<engine::PixelBuffer>>(std::async(std::launch::async, paint));
    return kit::Painted("SplashWater", kScreenWidth, kScreenHeight, [ahead] { return ahead->get(); });
}

SplashParts BuildPicture(engine::Transform* canvas) {
    SplashParts parts;
    GameObject* picture = kit::Fill("SplashImage", canvas);
    picture->SetActive(false);
    auto* group = picture->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false; // the main scene takes the taps once the splash has faded
    group->interactable = false;
    parts.picture = group;
    kit::AddImage(picture, Backdrop());

    GameObject* logo = kit::Panel("Logo", picture->transform(), kLogo);
    parts.logo = kit::AddImage(logo, kit::Painted("LogoBadge", 420, 260, [] { return art::PaintLogoBadge(420, 260); }));
    kit::AddLabel("Title", logo->transform(), {{0.5f, 0.5f}, kTitle.position - kLogo.position, kTitle.size},
                  engine::Application::productName(), kTitleSize);

    GameObject* bg = kit::Panel("ProgressBG", picture->transform(), kProgressBG);
    kit::AddImage(bg, kit::Painted(
                          "BarFrame", 64, 32, [] { return art::PaintBarFrame(64, 32); }, 16));
    parts.progressBG = bg;
    GameObject* bar = kit::Fill("ProgressBar", bg->transform());
    auto* fill =
        kit::AddImage(bar, kit::Painted("BarFill", 64, 32, [] { return art::PaintBarFill(64, 32); }), kProgressColor);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::OriginHorizontal::Left;
    fill->fillAmount = 0.f;
    parts.progressBar = fill;

    auto* prompt = kit::AddLocalizedLabel("TapToContinue", picture->transform(), kTapToContinue,
                                          game::Game::rowIds::UI_TapToContinue, kTapToContinueSize);
    prompt->gameObject()->SetActive(false);
    parts.tapToContinue = prompt->gameObject();
    return parts;
}

engine::Image* BuildCover(engine::Transform* canvas) {
    return kit::AddImage(kit::Fill("ColorScreen", canvas), nullptr, kCoverColor);
}

// The loader starts when the intro's event calls LoadGame.
void BuildLoader(engine::Transform* canvas, const SplashParts& parts) {
    GameObject* go = engine::CreateUIObject("SplashSceneLoader", canvas);
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* loader = go->AddComponent<game::SplashSceneLoader>();
    loader->colorScreen = parts.cover;
    loader->gameSplashImage = parts.picture;
    loader->progressBar = parts.progressBar;
    loader->progressBG = parts.progressBG;
    loader->tapToContinue = parts.tapToContinue;
    loader->LogoRenderer = parts.logo;

    auto intro = std::make_shared<engine::AnimatorController>("SplashIntro");
    intro->AddState("Intro", kIntroSeconds).AddEvent(0.99f, "LoadGame");
    intro->AddState("Idle", 1.f, true);
    intro->AddTransition("Intro", "Idle").hasExitTime = true;
    go->AddComponent<engine::Animator>(intro);
    engine::Handle<game::SplashSceneLoader> handle(loader);
    engine::RegisterAnimationEvent(
        go, "LoadGame",
        [handle] {
            if (handle) handle->LoadGame();
        },
        loader);
}

// The framework's root object, kept across scene loads: the clock, the popups, and the save
// on leaving the app.
void BuildRootObject() {
    // The save store starts before anything reads a saved variable.
    GameObject::Create("SaveManagerInitializator")->AddComponent<fw::SaveManagerInitializator>();
    GameObject* go = GameObject::Create("Quen");
    auto* time = go->AddComponent<fw::NTimeManager>();
    auto* popups = go->AddComponent<fw::PopupNavigationController>();
    auto* root = go->AddComponent<fw::Quen>();
    root->timeManager = time;
    root->popUpManager = popups;
}

} // namespace

void SplashScene::Build(engine::Scene&) {
    BuildRootObject();
    GameObject* canvas = kit::RootCanvas("SplashCanvas", kSortingOrder);
    SplashParts parts = BuildPicture(canvas->transform());
    parts.cover = BuildCover(canvas->transform());
    BuildLoader(canvas->transform(), parts);
}

} // namespace content
