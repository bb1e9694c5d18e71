#pragma once
// The log book page: a page of treasure cells, arrows that page through them, dots that show the
// page, and the picture and description of the found treasure the player tapped.
#include "engine/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class TextLabel;
} // namespace engine

namespace game {

class ItemPage;
class ItemSlot;

class ItemLog : public engine::MonoBehaviour {
public:
    // The first log shown.
    static inline engine::Handle<ItemLog> instance;

    engine::Handle<ItemPage> mainPage;
    std::shared_ptr<engine::Sprite> SelectedSprite, UnselectedSprite;
    std::vector<engine::Handle<engine::Image>> dots;
    engine::Handle<engine::Image> selectedRenderer;
    engine::Handle<engine::TextLabel> selectedDescription;

    void MovePagesForward();
    void MovePagesBackward();
    void SelectItem(ItemSlot* slot);
    void DrawCircles();

protected:
    void OnEnable() override;
};

} // namespace game
