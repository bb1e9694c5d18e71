/*
 * Keeps the language number in PlayerPrefs and derives from it both the text column and the font
 * folder. Text look-ups read the stored number on every call, while the font and material pack are
 * cached until the language is switched. A switch stores the number, drops the cached font,
 * reloads the pack and then raises the event; the font itself loads at the next request.
 */
#include "game/Text/LanguageWizard.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "game/Text/Treasures.h"

namespace game {
namespace {

using L = engine::SystemLanguage;

// Being constexpr, it lets plain int language numbers be matched against enum values in case
// labels.
constexpr int Num(L l) { return static_cast<int>(l); }

// Shared ownership: dropping an entry here leaves a font or pack that a caller still holds alive.
struct Cache {
    std::shared_ptr<FontAsset> font;
    std::shared_ptr<FontMaterialPack> pack;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Returns the process-wide state to its start: nothing cached and no subscribers left.
engine::ProcessResetRegistration reset{"LanguageWizard", [] {
                                           TheCache() = {};
                                           LanguageWizard::LanguageChanged.Clear();
                                       }};

} // namespace

LanguageWizard::LanguageEvent LanguageWizard::LanguageChanged;

int LanguageWizard::currentLanguage() {
    if (engine::PlayerPrefs::HasKey(SavedLanguageKey)) return engine::PlayerPrefs::GetInt(SavedLanguageKey);
    const int device = static_cast<int>(engine::Application::systemLanguage());
    // Stored at the first read, so a later change of the device language no longer alters the
    // game's.
    engine::PlayerPrefs::SetInt(SavedLanguageKey, device);
    return device;
}

// Only stores the number: the cached font and pack stay and no event is raised, which is why a
// visible switch goes through SetLanguage.
void LanguageWizard::SetCurrentLanguage(int language) { engine::PlayerPrefs::SetInt(SavedLanguageKey, language); }

void LanguageWizard::SetLanguage(int language) {
    // Must come first, because the resource paths below are built from the stored language.
    SetCurrentLanguage(language);
    auto& cache = TheCache();
    engine::Log::Warning("REMEMBER TO ADD FONTS FOR OTHER LANGUAGES!!!");
    engine::Log::Warning(cache.font ? cache.font->name : std::string("(no font)"));
    if (cache.font) {
        // The main font stays loaded for the next Latin language; other scripts are large.
        if (cache.font->name != MainFontName) {
            engine::Log::Info("Unloading font " + cache.font->name);
            if (cache.pack) engine::Log::Info("Unloading material pack of " + cache.font->fontSet);
            cache.pack.reset();
        }
        // Dropped for the main font too, so the next CurrentFont call loads by the new language.
        cache.font.reset();
    }
    // Replaced before the event, so a listener asking for MaterialPack gets the new language's
    // pack.
    cache.pack = engine::Resources::Load<FontMaterialPack>(GetResourcesFontPackPath());
    LanguageChanged.Invoke();
}

// The results follow the order of IGenRow::ColumnNames, so the two must change together. Japanese
// gives 7, "JPN"; a language not listed gives 0, "EN".
int LanguageWizard::GetLanguageID(int language) {
    switch (language) {
    case Num(L::Spanish): return 1;
    case Num(L::French): return 2;
    case Num(L::Portuguese): return 3;
    case Num(L::Russian): return 4;
    case Num(L::Chinese):
    case Num(L::ChineseSimplified): return 5;
    case Num(L::ChineseTraditional): return 6;
    case Num(L::Japanese): return 7;
    case Num(L::German): return 8;
    case Num(L::Italian): return 9;
    case Num(L::Korean): return 10;
    case Num(L::Thai): return 11;
    case Num(L::Catalan): return 12; // the way to reach the Malay column
    default: return 0;
    }
}

int LanguageWizard::ColumnForKeys(int language) {
    // Labels bound by key show Malay for Indonesian.
    if (language == Num(L::Indonesian)) return 12;
    return GetLanguageID(language);
}

// Indonesian has no case in GetLanguageID, so it reads column 0 here but 12 through ColumnForKeys.
int LanguageWizard::ColumnForIds(int language) { return GetLanguageID(language); }

int LanguageWizard::GetCurrentLanguageID() { return GetLanguageID(currentLanguage()); }

std::string LanguageWizard::GetGameText(Game::rowIds id) {
    const GameRow* row = Game::Instance().GetRow(id);
    if (!row) return {};
    return row->GetStringDataByIndex(ColumnForIds(currentLanguage()));
}

std::string LanguageWizard::GetGameText(std::string_view key) {
    const GameRow* row = Game::Instance().GetRow(key); // logs an unknown key
    if (!row) return {};
    return row->GetStringDataByIndex(ColumnForKeys(currentLanguage()));
}

std::string LanguageWizard::GetItemDescription(int id, int room) {
    if (room != 0) return "Cute cats am I right?";
    // The range is checked before the cast, so only numbers from 0 to RowCount - 1 become row
    // identifiers.
    if (id < 0 || id >= Treasures::RowCount) return "Missing id description: " + std::to_string(id);
    const TreasuresRow* row = Treasures::Instance().GetRow(static_cast<Treasures::rowIds>(id));
    if (!row) return {};
    return row->GetStringDataByIndex(GetCurrentLanguageID());
}

// The result is both a folder name in the resource path and the text FontAssetOf compares, so a
// spelling changed here must change in both places.
std::string LanguageWizard::FontSetOf(int language) {
    switch (language) {
    case Num(L::Chinese):
    case Num(L::Faroese):
    case Num(L::ChineseSimplified):
    case Num(L::ChineseTraditional): return "Chinesse";
    case Num(L::Japanese): return "Japan";
    case Num(L::Korean): return "Korean";
    case Num(L::Russian): return "Russian";
    case Num(L::Thai): return "Thai";
    default: return "MainFont";
    }
}

std::string LanguageWizard::FontAssetOf(int language) {
    const std::string set = FontSetOf(language);
    if (set == "Chinesse") return "DroidSansFallback SDF";
    if (set == "Japan") return "Boku2-Bold SDF";
    if (set == "Korean") return "Typo_DodamM SDF";
    if (set == "Russian") return "Bitter-Bold SDF";
    if (set == "Thai") return "TH-Kodchasal-Regular SDF";
    // Any set not matched above falls back to the main font's name.
    return MainFontName;
}

std::string LanguageWizard::GetResourcesFontPath() {
    const int language = currentLanguage();
    // Japanese gives "Fonts/Japan/Boku2-Bold SDF".
    return FontsFolder + FontSetOf(language) + "/" + FontAssetOf(language);
}

std::string LanguageWizard::GetResourcesFontPackPath() {
    return FontsFolder + FontSetOf(currentLanguage()) + "/MaterialPack";
}

std::shared_ptr<FontAsset> LanguageWizard::CurrentFont() {
    auto& cache = TheCache();
    if (!cache.font) {
        // A failed load leaves the cache empty, so the next call tries again. For Traditional
        // Chinese a new FontAsset replaces the loaded one in the cache, leaving the loaded object
        // unchanged.
        cache.font = engine::Resources::Load<FontAsset>(GetResourcesFontPath());
        // Traditional Chinese shares the Chinese set's asset, but its glyphs take the Traditional
        // face of the CJK collection rather than the Simplified one.
        if (cache.font && currentLanguage() == Num(L::ChineseTraditional))
            cache.font = std::make_shared<FontAsset>(FontAsset{cache.font->name, "ChineseTraditional"});
    }
    return cache.font;
}

std::shared_ptr<FontMaterialPack> LanguageWizard::MaterialPack() {
    auto& cache = TheCache();
    // Covers the time before the first SetLanguage, and retries a pack that failed to load there.
    if (!cache.pack) cache.pack = engine::Resources::Load<FontMaterialPack>(GetResourcesFontPackPath());
    return cache.pack;
}

} // namespace game
