#pragma once
// The book's axolotl catalogue: a paged grid with one button per axolotl type, those whose
// adult colour is unlocked first (showing their head, selectable), then the locked ones; a
// selected type is drawn whole in the preview with its emoji.
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "game/Skins/AxolotlType.h"

#include <memory>
#include <vector>

namespace game {

class AxologLoader : public engine::MonoBehaviour {
public:
    template <typename T>
    using Ref = engine::Handle<T>;

    std::vector<Ref<engine::Button>> colorButtons;
    std::vector<Ref<engine::Image>> iconHeads;
    std::vector<Ref<engine::Image>> dots;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;
    int PageID = 0;
    std::vector<const AxolotlType*> unlockedAxos;
    std::vector<const AxolotlType*> lockedAxos;
    int skinID = 0;
    // The preview: 0 head, 1 tail, 2 body, 3 to 6 limbs.
    std::vector<Ref<engine::Image>> body;
    std::vector<Ref<engine::Image>> gills;
    Ref<engine::Image> emoji;
    // What a locked button shows.
    std::shared_ptr<engine::Sprite> lockedIcon;

    int PageLimit() const { return dots.empty() ? 0 : static_cast<int>(dots.size()) - 1; }
    void MovePagesForward();
    void MovePagesBackward();
    void LoadAxolotlBody(int button);
    void FillLists();
    void DrawDots();
    void DrawPage();

protected:
    void OnEnable() override;
};

} // namespace game
