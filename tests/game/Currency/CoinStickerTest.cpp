#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerController.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class CoinStickerTest : public engine::test::HeadlessTest {};

TEST_F(CoinStickerTest, CoinIsNeverLostWhateverTheSceneHolds) {
    // Nothing in the scene yet: the coin is paid at once.
    Inventory::SpawnCoinSticker();
    EXPECT_EQ(Inventory::GetCoinCount(), 1);

    engine::GameObject::Create("Pet")->AddComponent<PetBehaviour>();
    engine::GameObject::Create("Stickers")->AddComponent<StickerController>();
    Step(1);
    ASSERT_TRUE(PetBehaviour::instance);
    ASSERT_TRUE(StickerController::instance);
    Inventory::SpawnCoinSticker();
    // The sticker settles, waits, blinks and collects itself; without flights it pays on collection.
    EXPECT_EQ(Inventory::GetCoinCount(), 1);
    StepSeconds(0.5 + 5.0 + 1.72 + 0.1);
    EXPECT_EQ(Inventory::GetCoinCount(), 2);
}

} // namespace
} // namespace game
