#pragma once
// What the banner and the icon widgets share: the image on their object (found when first
// needed), their game, and the download of the game's picture into that image.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include "game/Cross/QuenGame.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class CrossGamePicture : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> _image;
    std::optional<QuenGame> _game;

    void SetGame(const QuenGame& game);
    void SetImage(engine::Image* image);
    void Refresh();

protected:
    // The address of this widget's picture of a game.
    virtual const std::string& PictureOf(const QuenGame& game) const = 0;
    void Start() override { Refresh(); }

private:
    engine::Image* FindImage();
    // A newer picture wins over one still on its way.
    std::shared_ptr<int> pending_;
};

} // namespace game
