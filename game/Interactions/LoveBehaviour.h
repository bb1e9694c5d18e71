#pragma once
// Petting, the care action for the love need: the love button shows a hand that follows the
// finger; each second the finger rests on the pet refills love, makes the pet giggle and pops
// one experience sticker. Lifting the finger over the pet ends petting half a second later.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class LoveTimer;

class LoveBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int lovePoints = 19;
    static constexpr int tutorialLovePoints = 20;
    static constexpr float handDepth = 4.0f;
    static constexpr float handRaise = 0.5f;
    static constexpr float liftSeconds = 0.5f;

    // Set when the component starts, only if still empty.
    static inline engine::Handle<LoveBehaviour> instance;

    // The LOVE stat.
    static float loveValue();
    static void SetLoveValue(float value);

    engine::Handle<LoveTimer> loveTimer;
    engine::Handle<engine::GameObject> pettingHand;
    // Physics layers of the pet's collider.
    int mascara = ~0;
    engine::CallbackList<> onFinishLoveEvent;
    engine::CallbackList<> onTriggerLoveEvent;

    // Seconds between two petting tests.
    float delay = 1.0f;
    float HandDelay = 0.0f;
    float timerFloat = 0.0f;
    float lastLoveTriggeredTime = 0.0f;
    float expQuantity = 0.2f;
    float partQuantity = 0.2f;
    bool isGivingLove = false;
    bool tutorialStepDone = false;
    bool endedTutorialLove = false;

    void Trigger();
    void Finish();
    // Petting's clean-up without the tutorial's logic.
    void FinishEvents();
    void AddLove();

protected:
    void Start() override;
    void Update() override;

private:
    void GiveLove();
    engine::Routine FinishAfterLift();

    engine::Subscription lift_;
};

} // namespace game
