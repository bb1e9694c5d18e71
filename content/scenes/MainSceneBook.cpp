#include "content/scenes/MainSceneParts.h"

#include "content/scenes/SceneKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/UI/CanvasManager.h"

namespace content::mainscene {

// The book: a canvas over the heads-up display holding one page a feature. Each feature's
// builder puts its page under parts.bookPages and sets its switchboard reference; the book
// button opens the index.
void BuildBook(MainParts& parts) {
    GameObject* canvas = kit::RootCanvas("BookCanvas", order::kBookSortingOrder);
    GameObject* book = kit::Fill("Book", canvas->transform());
    book->SetActive(false);
    GameObject* pages = kit::Fill("Pages", book->transform());
    parts.book = book;
    parts.bookPages = pages->transform();

    auto* switchboard = parts.canvas.Get();
    switchboard->bookMenu = book;
    engine::Handle<game::CanvasManager> target = parts.canvas;
    parts.bookButton->onClick.AddListener([target] {
        if (auto* c = target.Get()) c->OpenBook(true);
    });
}

} // namespace content::mainscene
