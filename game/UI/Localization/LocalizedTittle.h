#pragma once
// Shows the title picture drawn for the current language; a language without its own picture
// shows the first one. Chosen when enabled; later language changes are not followed.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

class LocalizedTittle : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> picture;
    // Indexed by language id; an empty entry hides the picture.
    std::vector<std::shared_ptr<engine::Sprite>> Tittles;

protected:
    void OnEnable() override;
};

} // namespace game
