/*
 * Builds the replay tools as one object tree: a virtual keyboard on its own canvas, a window with
 * the draggable recording panel, and a player object that carries the reading, writing, storing
 * and zooming components. The keyboard comes first because the writer and the store are given a
 * pointer to it. The window starts hidden, while the player, the keyboard's canvas and the view
 * that holds the window sit outside it and stay active. Registering the template lets other code
 * create the tree by name, so that call must come before the first request for it.
 */
#include "content/qa/ReplaySystemTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "framework/ReplayInputsSystem/DragAndDropUI.h"
#include "framework/ReplayInputsSystem/KeyboardButtonKey.h"
#include "framework/ReplayInputsSystem/PanZoom.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/RecordInputsView.h"
#include "framework/ReplayInputsSystem/ReplaySystemView.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

#include "content/popups/PopupKit.h"
#include "content/scenes/SceneKit.h"

#include <string>
#include <vector>

namespace content::qa {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace P = popups;

// Above every game screen and popup.
constexpr int kReplaySortingOrder = 90;
constexpr Vector2 kPanelSize{300.f, 250.f};
// With the gap of 4 used in BuildRows, a key takes 50 across. Ten keys make 500, which fits the
// keyboard's card of 530; an eleventh in one row would not.
constexpr Vector2 kKeySize{46.f, 50.f};

// Builds an input field by hand: a sliced background, a text for the input and a grey hint in the
// same place. The field only shows them once they are set as its text component and placeholder.
engine::InputField* AddField(Transform* parent, const std::string& name, const std::string& hint, Vector2 position,
                             Vector2 size) {
    GameObject* go = P::CreateStretched(name, parent);
    auto* rect = P::AsRect(go);
    // CreateStretched ties the object to its parent's edges. Bringing the anchors to the centre
    // makes the position an offset from the parent's middle and the size an absolute one.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    auto* back = go->AddComponent<engine::Image>();
    back->sprite = P::ButtonSprite(art::ColorF::Hex(0xF4F1EA));
    back->type = engine::Image::Type::Sliced;
    auto* field = go->AddComponent<engine::InputField>();
    field->targetGraphic = back;
    // The text box is 16 narrower and 4 lower than the field, which leaves 8 at each side and 2
    // above and below: a field of 260 by 36 gets a text of 244 by 32.
    auto* text = P::AddTextLabel(go->transform(), "Text", "", 20.f, {}, size - Vector2{16.f, 4.f});
    text->color = engine::Color::black();
    auto* placeholder = P::AddTextLabel(go->transform(), "Placeholder", hint, 20.f, {}, size - Vector2{16.f, 4.f});
    placeholder->color = engine::Color{0.45f, 0.45f, 0.45f, 1.f};
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

engine::Button* AddSmallButton(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                               Vector2 size = {120.f, 44.f}, P::ButtonStyle style = P::ButtonStyle::Primary) {
    return P::AddButton(parent, name, text, position, size, style);
}

// The floating panel: the recording controls, the upload form and the macro menu.
void BuildPanel(GameObject* root) {
    GameObject* canvas = kit::RootCanvas("ReplayCanvas", kReplaySortingOrder);
    // The false keeps the canvas's local values instead of recalculating them to hold its world
    // position.
    canvas->transform()->SetParent(root->transform(), false);
    auto* card = P::AddCard(canvas->transform(), kPanelSize, {0.f, 300.f});
    GameObject* panel = card->gameObject();
    panel->name = "ReplayPanel";
    auto* drag = panel->AddComponent<fw::DragAndDropUI>();
    // The dragging needs the canvas the card lives on, so the canvas has to exist before the
    // component is set up.
    drag->currentCanvas = canvas->GetComponent<engine::Canvas>();
    auto* view = panel->AddComponent<fw::RecordInputsView>();

    // The panel's four groups are stretched over the card. Their children are therefore placed
    // from the card's centre, and the view can switch a whole group at once.
    GameObject* top = P::CreateStretched("TopMenu", panel->transform());
    P::AddTextLabel(top->transform(), "Title", "Replay", 24.f, {0.f, 100.f}, {260.f, 34.f});
    GameObject* rec = P::CreateStretched("RecUI", panel->transform());
    view->timer = P::AddTextLabel(rec->transform(), "Timer", "0:00", 22.f, {-70.f, 60.f}, {110.f, 34.f});
    view->recButton = AddSmallButton(rec->transform(), "Record", "Rec", {70.f, 60.f});
    // Stop takes exactly the place of Rec, so one of the two has to be hidden at any time;
    // recording is off at first, so it is Stop.
    view->stopRectButton =
        AddSmallButton(rec->transform(), "Stop", "Stop", {70.f, 60.f}, {120.f, 44.f}, P::ButtonStyle::Secondary);
    view->stopRectButton->gameObject()->SetActive(false);

    GameObject* save = P::CreateStretched("SaveReplay", panel->transform());
    view->userName = AddField(save->transform(), "Name", "Name", {0.f, 10.f}, {260.f, 36.f});
    view->descriptionFile = AddField(save->transform(), "Description", "Description", {0.f, -32.f}, {260.f, 36.f});
    view->uploadMacroButton = AddSmallButton(save->transform(), "Upload", "Upload", {-66.f, -76.f});
    view->cancelMacroButton =
        AddSmallButton(save->transform(), "Cancel", "Cancel", {66.f, -76.f}, {120.f, 44.f}, P::ButtonStyle::Secondary);
    // The form covers the same area as the macro menu: its description field spans -50 to -14 and
    // the macro number -48 to -12. It starts hidden, and the two groups should not be shown
    // together.
    save->SetActive(false);

    GameObject* menu = P::CreateStretched("MenuMacros", panel->transform());
    view->macroId = AddField(menu->transform(), "MacroId", "Macro #", {-66.f, -30.f}, {120.f, 36.f});
    view->macroId->contentType = engine::InputField::ContentType::IntegerNumber;
    view->downloadMacroButton = AddSmallButton(menu->transform(), "Download", "Play", {66.f, -30.f});

    view->saveReplay = save;
    view->menuMacros = menu;
    view->recUI = rec;
    view->topMenu = top;
}

// One row of keys: each byte of the string becomes a key, and y is the height the whole row
// shares. Characters must be single-byte, since a multi-byte one would be split into several keys.
struct KeyRow {
    const char* keys;
    float y;
};

// One layout's rows of character keys.
std::vector<engine::Handle<GameObject>> BuildRows(Transform* parent, fw::VirtualKeyBoard* keyboard,
                                                  const std::string& name, const std::vector<KeyRow>& rows) {
    // Each row gets its own parent object, and the returned list of these is what allows a layout
    // to be switched on or off without touching its keys.
    std::vector<engine::Handle<GameObject>> lines;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        GameObject* line = P::CreateStretched(name + std::to_string(r), parent);
        const std::string keys = rows[r].keys;
        const float width = static_cast<float>(keys.size()) * (kKeySize.x + 4.f);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Centres the row whatever its length, half a pitch in from the left end. Ten keys are
            // 500 wide and run from -225 to 225 in steps of 50; the seven of "zxcvbnm" are 350
            // wide and run from -150 to 150.
            const float x = -width / 2.f + (kKeySize.x + 4.f) * (static_cast<float>(i) + 0.5f);
            auto* button = AddSmallButton(line->transform(), std::string(1, keys[i]), std::string(1, keys[i]),
                                          {x, rows[r].y}, kKeySize, P::ButtonStyle::Key);
            auto* key = button->gameObject()->AddComponent<fw::KeyboardButtonKey>();
            key->IsChar = true;
            // For ASCII the char's value is already its code point, so a plain cast is enough.
            key->Char = static_cast<char32_t>(keys[i]);
            key->VirtualKeyBoard = keyboard;
        }
        lines.emplace_back(line);
    }
    return lines;
}

