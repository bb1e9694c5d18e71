#pragma once
// The catalogue's tutorial: a popup the first time the catalogue shows after the book's own
// tutorial; its button closes it for good. Once seen, trips start to find maps.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class AxologTutorial : public engine::MonoBehaviour {
public:
    // Set when it starts.
    static inline engine::Handle<AxologTutorial> instance;

    int currentStep = 0;
    engine::Handle<engine::GameObject> popUp;

    // The first call shows the popup, the second hides it and stores the tutorial as seen;
    // later calls do nothing.
    void NextTutorial();
    // Whether the catalogue showing now should open the popup.
    static bool ShouldShow();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace game
