#pragma once
// A game's name on the label of its object (found when first needed).
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include "game/Cross/QuenGame.h"

#include <optional>

namespace game {

class QuenCrossGameName : public engine::MonoBehaviour {
public:
    engine::Handle<engine::TextLabel> _text;
    std::optional<QuenGame> _game;

    void SetGame(const QuenGame& game);
    void Refresh();
};

} // namespace game
