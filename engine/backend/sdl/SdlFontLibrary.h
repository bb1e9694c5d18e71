#pragma once
// The window's fonts: one font set per script (Debian's Noto faces), opened with SDL2_ttf at each
// pixel size asked for and kept. Text a set's face lacks (Latin digits in Thai, say) falls back
// to the main font glyph by glyph; a set whose file is missing is reported once and stands in
// with the main font.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontLibrary {
public:
    static constexpr const char* kMainFont = "MainFont";

    struct Face {
        std::string path;
        long index = 0; // face within a collection (.ttc)
    };

    // A stretch of text drawn with one font.
    struct Run {
        TTF_Font* font = nullptr;
        std::u32string text;
    };

    struct Metrics {
        float width = 0;
        float lineHeight = 0;
        float ascent = 0;
    };

    // Starts SDL2_ttf; the known font sets are the Noto faces of this machine.
    SdlFontLibrary();
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // "MainFont" (Latin, Cyrillic, Greek; also as "Default", "Latin", "Cyrillic"), "Thai",
    // "Japanese" (also "Japan"), "Korean", "ChineseSimplified" (also "Chinese", "Chinesse"),
    // "ChineseTraditional", "Russian" (the main font); a name may be replaced or added.
    void SetFace(const std::string& fontSet, Face face);
    bool HasFontSet(const std::string& fontSet) const;

    // The font of a set at a pixel size (the main font when the set's file is missing, null when
    // even that one is); outline > 0 gives the outlined variant.
    TTF_Font* Get(const std::string& fontSet, int pixelSize, int outline = 0);

    // Splits text into runs: the set's font where it has the glyph, else the main font.
    std::vector<Run> Split(const std::string& fontSet, std::u32string_view text, int pixelSize, int outline = 0);

    Metrics Measure(const std::string& fontSet, std::u32string_view text, int pixelSize);

    // Goes up whenever faces change (fonts opened before may be gone).
    unsigned version() const { return version_; }

    // Font sets reported missing so far.
    const std::set<std::string>& missing() const { return missing_; }

private:
    struct Key {
        std::string fontSet;
        int size;
        int outline;
        auto operator<=>(const Key&) const = default;
    };
    struct FontCloser {
        void operator()(TTF_Font* f) const;
    };
    TTF_Font* Open(const std::string& fontSet, int pixelSize, int outline);

    std::map<std::string, Face> faces_;
    std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<std::string> missing_;
    bool started_ = false;
    unsigned version_ = 0;
};

} // namespace engine
