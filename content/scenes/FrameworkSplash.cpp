#include "content/scenes/FrameworkSplash.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/TextLabel.h"

#include "framework/Core/Quen.h"
#include "framework/Core/QuenManager.h"
#include "framework/Layout/AnimationEnd.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SaveManager/SaveManagerInitializator.h"
#include "framework/SplashScreen/SplashScreenController.h"
#include "framework/TimeManager/NTimeManager.h"

#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/crosspromo/CrossPromoPlacements.h"
#include "content/popups/PopupKit.h"
#include "content/popups/RegisterPopupTemplates.h"
#include "content/scenes/FrameworkQaTools.h"
#include "content/scenes/StudioLogoAnimation.h"
#include "content/sound/ClipLibrary.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using popups::AsRect;
using popups::ToColor;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSplashOrder = 10, kAnimationOrder = 20, kPopupOrder = 100;

engine::RectTransform* AddCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    GameObject* go = engine::CreateUIObject(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    scaler->matchWidthOrHeight = 0.5f;
    return AsRect(go);
}

// The framework's root object: it outlives the splash and holds the clock and the popup stack
// (over everything else, on its own canvas).
void BuildRoot() {
    // The save store starts before anything reads a saved variable.
    GameObject::Create("SaveManagerInitializator")->AddComponent<fw::SaveManagerInitializator>();
    GameObject* go = GameObject::Create("Quen");
    auto* quen = go->AddComponent<fw::Quen>();
    go->AddComponent<fw::QuenManager>();
    quen->timeManager = go->AddComponent<fw::NTimeManager>();
    engine::RectTransform* canvas = AddCanvas("PopupCanvas", go->transform(), kPopupOrder);
    GameObject* popupRoot = popups::CreateStretched("PopupRoot", canvas);
    quen->popUpManager = popupRoot->AddComponent<fw::PopupNavigationController>();
    BuildQaTools(*quen, go->transform());
}

// The game's own splash picture: the aquarium with its axolotl and the title.
GameObject* BuildGameSplashImage(engine::Transform* parent) {
    const auto& p = art::Palette::Aquarium();
    GameObject* go = popups::CreateStretched("GameSplashBackground", parent);
    auto* image = go->AddComponent<engine::Image>();
    image->sprite =
        Sprite::Create("GameSplash", kWidth, kHeight, [] { return art::PaintWaterBackdrop(kWidth, kHeight); });
    image->raycastTarget = false;
    popups::AddPicture(go->transform(), "Axolotl",
                       Sprite::Create("SplashAxolotl", 320, 320, [] { return art::PaintAxolotlPreview(320); }),
                       {0.f, -40.f}, {320.f, 320.f});
    auto* title = popups::AddTextLabel(go->transform(), "Title", "Mirelot", 84.f, {0.f, 250.f}, {500.f, 120.f});
    title->color = ToColor(p.cream);
    title->fontMaterialIndex = 1; // outlined
    go->SetActive(false);
    return go;
}

GameObject* BuildStudioLogo(engine::Transform* parent, Vector2 position, float size) {
    const auto& p = art::Palette::Aquarium();
    GameObject* go = engine::CreateUIObject("StudioLogo", parent);
    AsRect(go)->anchoredPosition = position;
    AsRect(go)->sizeDelta = {size * 2.6f, size};
    popups::AddPicture(go->transform(), "Mark", popups::RoundSprite("StudioMark", 128, p.coral, p.coralDark),
                       {-size * 0.8f, 0.f}, {size, size});
    popups::AddPicture(go->transform(), "Bubble",
                       Sprite::Create("StudioBubble", 64, 64, [] { return art::PaintBubble(64); }),
                       {-size * 0.8f, size * 0.08f}, {size * 0.5f, size * 0.5f});
    auto* name = popups::AddTextLabel(go->transform(), "Name", "Quenlox", size * 0.42f, {size * 0.55f, 0.f},
                                      {size * 2.2f, size});
    name->enableWordWrapping = false;
    name->color = ToColor(p.cream);
    return go;
}

