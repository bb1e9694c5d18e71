#pragma once
// The snake scene's coin count: the wallet's coins, redrawn whenever the wallet changes, so a coin
// taken shows at once.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

namespace content {

class SnakeCoinCounter : public engine::MonoBehaviour {
public:
    engine::Handle<engine::TextLabel> label;

protected:
    void Start() override;

private:
    void Draw(int coins);

    engine::Subscription coins_;
};

} // namespace content
