/*
 * Builds the bubble and ball minigames, the circle menu that starts them and the button that opens
 * the menu, then has the dance added to the same canvas. Each game has two halves, a world object
 * with its sprites and a screen with a streak bar and exit button, and both are built hidden. The
 * screen comes first because its bar image is passed to every bubble or ball. Menu entries and
 * exit buttons start and end a game through handles, and the finished objects are registered with
 * the canvas manager.
 */
#include "engine/core/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/MiniGames/BallMinigame.h"
#include "game/MiniGames/BallMinigame_CatchItem.h"
#include "game/MiniGames/Bubble.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameBubble.h"
#include "game/Pet/PetBehaviour.h"

#include "content/art/CareIcons.h"
#include "content/art/DanceArt.h"
#include "content/art/MinigameArt.h"
#include "content/art/Palette.h"
#include "content/art/SnakeArt.h"
#include "content/scenes/MainSceneDanceLayout.h"
#include "content/scenes/MainSceneMinigamesKit.h"
#include "content/scenes/MainSceneMinigamesLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <cmath>
#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
namespace M = layout::minigames;

// Converts an art colour to an engine colour by way of 8 bits per channel.
Color Rgb(const art::ColorF& c) { return Color::FromRgba8(c.ToRgba8()); }

// One entry of the circle menu, at `angle` degrees on the circle.
engine::Button* Entry(const std::string& name, Transform* circle, float angle, std::shared_ptr<engine::Sprite> icon) {
    // Angles run counterclockwise from the right: 90 puts an entry straight above the centre, 30
    // to the upper right at about (0.87, 0.5) times the radius, and 330 to the lower right.
    const float rad = angle * engine::Mathf::Deg2Rad;
    const Vector2 at{std::cos(rad) * M::kEntryRadius, std::sin(rad) * M::kEntryRadius};
    return kit::AddButton(name, circle, {{0.5f, 0.5f}, at, {M::kEntrySize, M::kEntrySize}},
                          kit::Painted("MinigameEntryFace", 128, 128,
                                       [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x5BB8D6)); }),
                          std::move(icon), 0.8f);
}

// The bubble game: a pool of bubbles and bombs rising through the tank, each popped by the pet.
GameObject* BubblePool(engine::Image* fill) {
    // A local variable called game does not hide the game namespace: a name in front of :: is
    // looked up only among namespaces and types, so game::Bubble below still works.
    GameObject* game = GameObject::Create("BubbleGame");
    const art::ColorF tints[] = {art::ColorF::Hex(0x9FE7FF), art::ColorF::Hex(0xFFB3D1), art::ColorF::Hex(0xC7B8FF),
                                 art::ColorF::Hex(0xB8F2C2)};
    std::vector<std::shared_ptr<engine::Sprite>> looks;
    int t = 0;
    for (const art::ColorF& tint : tints) {
        // The counter gives each tint its own sprite name, from 0 to 3. The painter captures the
        // tint by value, so it does not depend on the local array.
        looks.push_back(kit::Painted("MinigameBubble" + std::to_string(t++), M::kBubblePixels, M::kBubblePixels,
                                     [tint] { return art::PaintTintedBubble(M::kBubblePixels, tint); }));
    }
    auto bomb = kit::Painted("MinigameBomb", M::kBubblePixels, M::kBubblePixels,
                             [] { return art::PaintBomb(M::kBubblePixels); });
    auto pop =
        kit::Painted("MinigamePop", M::kBubblePixels, M::kBubblePixels, [] { return art::PaintPop(M::kBubblePixels); });
    // Bubbles come first and bombs after them in one run of indices. With 10 bubbles and 3 bombs,
    // indices 10 to 12 are bombs and the first is named "Bomb10".
    for (int i = 0; i < M::kBubbleCount + M::kBombCount; ++i) {
        const bool isBomb = i >= M::kBubbleCount;
        // All start at the origin, and every bubble starts with the first look; the component
        // holds the full list of looks and the speed and delay ranges to vary them.
        GameObject* go = kit::AddSprite((isBomb ? "Bomb" : "Bubble") + std::to_string(i), isBomb ? bomb : looks[0],
                                        {0.f, 0.f, 0.f}, M::kBubbleSortingOrder, game->transform());
        go->transform()->SetLocalScale({M::kBubbleScale, M::kBubbleScale, 1.f});
        go->AddComponent<engine::CircleCollider2D>(M::kBubbleTouchRadius);
        auto* bubble = go->AddComponent<game::Bubble>();
        bubble->isBomb = isBomb;
        bubble->bubbles = looks;
        bubble->bombSprite = bomb;
        bubble->popSprite = pop;
        bubble->minSpeed = M::kBubbleMinSpeed;
        bubble->maxSpeed = M::kBubbleMaxSpeed;
        bubble->minDelay = M::kBubbleMinDelay;
        bubble->maxDelay = M::kBubbleMaxDelay;
        // The whole pool shares one bar, so each pop works on the same streak.
        bubble->fill = fill;
        bubble->spriteRenderer = go->GetComponent<engine::SpriteRenderer>();
    }
    // Switched off only after every bubble has its fields; starting the game is then a matter of
    // activating this one object.
    game->SetActive(false);
    return game;
}

