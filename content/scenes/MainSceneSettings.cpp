/*
 * Builds the book's settings page and, on a canvas of its own, the rating prompt. BuildSettings
 * creates the hidden page with game::Settings on it, fills it row by row from the layout
 * constants, and hands the widgets that component works with to its fields. Input travels from a
 * widget's listener through a handle to a method of game::Settings, EditInputField or RateMe, and
 * is dropped when the handle yields null. The finished page and prompt are published in
 * book.settings and book.rateUs, where other code finds them.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include "framework/SplashScreen/PrivacyCenterController.h"

#include "game/UI/EditInputField.h"
#include "game/UI/Localization/LanguageButton.h"
#include "game/UI/RateMe.h"
#include "game/UI/Settings.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Flags.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneSettingsLayout.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
using kit::Box;
namespace S = layout::settings;

Color Ink() { return Color::FromRgba8(art::Palette::Aquarium().text.ToRgba8()); }

// The languages the game is written in, with their names as their speakers write them.
struct Language {
    // Identifies the language throughout this page: it selects the flag art, names the sprite and
    // the button, and is stored in LanguageButton and in allFlags.
    int number;
    const char* name;
};
// The order here is the order of the flags on the page, left to right and then down. The 13
// entries fill rows of 5, 5 and 3.
constexpr Language kLanguages[] = {
    {10, "English"},  {34, "Español"},  {14, "Français"},     {28, "Português"}, {30, "Русский"},
    {40, "简体中文"}, {41, "繁體中文"}, {22, "日本語"},       {15, "Deutsch"},   {21, "Italiano"},
    {23, "한국어"},   {36, "ไทย"},      {5, "Bahasa Melayu"},
};

std::shared_ptr<engine::Sprite> FlagSprite(int language) {
    // The number is part of the name, so every language has its own sprite name, such as "Flag10".
    // The 96 x 64 picture has the same 3:2 shape as the 72 x 48 button that shows it.
    return kit::Painted("Flag" + std::to_string(language), 96, 64,
                        [language] { return art::PaintLanguageFlag(language, 96, 64); });
}

// Ink on the page's paper, plain (no outline).
engine::TextLabel* InkLabel(const std::string& name, engine::Transform* parent, const Box& box, game::Game::rowIds row,
                            float size, engine::TextAlignmentOptions alignment) {
    // The closing 0 matches the fontMaterialIndex of 0 that is set by hand on the AddLabel texts
    // of this page.
    auto* label = kit::AddLocalizedLabel(name, parent, box, row, size, Ink(), 0);
    label->alignment = alignment;
    return label;
}

// Row labels share one column and one size and differ in height alone. A label lines up with its
// control because the layout gives both the same y, for example 310 for the music label and the
// slider.
engine::TextLabel* RowLabel(const std::string& name, engine::Transform* parent, float y, game::Game::rowIds row) {
    return InkLabel(name, parent, {{0.5f, 0.5f}, {S::kLabelX, y}, S::kLabelSize}, row, S::kTextSize,
                    engine::TextAlignmentOptions::Left);
}

engine::Slider* VolumeSlider(engine::Transform* parent) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* go = kit::Panel("Volume", parent, S::kSlider);
    kit::AddImage(go, PanelSprite("SliderTrack", pal.panelBorder.WithAlpha(0.4f), pal.panelBorder), Color::white(),
                  true);
    auto* slider = go->AddComponent<engine::Slider>();
    GameObject* fill = kit::Fill("Fill", go->transform());
    kit::AddImage(fill, PanelSprite("SliderFill", pal.accent, pal.accent));
    // The fill and the handle are children of the track, and the slider receives their rects, so
    // both have to exist before it is returned.
    slider->fillRect = kit::Rt(fill);
    GameObject* handle = kit::Panel("Handle", go->transform(), {{0.5f, 0.5f}, {}, S::kHandleSize});
    kit::AddImage(handle, kit::Painted("SliderHandle", 64, 64,
                                       [] { return art::PaintRoundButton(64, art::Palette::Aquarium().white); }));
    slider->handleRect = kit::Rt(handle);
    return slider;
}

engine::Toggle* Switch(engine::Transform* parent) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* go = kit::Panel("Notifications", parent, S::kToggle);
    auto* face = kit::AddImage(go, PanelSprite("SwitchOff", pal.panelBorder.WithAlpha(0.5f), pal.panelBorder),
                               Color::white(), true);
    auto* toggle = go->AddComponent<engine::Toggle>();
    // The off face sits on the toggle's own object and the on face fills it as a child. The toggle
    // gets the first as targetGraphic and the second as graphic, so swapping them would mix up the
    // two states.
    toggle->targetGraphic = engine::Handle<engine::Graphic>(face);
    GameObject* on = kit::Fill("On", go->transform());
    toggle->graphic = engine::Handle<engine::Graphic>(
        kit::AddImage(on, PanelSprite("SwitchOn", art::ColorF::Hex(0x7FC8A9), pal.white)));
    // A knob of 44 in a switch 52 high leaves 4 units above and below, the same as its inset of 4
    // from the right edge.
    GameObject* knob = kit::Panel("Knob", on->transform(), {{1.f, 0.5f}, {-4.f, 0.f}, {44.f, 44.f}});
    kit::AddImage(knob, kit::Painted("SwitchKnob", 64, 64,
                                     [] { return art::PaintRoundButton(64, art::Palette::Aquarium().white); }));
    return toggle;
}

engine::Button* WideButton(const std::string& name, engine::Transform* parent, const Box& box) {
    const auto& pal = art::Palette::Aquarium();
    return kit::AddButton(name, parent, box, PanelSprite("SettingsButton", pal.white, pal.accent));
}

void BuildNameField(engine::Transform* page) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* go = kit::Panel("PetName", page, S::kNameField);
    kit::AddImage(go, PanelSprite("NameField", pal.white, pal.panelBorder), Color::white(), true);
    auto* field = go->AddComponent<engine::InputField>();
    // The text is inset by 12 units on either side, which makes it 276 wide in a field of 300.
    auto* text = kit::AddLabel("Text", go->transform(), {{0.5f, 0.5f}, {}, S::kNameField.size - Vector2{24.f, 0.f}}, "",
                               S::kTextSize, Ink());
    text->alignment = engine::TextAlignmentOptions::Left;
    text->fontMaterialIndex = 0;
    field->textComponent = engine::Handle<engine::Graphic>(text);
    field->characterLimit = 20;
    // The edit component goes on the page object, not on the field, and reaches the field through
    // petName.
    auto* edit = page->gameObject()->AddComponent<game::EditInputField>();
    edit->petName = field;
    auto* pencil = kit::AddButton(
        "EditName", page, S::kNameEdit,
        kit::Painted("EditNameFace", 64, 64, [] { return art::PaintRoundButton(64, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("EditNameStar", 64, 64, [] { return art::PaintStar(64); }), 0.6f);
    engine::Handle<game::EditInputField> ref(edit);
    pencil->onClick.AddListener([ref] {
        if (auto* e = ref.Get()) e->EditText();
    });
}

void BuildRatePrompt(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* canvas = kit::RootCanvas("RateCanvas", S::kRateSortingOrder);
    // The prompt is a child of the canvas, so hiding it leaves the canvas itself active. Being
    // outside the book, it does not depend on a book page being open.
    GameObject* prompt = kit::Fill("RateUs", canvas->transform());
    kit::AddImage(prompt, nullptr, Color{0.f, 0.f, 0.f, 0.45f}, true);
    GameObject* card = kit::Panel("Card", prompt->transform(), S::kRateCard);
    kit::AddImage(card, PanelSprite("RateCard", pal.cream, pal.accent));
    InkLabel("Question", card->transform(), S::kRateQuestion, game::Game::rowIds::UI_RateMe_Text, 34.f,
             engine::TextAlignmentOptions::Center);
    auto* rate = prompt->AddComponent<game::RateMe>();
    engine::Handle<game::RateMe> ref(rate);
    // The three answers differ just in the RateMe method they call. The listeners do not hide the
    // prompt themselves.
    TextButton("Yes", card->transform(), S::kRateYes, game::Game::rowIds::UI_RateMe_Yes)->onClick.AddListener([ref] {
        if (auto* r = ref.Get()) r->Rate();
    });
    TextButton("Later", card->transform(), S::kRateLater, game::Game::rowIds::UI_RateMe_Later)
        ->onClick.AddListener([ref] {
            if (auto* r = ref.Get()) r->RemindLater();
        });
    TextButton("No", card->transform(), S::kRateNo, game::Game::rowIds::UI_RateMe_No)->onClick.AddListener([ref] {
        if (auto* r = ref.Get()) r->DontRate();
    });
    prompt->SetActive(false);
    parts.canvas->book.rateUs = prompt;
}

} // namespace

// The settings page of the book, and the rating prompt the switchboard opens.
void BuildSettings(MainParts& parts) {
    GameObject* page = kit::Fill("Settings", parts.bookPages);
    // The page is inactive before game::Settings is added and nothing here activates it, so the
    // component's fields are filled in before the page is first shown.
    page->SetActive(false);
    auto* settings = page->AddComponent<game::Settings>();
    engine::Transform* t = page->transform();

    RowLabel("MusicLabel", t, S::kMusicY, game::Game::rowIds::Settings_4);
    settings->VolumeSlider = VolumeSlider(t);
    RowLabel("NotificationsLabel", t, S::kNotificationsY, game::Game::rowIds::Settings_2);
    settings->NotificationToggle = Switch(t);
    // One handle serves the slider, the switch and the support button; each listener takes its own
    // copy.
    engine::Handle<game::Settings> ref(settings);
    // The new value is ignored: SetVolume takes no argument, and the slider is already at hand in
    // VolumeSlider.
    settings->VolumeSlider->onValueChanged.AddListener([ref](float) {
        if (auto* s = ref.Get()) s->SetVolume();
    });
    settings->NotificationToggle->onValueChanged.AddListener([ref](bool) {
        if (auto* s = ref.Get()) s->ToggleNotification();
    });

    BuildNameField(t);

    RowLabel("LanguageLabel", t, S::kLanguageY, game::Game::rowIds::Settings_1);
    // Created empty, since this function does not know the current language; game::Settings
    // receives the label to work with.
    settings->languageText = kit::AddLabel("LanguageName", t, S::kLanguageName, "", S::kTextSize, Ink());
    settings->languageText->alignment = engine::TextAlignmentOptions::Center;
    settings->languageText->fontMaterialIndex = 0;
    // 10 is the number of English in kLanguages, and the two have to stay in step.
    settings->englishFlag = FlagSprite(10);
    const int n = static_cast<int>(std::size(kLanguages));
    for (int i = 0; i < n; ++i) {
        const Language& language = kLanguages[i];
        // Index 7, for example, falls in row 1, column 2.
        const int row = i / S::kFlagColumns, col = i % S::kFlagColumns;
        // The last row may be short: with 13 flags, row 2 holds min(5, 13 - 10) = 3.
        const int inRow = std::min(S::kFlagColumns, n - row * S::kFlagColumns);
        // Centres each row on x = 0 by its own count. A full row runs from -176 to 176 in steps of
        // 88, and the last row of three sits at -88, 0 and 88.
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.f) * S::kFlagStep.x;
        auto sprite = FlagSprite(language.number);
        auto* button = kit::AddButton(
            std::string("Flag_") + std::to_string(language.number), t,
            {{0.5f, 0.5f}, {x, S::kFlagsTopY - static_cast<float>(row) * S::kFlagStep.y}, S::kFlagSize}, sprite);
        auto* flagButton = button->gameObject()->AddComponent<game::LanguageButton>();
        flagButton->language = language.number;
        // The list shares the sprite of the button, so the flag shown for a language is the same
        // picture in both.
        settings->allFlags.push_back({language.number, sprite, language.name});
    }

    engine::Button* support = WideButton("Support", t, S::kSupport);
    settings->helpButtonText = kit::AddLabel("Label", support->transform(), {{0.5f, 0.5f}, {}, S::kSupport.size}, "",
                                             S::kButtonTextSize, Ink());
    settings->helpButtonText->alignment = engine::TextAlignmentOptions::Center;
    settings->helpButtonText->fontMaterialIndex = 0;
    support->onClick.AddListener([ref] {
        if (auto* s = ref.Get()) s->SendSupportEmail();
    });
    engine::Button* privacy = WideButton("PrivacyCenter", t, S::kPrivacy);
    InkLabel("Label", privacy->transform(), {{0.5f, 0.5f}, {}, S::kPrivacy.size}, game::Game::rowIds::privacy_center,
             S::kButtonTextSize, engine::TextAlignmentOptions::Center);
    // No click listener is added here; the button is handed to game::Settings together with the
    // controller below.
    settings->PrivacyCenterButton = privacy;
    // The privacy centre opens over everything, on the rating prompt's canvas level.
    GameObject* popups = kit::RootCanvas("SettingsPopups", S::kRateSortingOrder + 1);
    // This canvas sorts at 17 + 1 = 18, one above the rating prompt. Popups get it as their
    // parent, so raising the prompt's order moves them along with it.
    auto* privacyCenter = popups->AddComponent<fw::PrivacyCenterController>();
    privacyCenter->popupParent = popups->transform();
    settings->privacyCenterController = privacyCenter;

    // BuildPromoCodes tests this field: while it is empty, the code field gets a page of its own.
    parts.canvas->book.settings = page;
    BuildRatePrompt(parts);
}

} // namespace content::mainscene