void BuildProgressBar(engine::Transform* parent, fw::SplashScreenController* splash) {
    const auto& p = art::Palette::Aquarium();
    engine::RectTransform* frame = popups::AddCard(parent, {360.f, 34.f}, {0.f, -330.f});
    frame->gameObject()->name = "ProgressBar";
    frame->GetComponent<engine::Image>()->sprite = popups::ButtonSprite(p.waterDeep.Darken(0.3f));
    GameObject* fill = popups::CreateStretched("Fill", frame);
    AsRect(fill)->SetOffsetMin({6.f, 6.f});
    AsRect(fill)->SetOffsetMax({-6.f, -6.f});
    auto* bar = fill->AddComponent<engine::Image>();
    bar->sprite = Sprite::Create("ProgressFill", 48, 16,
                                 [c = p.accent] { return art::PaintRoundedPanel(48, 16, 7.f, c, c.Lighten(0.2f)); });
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = engine::Image::OriginHorizontal::Left;
    bar->fillAmount = 0.f;
    bar->raycastTarget = false;
    splash->progressBar = bar;
}

// The studio's animation on its own canvas over the splash; the splash removes the canvas once
// the animation is over.
void BuildAnimation(fw::SplashScreenController* splash) {
    engine::RectTransform* canvas = AddCanvas("CanvasAnimation", nullptr, kAnimationOrder);
    GameObject* backdrop = popups::CreateStretched("Backdrop", canvas);
    backdrop->AddComponent<engine::Image>()->color = ToColor(art::Palette::Aquarium().waterDeep.Darken(0.5f));
    GameObject* animation = BuildStudioLogo(canvas, {0.f, 0.f}, 150.f);
    animation->name = "SplashAnimation";
    auto* logo = animation->AddComponent<StudioLogoAnimation>();
    logo->group = animation->AddComponent<engine::CanvasGroup>();
    animation->AddComponent<fw::AnimationEnd>();
    auto* audio = animation->AddComponent<engine::AudioSource>();
    // The game's own clip: read from the sound cache (made once) and not made at all where
    // nothing plays; it is the first sound of a start, so it goes ahead of the others.
    audio->clip = sound::ClipLibrary::Effect(game::eSoundClips::newItem, true);
    animation->SetActive(false); // the splash starts it on cue
    splash->canvasAnimation = canvas->gameObject();
    splash->splashAnimation = animation;
    splash->animationAudioSource = audio;
}

} // namespace

void BuildFrameworkSplash(engine::Scene&) {
    // No camera of its own: the splash is merged into the main scene, which brings one.
    BuildRoot();
    BuildCrossPromoManager();

    // The controller sits on the splash canvas: the start-up screens it shows are made under it,
    // over the cover, and removing it at the end removes the whole splash.
    engine::RectTransform* canvas = AddCanvas("SplashCanvas", nullptr, kSplashOrder);
    auto* splash = canvas->gameObject()->AddComponent<fw::SplashScreenController>();

    GameObject* cover = popups::CreateStretched("SplashCover", canvas);
    splash->gameSplashImage = cover->AddComponent<engine::CanvasGroup>();
    cover->AddComponent<engine::Image>()->color = ToColor(art::Palette::Aquarium().waterDeep.Darken(0.5f));
    splash->gameSplashBackground = BuildGameSplashImage(cover->transform())->GetComponent<engine::Image>();
    splash->QLLogo = BuildStudioLogo(cover->transform(), {0.f, -420.f}, 56.f);
    BuildProgressBar(cover->transform(), splash);
    splash->fullscreenpopup = popups::CreateStretched("FullscreenPopup", canvas)->transform();

    GameObject* events = GameObject::Create("EventSystem");
    splash->eventSystem = events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::InputModule>();

    BuildAnimation(splash);
}

void UseFrameworkSplash(const std::string& sceneName) {
    RegisterPopupTemplates();
    engine::SceneManager::RegisterScene(sceneName, 0, BuildFrameworkSplash);
}

} // namespace content