// The ball catch: the launcher, the lanes, the catcher, the basket and the pool of balls.
GameObject* BallGame(engine::Image* fill) {
    // The component sits on the object that is switched on and off, so the game runs only while it
    // is shown.
    GameObject* game = GameObject::Create("BallGame");
    auto* ballGame = game->AddComponent<game::BallMinigame>();
    GameObject* pivot = GameObject::Create("Launcher", game->transform());
    pivot->transform()->SetLocalPosition(M::kLauncher);
    ballGame->shootingPivot = pivot->transform();
    int lane = 0;
    for (float x : M::kLaneXs) {
        // Lanes are empty objects that only mark positions. finalPositions keeps the order of
        // kLaneXs, all at the same height.
        GameObject* target = GameObject::Create("Lane" + std::to_string(lane++), game->transform());
        target->transform()->SetLocalPosition({x, M::kLaneY, 0.f});
        ballGame->finalPositions.emplace_back(target->transform());
    }
    ballGame->catcher = GameObject::Create("Catcher", game->transform())->transform();
    ballGame->minItemTime = M::kMinItemTime;
    ballGame->maxItemTime = M::kMaxItemTime;
    ballGame->catchMinY = M::kCatchMinY;
    ballGame->catchMaxY = M::kCatchMaxY;

    const art::ColorF colors[] = {art::ColorF::Hex(0xE5484D), art::ColorF::Hex(0x3E8EDE), art::ColorF::Hex(0xF2C14E),
                                  art::ColorF::Hex(0x4CB782)};
    // The basket is built before the balls because each ball is given the complete list of its
    // places.
    GameObject* basket = GameObject::Create("Basket", game->transform());
    basket->transform()->SetLocalPosition(M::kBasket);
    std::vector<engine::Handle<GameObject>> basketBalls;
    for (int i = 0; i < M::kBasketSize; ++i) {
        // Places are centred on the basket: three of them would lie at -1, 0 and 1 steps. They
        // start hidden and without a sprite, to be filled as balls are caught.
        GameObject* held =
            kit::AddSprite("Held" + std::to_string(i), nullptr,
                           {(static_cast<float>(i) - (M::kBasketSize - 1) / 2.f) * M::kBasketStep, 0.f, 0.f},
                           M::kBubbleSortingOrder, basket->transform());
        held->transform()->SetLocalScale({M::kBasketBallScale, M::kBasketBallScale, 1.f});
        held->SetActive(false);
        basketBalls.emplace_back(held);
    }
    ballGame->basket = basket;
    basket->SetActive(false);
    for (int i = 0; i < M::kBallCount; ++i) {
        // Colours repeat after the fourth, so ball 4 looks like ball 0. The modulo also keeps the
        // index valid for any ball count.
        const art::ColorF color = colors[i % std::size(colors)];
        GameObject* go = kit::AddSprite("Ball" + std::to_string(i),
                                        kit::Painted("MinigameBall" + std::to_string(i), M::kBallPixels, M::kBallPixels,
                                                     [color] { return art::PaintBall(M::kBallPixels, color); }),
                                        {0.f, 0.f, 0.f}, M::kBubbleSortingOrder, game->transform());
        go->transform()->SetLocalScale({M::kBallScale, M::kBallScale, 1.f});
        auto* ball = go->AddComponent<game::BallMinigame_CatchItem>();
        ball->fill = fill;
        ball->basketBalls = basketBalls;
        ballGame->items.emplace_back(ball);
        go->SetActive(false);
    }
    game->SetActive(false);
    return game;
}

} // namespace

