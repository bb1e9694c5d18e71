#pragma once
// The list of the studio's games: row i shows game i, for as many rows as there are games. Rows
// that get a game are shown; the notice (for an empty or missing catalogue) hides once one is.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Cross/QuenCrossGameObject.h"

#include <vector>

namespace game {

class QuenCrossList : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<QuenCrossGameObject>> items;
    engine::Handle<engine::GameObject> emptyNotice;

    void Fill(const std::vector<QuenGame>& games);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscription gamesSub_;
};

} // namespace game
