/*
 * Keeps the released axolotls in the player preferences as a count plus one type and one variant
 * per index, and draws them as nodes. Adding one stores its type, then RewardRoll turns the node's
 * position into a roll, the roll into a reward, shows the card, credits the reward and raises the
 * count. The newAxolotl flag links the two ways of closing: set by an add, it makes CloseCodex end
 * the release as well.
 */
#include "game/Release/SerpentPath.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Release/BFDNewSticker.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/EggTypeDraw.h"
#include "game/Types/eAxolType.h"
#include "game/UI/Localization/UpdateText.h"

#include <algorithm>

namespace game {
namespace {

using engine::PlayerPrefs;

// Scene lists may be shorter than the indices used here, so a missing entry yields a default
// value, which is null for the card's art.
template <typename T>
T At(const std::vector<T>& items, std::size_t i) {
    return i < items.size() ? items[i] : T{};
}

void PlaySound(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}

} // namespace

int SerpentPath::GetTotalPath() { return PlayerPrefs::GetInt(TotalPathKey, 0); }

// Releases beyond the last node stay on it: with 10 nodes, count 12 gives 9. The early return
// keeps clamp's upper bound from falling to -1, below its lower bound.
int SerpentPath::LastPathFor(int count, int nodes) {
    if (nodes <= 0) return 0;
    return std::clamp(count, 0, nodes - 1);
}

// The fixed values are chosen to fall into different bands of RewardForRoll: 0 is a decoration, 65
// is coins and 99 is gems.
int SerpentPath::RollFor(int lastPath) {
    switch (lastPath) {
    case 0: return 0;
    case 1: return 65;
    case 2: return 99;
    default: return engine::Random::Range(0, 100);
    }
}

// With decorations left, 0 to 60 pays one, 61 to 89 pays 100 coins and 90 to 99 pays one to three
// gems. Without them, 0 to 60 falls through to coins.
SerpentReward SerpentPath::RewardForRoll(int roll, const DecorationSource* decorations) {
    if (decorations && !decorations->GotAllItems() && roll <= DecorationRollMax) {
        // The first decoration is fixed as item 0; random picks start once one is owned.
        const int item = decorations->OwnsAnyItem() ? decorations->GetRandomLockedItem() : 0;
        return {eSerpentReward::Decoration, 1, item};
    }
    if (roll >= GemRollMin) return {eSerpentReward::Gem, engine::Random::Range(1, 4), -1};
    return {eSerpentReward::Gold, CoinReward, -1};
}

std::optional<SerpentRewardPair> SerpentPath::GetPathReward(int i) const {
    if (i < 0 || i >= TotalPaths()) return std::nullopt;
    return rewards[static_cast<std::size_t>(i)];
}

// The old count is the new node's index, so with three earlier releases the type is stored under
// index 3. The exit button stays off until RewardRoll switches it back on.
void SerpentPath::AddAxolotlToPath(int type) {
    newAxolotl = true;
    const int count = GetTotalPath();
    PlayerPrefs::SetInt(FirstPathKey + std::to_string(count), type);
    engine::Log::Info("Total paths after add: " + std::to_string(count));
    if (onReleased) onReleased(type, PlayerPrefs::GetInt(SecondPathKey + std::to_string(count), 0));
    const int lastPath = LastPathFor(count, static_cast<int>(Nodes.size()));
    StartCoroutine(RewardRoll(lastPath));
    if (exitButton) exitButton->SetInteractable(false);
}

// The reward is credited and the count raised before the first wait, so neither depends on the
// pauses that follow.
engine::Routine SerpentPath::RewardRoll(int lastPath) {
    PlaySound(eSoundClips::decorationTransition);
    const int roll = RollFor(lastPath);
    engine::Log::Info("Serpent path roll: " + std::to_string(roll));
    const SerpentReward reward = RewardForRoll(roll, decorations);
    ShowCard(reward);
    switch (reward.type) {
    case eSerpentReward::Decoration:
        if (decorations) decorations->Unlock(reward.item, 0);
        break;
    case eSerpentReward::Gem: Inventory::AddGem(reward.amount); break;
    case eSerpentReward::Gold: Inventory::AddCoins(reward.amount); break;
    case eSerpentReward::None: break;
    }

    EggTypeDraw::StartNewEgg();
    // The count goes up only after the type was stored under its old value; saturating addition
    // stops it from wrapping to a negative number.
    PlayerPrefs::SetInt(TotalPathKey, engine::Mathf::SaturatingAdd(GetTotalPath(), 1));

    StartCoroutine(AllowCloseLater());
    co_await engine::WaitForSeconds(0.5f);
    if (exitButton) exitButton->SetInteractable(true);
}

engine::Routine SerpentPath::AllowCloseLater() {
    co_await engine::WaitForSeconds(2.0f);
    canClose = true;
}

// Starts from the coin look and overrides it for decorations and gems. Art and tint are separate
// indices because the lists differ: gems use art entry 3 but colour entry 2.
void SerpentPath::ShowCard(const SerpentReward& reward) {
    std::size_t art = 1;  // background and back texture entry
    std::size_t tint = 1; // title colour entry
    Game::rowIds title = Game::rowIds::bonus_coins;
    std::shared_ptr<engine::Sprite> sprite = CoinSprite;
    if (reward.type == eSerpentReward::Decoration) {
        art = 0;
        tint = 0;
        title = Game::rowIds::New_Decoration;
        sprite = decorations ? decorations->SpriteOf(reward.item) : nullptr;
    } else if (reward.type == eSerpentReward::Gem) {
        art = 3;
        tint = 2;
        title = Game::rowIds::bonus_pearls;
        sprite = GemSprite;
    }
    if (NewItemScreen) NewItemScreen->Trigger(reward.item, 0, sprite);
    if (background) background->sprite = At(backgroundSrpites, art);
    if (backRawImage) backRawImage->texture = At(backTextures, art);
    if (bfdTitle) UpdateText(*bfdTitle, LanguageWizard::GetGameText(title), 5);
    // A colour list that is too short leaves the title's present colour alone.
    if (titleText && tint < textColors.size()) titleText->color = textColors[tint];
    if (amountText) {
        const bool counted = reward.type != eSerpentReward::Decoration && reward.amount > 0;
        amountText->SetText(counted ? "+" + std::to_string(reward.amount) : std::string());
    }
}

void SerpentPath::Open() {
    gameObject()->SetActive(true);
    DrawNodes(0);
    if (exitButton) exitButton->SetInteractable(true);
}

void SerpentPath::DrawNodes(int) {
    for (std::size_t k = 0; k < Nodes.size(); ++k) {
        auto* node = Nodes[k].Get();
        if (!node) continue;
        // A count of 3 fills nodes 0 to 2 and gives the others EmptyColor. Releases beyond the
        // last node are counted but not drawn.
        if (static_cast<int>(k) < GetTotalPath()) {
            if (auto material = GetPathColor(static_cast<int>(k))) node->material = material;
            node->color = engine::Color::white();
        } else {
            node->color = EmptyColor;
        }
    }
}

// An unset key reads as type 0, and an invalid stored type is replaced by 0 before the lookup.
// Null means no material was found, and DrawNodes then keeps the node's present one.
std::shared_ptr<engine::Material> SerpentPath::GetPathColor(int n) const {
    if (!adultMaterial) return nullptr;
    int type = PlayerPrefs::GetInt(FirstPathKey + std::to_string(n), 0);
    if (!IsValidAxolType(type)) {
        engine::Log::Warning("Serpent path node " + std::to_string(n) + " holds no type (" + std::to_string(type) +
                             "); drawing type 0");
        type = 0;
    }
    const int variant = PlayerPrefs::GetInt(SecondPathKey + std::to_string(n), 0);
    return adultMaterial(type, variant);
}

void SerpentPath::CloseCodex() {
    if (TutorialManager::OnMainTutorial()) FirstTutorial::Play(eTutorialStep::SERPENT_REWARD_TUTORIAL);
    if (!newAxolotl) return;
    if (auto* release = releaser.Get()) release->DeactivateRelease();
    if (NewPieceShine) NewPieceShine->SetActive(false);
    // Clearing the flag keeps a later close from ending the same release again.
    newAxolotl = false;
}

} // namespace game
