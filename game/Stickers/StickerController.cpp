#include "game/Stickers/StickerController.h"

#include "engine/core/ProcessReset.h"
#include "game/Currency/Inventory.h"
#include "game/Pet/AxolotlEvolution.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"StickerController", [] { StickerController::instance = nullptr; }};
} // namespace

void StickerController::TrySpawnSticker(eSticker kind, engine::Vector3, engine::Vector3, std::shared_ptr<engine::Sprite>,
                                        bool, std::function<void()>) {
    switch (kind) {
    case eSticker::Coin: Inventory::AddCoins(1); break;
    case eSticker::Experience: AxolotlEvolution::AddExp(1.0f); break;
    case eSticker::Map: break;
    }
}

std::shared_ptr<engine::Sprite> StickerController::GetSprite(eSticker kind) {
    if (kind == eSticker::Coin) return coinSprite;
    if (kind == eSticker::Map) return mapSprite;
    return nullptr;
}

} // namespace game
