#pragma once
// The book's tutorial: four illustrated pages the first time the book opens after the first
// tutorial (minigames, hats, foods, the markets), each moved on by its next button; then the
// book's own controls come back and it opens on the catalogue. The pages' texts are in English
// whatever the language.
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AltTutorial : public engine::MonoBehaviour {
public:
    static inline const std::string altBookTutorialKey = "ALT_BOOK_TUTORIAL_";
    static constexpr int pageCount = 4;

    engine::Handle<engine::GameObject> bookTutorial;
    engine::Handle<engine::GameObject> upperBookUI;
    engine::Handle<engine::GameObject> axolog;
    // The page shown; not stored, so an unfinished tutorial starts over at the next start.
    int currentStep = 0;
    engine::Handle<engine::Image> iconography;
    engine::Handle<engine::TextLabel> tutorialText;
    std::vector<std::shared_ptr<engine::Sprite>> tutorialImages;

    static bool IsDone();
    // True while the tutorial's pages cover the book.
    bool IsShowing() const;
    void NextStep();

protected:
    void OnEnable() override;

private:
    void ShowPage(int page);
    void Finish();
};

} // namespace game
