#pragma once
// The book's index page: one button a page, laid out in order on the index's places. A page
// that this build does not have (its feature not built, or not in the book) gets no button, and
// the buttons after it move up.
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <vector>

namespace game {

class BookIndex : public engine::MonoBehaviour {
public:
    struct Entry {
        engine::Handle<engine::GameObject> button;
        // Whether the page the button opens exists.
        std::function<bool()> available;
    };
    std::vector<Entry> entries;
    // Where the shown buttons go, in order (anchored positions).
    std::vector<engine::Vector2> places;

    // Shows the buttons whose page exists and lays them out.
    void Refresh();
    int ShownCount() const;

protected:
    void OnEnable() override { Refresh(); }
};

} // namespace game
