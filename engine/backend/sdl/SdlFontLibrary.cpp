/*
 * Turns a font set name, a pixel size and an outline width into an open SDL2_ttf font, and cuts or
 * measures text with it. Requests go through Get, which clamps the size and falls back to the main
 * font, to Open, which fills the cache. Split and Measure build on Get, so they share its
 * fallback. Replacing a face drops that set's cached fonts and raises the version, so font
 * pointers and runs kept from before must then be fetched again.
 */
#include "engine/backend/sdl/SdlFontLibrary.h"

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
constexpr const char* kNotoTtf = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
} // namespace

void SdlFontLibrary::FontCloser::operator()(TTF_Font* f) const {
    // Closing a font after SDL2_ttf has shut down would use a library that is gone, so the font is
    // then left alone.
    if (f && TTF_WasInit()) TTF_CloseFont(f);
}

SdlFontLibrary::SdlFontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    } else {
        started_ = true;
    }
    // Face entries are copies, not links: replacing "MainFont" later leaves "Default", "Latin" and
    // the others on the old file. Each source entry must be filled before it is copied.
    faces_[kMainFont] = {std::string(kNotoTtf) + "NotoSans-Bold.ttf", 0};
    // Labels that name no font set, and the scripts the main font covers.
    faces_["Default"] = faces_[kMainFont];
    faces_["Latin"] = faces_[kMainFont];
    faces_["Cyrillic"] = faces_[kMainFont];
    faces_["Thai"] = {std::string(kNotoTtf) + "NotoSansThai-Bold.ttf", 0};
    // The four CJK sets share one collection file and differ only in the face index, 0 to 3.
    faces_["Japanese"] = {kNotoCjk, 0};
    faces_["Korean"] = {kNotoCjk, 1};
    faces_["ChineseSimplified"] = {kNotoCjk, 2};
    faces_["ChineseTraditional"] = {kNotoCjk, 3};
    faces_["Chinese"] = faces_["ChineseSimplified"];
    // The names the game's language tables give its font sets.
    faces_["Chinesse"] = faces_["ChineseSimplified"];
    faces_["Japan"] = faces_["Japanese"];
    faces_["Russian"] = faces_[kMainFont];
}

SdlFontLibrary::~SdlFontLibrary() {
    // Fonts must close before TTF_Quit; left to the member destructors they would go after it.
    fonts_.clear();
    if (started_) TTF_Quit();
}

void SdlFontLibrary::SetFace(const std::string& fontSet, Face face) {
    faces_[fontSet] = std::move(face);
    // Drops every size and outline of the set, and the missing mark below too, so the new file
    // gets its own try and its own warning.
    std::erase_if(fonts_, [&](const auto& kv) { return kv.first.fontSet == fontSet; });
    missing_.erase(fontSet);
    ++version_;
}

bool SdlFontLibrary::HasFontSet(const std::string& fontSet) const { return faces_.count(fontSet) > 0; }

TTF_Font* SdlFontLibrary::Open(const std::string& fontSet, int pixelSize, int outline) {
    const Key key{fontSet, pixelSize, outline};
    // The cache is asked first, so a font already open is returned even if another size of its set
    // failed later.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = nullptr;
    auto face = faces_.find(fontSet);
    if (started_ && face != faces_.end() && !missing_.count(fontSet)) {
        font = TTF_OpenFontIndex(face->second.path.c_str(), pixelSize, face->second.index);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        }
    }
    if (!font) {
        // One failure marks the whole set, at every size: later calls for uncached sizes skip the
        // file and log nothing until SetFace clears the mark.
        if (!missing_.count(fontSet)) {
            missing_.insert(fontSet);
            Log::Warning("Font set \"" + fontSet + "\" is not available (" +
                         (face != faces_.end() ? face->second.path : std::string("unknown")) +
                         "); using the main font");
        }
        return nullptr;
    }
    return fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font)).first->second.get();
}

TTF_Font* SdlFontLibrary::Get(const std::string& fontSet, int pixelSize, int outline) {
    // A size of 0 or less opens at 1, and one above 1000 at 1000.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (TTF_Font* f = Open(fontSet, pixelSize, outline)) return f;
    if (fontSet == kMainFont) return nullptr;
    return Open(kMainFont, pixelSize, outline);
}

std::vector<SdlFontLibrary::Run> SdlFontLibrary::Split(const std::string& fontSet, std::u32string_view text,
                                                       int pixelSize, int outline) {
    std::vector<Run> runs;
    TTF_Font* own = Get(fontSet, pixelSize, outline);
    TTF_Font* main = Get(kMainFont, pixelSize, outline);
    for (char32_t c : text) {
        TTF_Font* f = own;
        // If the set fell back to the main font, both pointers are equal and no glyph is checked.
        // A glyph that neither font has also goes to the main font.
        if (own != main && main && (!own || !TTF_GlyphIsProvided32(own, static_cast<Uint32>(c)))) f = main;
        if (!f) continue;
        // Neighbours with the same font share a run: a Thai letter followed by "12", with no
        // digits in the Thai face, gives two runs, the second holding both digits.
        if (runs.empty() || runs.back().font != f) runs.push_back({f, {}});
        runs.back().text.push_back(c);
    }
    return runs;
}

SdlFontLibrary::Metrics SdlFontLibrary::Measure(const std::string& fontSet, std::u32string_view text, int pixelSize) {
    Metrics m;
    TTF_Font* base = Get(fontSet, pixelSize);
    if (!base) return m;
    // Starting from the set's own font gives empty text a line height and an ascent with zero
    // width.
    m.lineHeight = static_cast<float>(TTF_FontLineSkip(base));
    m.ascent = static_cast<float>(TTF_FontAscent(base));
    if (text.size() == 1) {
        // One code point alone: the font's own advance. Shaping it alone would measure a
        // combining mark (Thai vowels and tones) as a whole dotted-circle glyph.
        const auto runs = Split(fontSet, text, pixelSize);
        int advance = 0;
        if (!runs.empty() && TTF_GlyphMetrics32(runs[0].font, static_cast<Uint32>(text[0]), nullptr, nullptr, nullptr,
                                                nullptr, &advance) == 0) {
            m.width = static_cast<float>(advance);
            m.lineHeight = std::max(m.lineHeight, static_cast<float>(TTF_FontLineSkip(runs[0].font)));
            m.ascent = std::max(m.ascent, static_cast<float>(TTF_FontAscent(runs[0].font)));
            return m;
        }
    }
    // Widths add up over the runs while height and ascent take the largest, so a fallback font can
    // make the line taller. A single code point whose metrics failed is measured here too.
    for (const Run& run : Split(fontSet, text, pixelSize)) {
        int w = 0;
        const std::string utf8 = Utf8::Encode(run.text);
        if (TTF_SizeUTF8(run.font, utf8.c_str(), &w, nullptr) == 0) m.width += static_cast<float>(w);
        m.lineHeight = std::max(m.lineHeight, static_cast<float>(TTF_FontLineSkip(run.font)));
        m.ascent = std::max(m.ascent, static_cast<float>(TTF_FontAscent(run.font)));
    }
    return m;
}

} // namespace engine
