/*
 * Shows a cross-promoted game's picture on an image, loading it again whenever the game or the
 * image is set.
 */
#include "game/Cross/CrossGamePicture.h"

#include "engine/core/Log.h"
#include "engine/core/UrlScheme.h"
#include "engine/scene/GameObject.h"

#include "game/Cross/CrossPicture.h"

namespace game {

engine::Image* CrossGamePicture::FindImage() {
    if (!_image) _image = gameObject()->GetComponent<engine::Image>();
    return _image.Get();
}

void CrossGamePicture::SetGame(const QuenGame& game) {
    _game = game;
    Refresh();
}

void CrossGamePicture::SetImage(engine::Image* image) {
    _image = image;
    Refresh();
}

void CrossGamePicture::Refresh() {
    // The game and the image may arrive in either order; loading starts once both are known.
    if (!_game || !FindImage()) return;
    const std::string& url = PictureOf(*_game);
    engine::Log::Info("Refresh " + engine::UrlSchemeForLog(url));
    pending_ = std::make_shared<int>(0);
    // The callback holds a handle instead of the widget itself, so a picture arriving after the
    // widget is gone is dropped. A null sprite keeps the current picture.
    engine::Handle<CrossGamePicture> self = this;
    CrossPicture::Load(
        url,
        [self](std::shared_ptr<engine::Sprite> sprite) {
            auto* widget = self.Get();
            if (!widget || !sprite) return;
            if (auto* image = widget->_image.Get()) image->sprite = std::move(sprite);
        },
        pending_);
}

} // namespace game
