#pragma once
// The rating prompt's three answers: rate now (the store page), never, or later.
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace game {

class RateMe : public engine::MonoBehaviour {
public:
    // The store's page of the game, from the game's settings file.
    static constexpr const char* kStoreUrlKey = "storeUrl";
    static constexpr int RatedValue = 2, NeverValue = 0, LaterValue = 1;

    static std::string storeurl();

    void Rate();
    void DontRate();
    void RemindLater();

private:
    // Back to the aquarium: the prompt closes and the heads-up display returns.
    void Close();
};

} // namespace game
