/*
 * Checks what the serpent path does to the rest of the game when a pet is released onto it.
 * AddAxolotlToPath stores the pet, pays a reward and starts the next egg, while CloseCodex hands
 * over from the release object to the gacha. The fixture joins path, release object, exit button,
 * sticker card and ten nodes, and a fake decoration source records the unlocks. Progress lives in
 * PlayerPrefs, so a test can also write a path there and just open it.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/BFDNewSticker.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Release/SerpentPath.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// An in-memory decoration source with five items, where owning is simply having been passed to
// Unlock.
class FakeDecorations : public DecorationSource {
public:
    std::vector<int> unlocked;
    int total = 5;
    bool GotAllItems() const override { return static_cast<int>(unlocked.size()) >= total; }
    bool OwnsAnyItem() const override { return !unlocked.empty(); }
    // Not random here: it returns the number of items unlocked so far, so a fresh source gives 0
    // and one with two unlocks gives 2. The expected item can then be written down exactly.
    int GetRandomLockedItem() const override { return static_cast<int>(unlocked.size()); }
    void Unlock(int item, int) override { unlocked.push_back(item); }
    std::shared_ptr<engine::Sprite> SpriteOf(int) const override { return nullptr; }
};

class SerpentPathScene : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        auto* releaseGo = GameObject::Create("Release");
        release = releaseGo->AddComponent<ReleaseEvent>();
        gachaGo = GameObject::Create("Gacha");
        // Starts switched off so that a test can tell whether closing the path opened it.
        gachaGo->SetActive(false);
        release->eggGacha = gachaGo;

        auto* go = GameObject::Create("Path");
        path = go->AddComponent<SerpentPath>();
        // The link goes both ways: the path knows its release object here, and the release object
        // gets the path further down. Closing after a release acts on the release object and its
        // gacha.
        path->releaser = release;
        path->decorations = &decorations;
        path->exitButton = GameObject::Create("Exit", go->transform())->AddComponent<engine::Button>();
        auto* card = GameObject::Create("Card", go->transform());
        card->SetActive(false);
        path->NewItemScreen = card->AddComponent<BFDNewSticker>();
        for (int i = 0; i < 10; ++i) {
            path->Nodes.push_back(GameObject::Create("Node", go->transform())->AddComponent<engine::Image>());
        }
        release->serpentPath = path;
        // Starting as an adult makes the change to EGG after a release visible.
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    }

    FakeDecorations decorations;
    ReleaseEvent* release = nullptr;
    SerpentPath* path = nullptr;
    GameObject* gachaGo = nullptr;
};

TEST_F(SerpentPathScene, FirstThreeReleasesPayDecorationCoinsGems) {
    path->AddAxolotlToPath(19);
    // The key's suffix is the number of releases before this one: the first pet goes to _0, the
    // second to _1, and the total is then one higher.
    EXPECT_EQ(PlayerPrefs::GetInt("SERPENTPATH_COLORA_0", -1), 19);
    EXPECT_EQ(SerpentPath::GetTotalPath(), 1);
    EXPECT_EQ(decorations.unlocked, std::vector<int>{0});
    EXPECT_TRUE(path->NewItemScreen->gameObject()->activeSelf());
    // The release started the next egg.
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::EGG));

    path->AddAxolotlToPath(6);
    EXPECT_EQ(PlayerPrefs::GetInt("SERPENTPATH_COLORA_1", -1), 6);
    EXPECT_EQ(Inventory::GetCoinCount(), 100);

    path->AddAxolotlToPath(2);
    // The gem amount is drawn from 1 to 3, so the test checks the range and not one value.
    EXPECT_GE(Inventory::GetGemCount(), 1);
    EXPECT_LE(Inventory::GetGemCount(), 3);
    EXPECT_EQ(SerpentPath::GetTotalPath(), 3);
}

// Two separate locks follow a release. At 0.55 s the button works but canClose is still false, and
// at 2.15 s in total canClose is true as well.
TEST_F(SerpentPathScene, ExitWorksAfterHalfASecondAndTheBackKeyAfterTwo) {
    path->AddAxolotlToPath(19);
    EXPECT_FALSE(path->exitButton->interactable());
    EXPECT_FALSE(path->canClose);
    StepSeconds(0.55);
    EXPECT_TRUE(path->exitButton->interactable());
    EXPECT_FALSE(path->canClose);
    StepSeconds(1.6);
    EXPECT_TRUE(path->canClose);
}

TEST_F(SerpentPathScene, ClosingAfterAReleaseOpensTheGachaOnce) {
    CameraDrag::Locked = true; // the release reveal locked it
    path->AddAxolotlToPath(19);
    path->CloseCodex();
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_TRUE(gachaGo->activeSelf());
    EXPECT_FALSE(release->gameObject()->activeSelf());
    // This flag separates a close after a release from an ordinary one. The first CloseCodex
    // clears it, so the second call leaves the gacha switched off.
    EXPECT_FALSE(path->newAxolotl);

    gachaGo->SetActive(false);
    path->CloseCodex(); // opened from the codex button: nothing else happens
    EXPECT_FALSE(gachaGo->activeSelf());
}

TEST_F(SerpentPathScene, NodesShowReleasedOnesAndTheRestEmpty) {
    PlayerPrefs::SetInt(SerpentPath::TotalPathKey, 2);
    PlayerPrefs::SetInt("SERPENTPATH_COLORA_0", 19);
    PlayerPrefs::SetInt("SERPENTPATH_COLORA_1", 999); // out of range: drawn as type 0
    std::vector<int> asked;
    // Records the type requested for each released node, in drawing order, and returns no
    // material, which the path has to accept.
    path->adultMaterial = [&](int type, int) {
        asked.push_back(type);
        return std::shared_ptr<engine::Material>{};
    };
    path->Open();
    EXPECT_EQ(asked, (std::vector<int>{19, 0}));
    EXPECT_EQ(path->Nodes[0]->color, engine::Color::white());
    EXPECT_EQ(path->Nodes[1]->color, engine::Color::white());
    EXPECT_EQ(path->Nodes[2]->color, path->EmptyColor);
    // Without a new release there is no half-second wait: the button can be used as soon as the
    // path opens.
    EXPECT_TRUE(path->exitButton->interactable());
}

} // namespace
} // namespace game
