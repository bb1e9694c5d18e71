#pragma once
// Keeps a few crustaceans on the tank's floor: one more every 15 to 60 s, at most six at once
// (a full room swaps one at random). The scene stops it (the room empties and every sticker
// lying about is collected) and restarts it. Nothing is generated during the first tutorial
// until the scene restarts it; the room is never saved.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace game {

class SceneCrustaceans;

class CrustaceanManager : public engine::MonoBehaviour {
public:
    static inline const std::string roomCountKey = "CrustaceansInRoom";
    static inline const std::string lastCrustaceanKey = "LastCrustacean";
    static constexpr float closeButtonBlockSeconds = 2.f;

    // Blocked for a moment after each restart.
    engine::Handle<engine::Button> _closeButton;
    engine::Vector2 secondsBetweenCrustaceans{15.f, 60.f};
    int maxCrustaceans = 6;
    // The hidden ones, ready to appear.
    std::vector<engine::Handle<SceneCrustaceans>> allCrustaceans;
    // The shown ones, in order of appearance.
    std::vector<engine::Handle<SceneCrustaceans>> crustaceansInRoom;

    // true: generation starts again; false: it stops and the room is cleared.
    void BlockGeneration(bool status);
    void AddCrustacean();
    void RemoveCrustacean(SceneCrustaceans* crustacean);

    bool generating() const { return generation_.isRunning(); }

protected:
    void Start() override;

private:
    void StartGeneration();
    engine::Routine Generation();
    engine::Routine UnblockCloseButton();
    void WriteRoomCount() const;

    engine::Coroutine generation_;
    engine::Coroutine unblock_;
};

} // namespace game