// Makes a key that acts instead of typing a character. The caller's function receives the new key
// and sets the one flag that says what it does; IsChar is left at its default. The text is both
// caption and object name.
template <typename F>
void AddControlKey(Transform* parent, fw::VirtualKeyBoard* keyboard, const std::string& text, Vector2 at, float width,
                   F flag) {
    auto* button = AddSmallButton(parent, text, text, at, {width, kKeySize.y}, P::ButtonStyle::Secondary);
    auto* key = button->gameObject()->AddComponent<fw::KeyboardButtonKey>();
    key->VirtualKeyBoard = keyboard;
    flag(*key);
}

fw::VirtualKeyBoard* BuildKeyboard(GameObject* root) {
    // One above the replay panel's order, so the keyboard covers the panel while a name or
    // description is typed.
    GameObject* canvas = kit::RootCanvas("VirtualKeyboardCanvas", kReplaySortingOrder + 1);
    canvas->transform()->SetParent(root->transform(), false);
    // Made before the board so that the dimming lies behind the keys. It starts off and is handed
    // to the keyboard, which can then switch it.
    GameObject* background = P::CreateStretched("Background", canvas->transform());
    P::AddDim(background->transform());
    background->SetActive(false);
    GameObject* board = P::CreateStretched("VirtualKeyboard", canvas->transform());
    // The component must exist before any key, as each key stores a pointer to it.
    auto* keyboard = board->AddComponent<fw::VirtualKeyBoard>();
    keyboard->BackgroundPanel = background;
    P::AddCard(board->transform(), {530.f, 330.f}, {0.f, -300.f});
    keyboard->InputFieldDisplay = AddField(board->transform(), "Display", "", {0.f, -170.f}, {500.f, 44.f});
    // The letters, numbers and symbols use the same three heights, so their rows lie on top of
    // each other and just one layout may be visible.
    keyboard->AlphabeticLines = BuildRows(board->transform(), keyboard, "Letters",
                                          {{"qwertyuiop", -226.f}, {"asdfghjkl", -280.f}, {"zxcvbnm", -334.f}});
    keyboard->NumericLines = BuildRows(board->transform(), keyboard, "Numbers",
                                       {{"1234567890", -226.f}, {"-/:;()$&@", -280.f}, {".,?!'\"", -334.f}});
    keyboard->SymbolsLines = BuildRows(board->transform(), keyboard, "Symbols",
                                       {{"[]{}#%^*+=", -226.f}, {"_\\|~<>", -280.f}, {".,?!'", -334.f}});
    // The control keys run from -255 to 260, inside the card's edges at -265 and 265. There is
    // little room left, so widening one means moving or shrinking others.
    AddControlKey(board->transform(), keyboard, "Shift", {-210.f, -388.f}, 90.f, [](auto& k) { k.MayusKey = true; });
    AddControlKey(board->transform(), keyboard, "123", {-120.f, -388.f}, 70.f, [](auto& k) { k.NumbersKey = true; });
    AddControlKey(board->transform(), keyboard, "#+=", {-50.f, -388.f}, 60.f, [](auto& k) { k.SymbolsKey = true; });
    AddControlKey(board->transform(), keyboard, "abc", {10.f, -388.f}, 60.f, [](auto& k) { k.AlphabethKey = true; });
    AddControlKey(board->transform(), keyboard, "Space", {90.f, -388.f}, 100.f, [](auto& k) { k.SpaceKey = true; });
    AddControlKey(board->transform(), keyboard, "Del", {175.f, -388.f}, 60.f, [](auto& k) { k.BackspaceKey = true; });
    AddControlKey(board->transform(), keyboard, "OK", {235.f, -388.f}, 50.f, [](auto& k) { k.EnterKey = true; });
    // Called last, when all three lists of rows are set, so that the keyboard starts on the
    // letters.
    keyboard->EnableAlphabetic();
    return keyboard;
}

} // namespace

