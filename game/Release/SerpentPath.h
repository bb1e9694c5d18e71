#pragma once
// The serpent path: the codex of every axolotl released so far, one node per release, and the
// reward each release pays (the first three fixed, later ones rolled).
#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Release/DecorationSource.h"
#include "game/Release/SerpentReward.h"
#include "game/Release/SerpentRewardPair.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Material;
class RawImage;
class Sprite;
class TextLabel;
} // namespace engine

namespace game {

class BFDNewSticker;
class ReleaseEvent;

class SerpentPath : public engine::MonoBehaviour {
public:
    static inline const std::string TotalPathKey = "SERPENTPATH_COUNT";
    static inline const std::string FirstPathKey = "SERPENTPATH_COLORA_";
    static inline const std::string SecondPathKey = "SERPENTPATH_COLORB_";

    // Rolls at or below this pay a decoration while any is left; at or above GemRoll pay gems.
    static constexpr int DecorationRollMax = 60;
    static constexpr int GemRollMin = 90;
    static constexpr int CoinReward = 100;

    // The number of axolotls released so far; 0 when none.
    static int GetTotalPath();
    // The node that a release with `count` earlier releases lands on, for a path of `nodes`.
    static int LastPathFor(int count, int nodes);
    // The first three nodes pay fixed rolls (a decoration, coins, gems); later ones roll 0..99.
    static int RollFor(int lastPath);
    // What a roll pays. Without decorations (none left, or no source) low rolls pay coins.
    static SerpentReward RewardForRoll(int roll, const DecorationSource* decorations);

    // The scene's table of rewards; the roll above does not read it.
    std::vector<SerpentRewardPair> rewards;
    int TotalPaths() const { return static_cast<int>(rewards.size()); }
    std::optional<SerpentRewardPair> GetPathReward(int i) const;

    std::vector<engine::Handle<engine::Image>> Nodes;
    engine::Color EmptyColor{1.f, 1.f, 1.f, 0.f};
    engine::Handle<engine::Button> exitButton;
    engine::Handle<BFDNewSticker> NewItemScreen;
    std::shared_ptr<engine::Sprite> CoinSprite;
    std::shared_ptr<engine::Sprite> GemSprite;
    // Entries 0 (decoration), 1 (coins) and 3 (gems) are used.
    std::vector<std::shared_ptr<engine::Sprite>> backgroundSrpites;
    std::vector<std::shared_ptr<engine::PixelBuffer>> backTextures;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::RawImage> backRawImage;
    engine::Handle<engine::TextLabel> bfdTitle;
    engine::Handle<engine::TextLabel> titleText;
    // The reward card's amount ("+100"); empty for a decoration.
    engine::Handle<engine::TextLabel> amountText;
    // Title colours: 0 decoration, 1 coins, 2 gems.
    std::vector<engine::Color> textColors;
    engine::Handle<engine::GameObject> NewPieceShine;
    engine::Handle<ReleaseEvent> releaser;
    // The habitat decorations the rewards draw from; not owned.
    DecorationSource* decorations = nullptr;
    // The adult colour of a released type and variant, from the appearance catalogue.
    std::function<std::shared_ptr<engine::Material>(int type, int variant)> adultMaterial;

    // Told of each release with the axolotl's type and colour variant (the habitats take it in).
    std::function<void(int type, int variant)> onReleased;

    bool newAxolotl = false;
    bool canClose = false;

    // Records the released type as the next node and pays its reward.
    void AddAxolotlToPath(int type);
    void Open();
    void DrawNodes(int unused = 0);
    std::shared_ptr<engine::Material> GetPathColor(int n) const;
    // Ends a release when one is shown; a path opened from the codex button just closes.
    void CloseCodex();

private:
    engine::Routine RewardRoll(int lastPath);
    engine::Routine AllowCloseLater();
    void ShowCard(const SerpentReward& reward);
};

} // namespace game
