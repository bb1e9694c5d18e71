#pragma once
// The game's language service: keeps the chosen language (a device-language number) in the
// store, picks the column of the text tables it reads, answers text look-ups and loads the font
// and material pack of the language's script.
#include "engine/core/Event.h"
#include "engine/core/SystemLanguage.h"

#include "game/Text/FontAsset.h"
#include "game/Text/FontMaterialPack.h"
#include "game/Text/Game.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class LanguageWizard {
public:
    using LanguageEvent = engine::Event<>;

    static inline const std::string SavedLanguageKey = "SAVED_LANGUAGE";
    static inline const std::string FontsFolder = "Fonts/";
    static inline const std::string MainFontName = "Relay-Bold SDF";

    // Raised after every SetLanguage.
    static LanguageEvent LanguageChanged;

    // The stored language; on the first read the device language, which is then stored.
    static int currentLanguage();
    static void SetCurrentLanguage(int language);
    static void SetLanguage(int language);
    static void SetLanguage(engine::SystemLanguage language) { SetLanguage(static_cast<int>(language)); }

    static std::string GetGameText(Game::rowIds id);
    // Unknown keys are logged and give an empty text.
    static std::string GetGameText(std::string_view key);
    static std::string GetItemDescription(int id, int room);

    static int GetCurrentLanguageID();
    // The table column (0..12) a language reads; 0 for any language without its own.
    static int GetLanguageID(int language);
    // The columns for look-ups by row key and by row identifier (they differ for Indonesian).
    static int ColumnForKeys(int language);
    static int ColumnForIds(int language);

    // Loaded on first use and kept until SetLanguage; null while the resource is missing.
    static std::shared_ptr<FontAsset> CurrentFont();
    static std::shared_ptr<FontMaterialPack> MaterialPack();

    // The font-set folder of a language ("MainFont", "Chinesse", ...) and its font asset.
    static std::string FontSetOf(int language);
    static std::string FontAssetOf(int language);
    static std::string GetResourcesFontPath();
    static std::string GetResourcesFontPackPath();
};

} // namespace game
