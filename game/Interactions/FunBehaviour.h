#pragma once
// The play side of petting: a bar of the fun value (the love stat itself) and the entry that
// loads a minigame scene by name.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

class Timer;

class FunBehaviour : public engine::MonoBehaviour {
public:
    using FunDelegate = engine::Event<float>;

    engine::Handle<engine::Image> fillImage;
    engine::Handle<Timer> funTimer;

    // Raised with the stored value after each write of funValue.
    static FunDelegate& FunChanged();
    static float funValue();
    static void SetFunValue(float value);

    // Loads that scene in place of the current one.
    void StartGame(const std::string& sceneName);

protected:
    void Start() override;

private:
    void Draw(float value);

    engine::Subscription bar_;
};

} // namespace game