GameObject* BuildReplaySystem(Transform* parent) {
    GameObject* root = GameObject::Create("ReplaySystem");
    // Under a parent the tree lives and goes with it. Without one it is a top-level object and is
    // marked to survive scene loads.
    if (parent)
        root->transform()->SetParent(parent, false);
    else
        engine::DontDestroyOnLoad(root);
    // The keyboard hangs from the root and not from the window, so hiding the window leaves it
    // usable.
    auto* keyboard = BuildKeyboard(root);
    GameObject* window = P::CreateStretched("ReplaySystemWindow", root->transform());
    BuildPanel(window);
    // Also outside the window, so the player's components stay active while the panel is closed.
    auto* player = GameObject::Create("ReplayPlayer", root->transform());
    player->AddComponent<fw::ReadReplayInputs>();
    player->AddComponent<fw::PanZoom>();
    auto* writer = player->AddComponent<fw::WriteReplayInputs>();
    writer->virtualKeyboard = keyboard;
    auto* store = player->AddComponent<fw::SaveReplayInputs>();
    store->virtualKeyBoard = keyboard;
    root->AddComponent<fw::ReplaySystemView>()->replaySystemGO = window;
    // The window opens from the cheat menu's replay page; until then it covers nothing.
    window->SetActive(false);
    return root;
}

// The parent is passed on as given, so creating the template without one yields the copy that
// persists across scenes.
void RegisterReplaySystemTemplate() {
    engine::Templates::Register(kReplaySystemTemplate, [](Transform* parent) { return BuildReplaySystem(parent); });
}

} // namespace content::qa