// Returns the fill image rather than the bar's panel, because the fill is what the game changes as
// the streak grows.
engine::Image* MinigameStreakBar(const std::string& name, Transform* parent) {
    engine::Image* fill = AddFilledBar(kit::Panel(name, parent, M::kStreakBar));
    fill->color = Rgb(art::Palette::Aquarium().gold);
    return fill;
}

// Returns the button without a listener; the caller attaches what leaving its game means.
engine::Button* MinigameExitButton(const std::string& name, Transform* parent) {
    auto* button = kit::AddButton(name, parent, M::kExitButton, kit::Painted("MinigameExitFace", 96, 96, [] {
                                      return art::PaintRoundButton(96, art::Palette::Aquarium().coral);
                                  }));
    kit::AddLabel("X", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, M::kExitButton.size}, "X",
                  M::kExitButton.size.y * 0.5f);
    return button;
}

// Shows or hides a minigame and sets the rest of the interface the opposite way. The canvas
// manager, its upper buttons and the menu may each be missing and are then skipped, but game and
// screen are used unchecked and must not be null.
void SetMinigameShown(GameObject* game, GameObject* screen, game::MiniGameMenu* menu, bool shown) {
    if (auto* canvas = game::CanvasManager::instance.Get()) {
        canvas->MinigameUI(!shown);
        if (auto* upper = canvas->hud.uppperButtons.Get()) upper->SetActive(!shown);
        canvas->EnableActivitiesUI(!shown);
    }
    if (menu) menu->gameObject()->SetActive(!shown);
    screen->SetActive(shown);
    game->SetActive(shown);
    // The pet is told to move again only on closing; nothing here stops it on opening.
    if (!shown) {
        if (auto* pet = game::PetBehaviour::instance.Get()) pet->ResumeMoving();
    }
}

// Needs canvas, petRoot and lowerButtons in parts to be set already, as they are used without a
// check.
void BuildMinigames(MainParts& parts) {
    auto* switchboard = parts.canvas.Get();

    // The minigame canvas: each game's screen with its streak bar and exit button.
    GameObject* minigameCanvas = kit::RootCanvas("MinigameCanvas", M::kCanvasSortingOrder);
    GameObject* bubblesScreen = kit::Fill("BubblesScreen", minigameCanvas->transform());
    engine::Image* bubblesFill = MinigameStreakBar("StreakBar", bubblesScreen->transform());
    engine::Button* exitBubbles = MinigameExitButton("Exit", bubblesScreen->transform());
    bubblesScreen->SetActive(false);
    // The canvas starts hidden, yet the ball and dance screens can still be added under it further
    // down.
    minigameCanvas->SetActive(false);

    // The circle menu over the pet and the button that asks for it.
    GameObject* menuCanvas = kit::RootCanvas("MinigameMenuCanvas", M::kMenuSortingOrder);
    GameObject* menuObject = kit::Fill("MinigameMenu", menuCanvas->transform());
    auto* menu = menuObject->AddComponent<game::MiniGameMenu>();
    // A panel of zero size: it is only a centre point from which the entries' offsets are
    // measured.
    GameObject* circle = kit::Panel("Circle", menuObject->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}});
    menu->circle = circle;
    // Gives the menu the pet's transform, so that the circle can stay with the pet as it moves.
    menu->follow = parts.petRoot->transform();
    auto bubblesIcon = kit::Painted("BubblesIcon", 128, 128, [] { return art::PaintBubblesIcon(128); });
    engine::Button* bubblesEntry = Entry("Bubbles", circle->transform(), 90.f, bubblesIcon);
    auto ballIcon = kit::Painted("BallIcon", 128, 128, [] { return art::PaintBall(128, art::ColorF::Hex(0xE5484D)); });
    engine::Button* ballEntry = Entry("Ball", circle->transform(), 30.f, ballIcon);
    // The snake plays in a scene of its own.
    BindSnakeEntry(*Entry("Snake", circle->transform(), 330.f,
                          kit::Painted("SnakeIcon", 128, 128, [] { return art::PaintWormTreat(128); })));
    engine::Button* danceEntry = Entry("Dance", circle->transform(), layout::dance::kEntryAngle,
                                       kit::Painted("DanceIcon", 128, 128, [] { return art::PaintDanceIcon(128); }));
    // Only the circle is hidden; the menu object stays active so its component can answer the
    // opener.
    circle->SetActive(false);

    auto* opener = kit::AddButton("MinigameButton", parts.lowerButtons, M::kMenuButton,
                                  kit::Painted("MinigameButtonFace", 128, 128,
                                               [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x5BB8D6)); }),
                                  bubblesIcon, 0.8f);
    engine::Handle<game::MiniGameMenu> menuRef(menu);
    opener->onClick.AddListener([menuRef] {
        if (auto* m = menuRef.Get()) m->AddOpenMenu();
    });

    // The bubble game.
    GameObject* bubbleGame = BubblePool(bubblesFill);
    // The controller lives on an object of its own, not on bubbleGame, so it stays active while
    // the game it switches is hidden.
    auto* bubbles = GameObject::Create("MinigameBubble")->AddComponent<game::MinigameBubble>();
    bubbles->miniGame = bubbleGame;
    bubbles->screen = bubblesScreen;
    bubbles->miniGameMenu = menu;
    engine::Handle<game::MinigameBubble> bubblesRef(bubbles);
    // Entry and exit both go through this one controller, which holds the game, the screen and the
    // menu it has to switch.
    bubblesEntry->onClick.AddListener([bubblesRef] {
        if (auto* b = bubblesRef.Get()) b->OnPointerClick();
    });
    exitBubbles->onClick.AddListener([bubblesRef] {
        if (auto* b = bubblesRef.Get()) b->FinishGame();
    });

    // The ball catch.
    GameObject* ballScreen = kit::Fill("BallScreen", minigameCanvas->transform());
    engine::Image* ballFill = MinigameStreakBar("StreakBar", ballScreen->transform());
    engine::Button* exitBall = MinigameExitButton("Exit", ballScreen->transform());
    ballScreen->SetActive(false);
    GameObject* ballGame = BallGame(ballFill);
    engine::Handle<GameObject> ballRef(ballGame), ballScreenRef(ballScreen);
    // The ball game has no separate controller, so its buttons call SetMinigameShown directly.
    // Game and screen are checked here because that function does not check them, while a missing
    // menu is passed on as null and skipped there.
    ballEntry->onClick.AddListener([ballRef, ballScreenRef, menuRef] {
        if (ballRef && ballScreenRef) SetMinigameShown(ballRef.Get(), ballScreenRef.Get(), menuRef.Get(), true);
    });
    exitBall->onClick.AddListener([ballRef, ballScreenRef, menuRef] {
        if (ballRef && ballScreenRef) SetMinigameShown(ballRef.Get(), ballScreenRef.Get(), menuRef.Get(), false);
    });
    // Registers the screen, not the world object; the sprites of the ball game are reached only
    // through the two listeners above.
    switchboard->minigames.minigameBall = ballScreen;
    switchboard->minigames.exitMinigameBall = exitBall;

    switchboard->hud.minigameButton = opener->gameObject();
    switchboard->minigames.minigameCanvas = minigameCanvas;
    switchboard->minigames.minigameBubbles = bubblesScreen;
    switchboard->minigames.exitMinigameBubbles = exitBubbles;
    parts.minigameMenu = menu;

    // The memory dance.
    BuildDance(parts, minigameCanvas->transform(), *danceEntry);
}

} // namespace content::mainscene
