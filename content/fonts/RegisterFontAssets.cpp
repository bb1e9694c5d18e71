#include "content/fonts/RegisterFontAssets.h"

#include "engine/scene/Resources.h"

#include "game/Text/FontAsset.h"
#include "game/Text/FontMaterialPack.h"

#include <memory>

namespace content {
namespace {

struct FontEntry {
    const char* fontSet;
    const char* name;
};

// The window draws each set with a Noto face: MainFont and Russian with Noto Sans Bold, Thai
// with Noto Sans Thai Bold, the CJK sets with the matching face of Noto Sans CJK.
constexpr FontEntry kFonts[] = {
    {"MainFont", "Relay-Bold SDF"}, {"Russian", "Bitter-Bold SDF"}, {"Thai", "TH-Kodchasal-Regular SDF"},
    {"Japan", "Boku2-Bold SDF"},    {"Korean", "Typo_DodamM SDF"},  {"Chinesse", "DroidSansFallback SDF"},
};

// Plain, outlined, shadowed: the label styles the interface asks for by number.
constexpr int kMaterialVariants = 3;

} // namespace

void RegisterFontAssets() {
    for (const FontEntry& f : kFonts) {
        const std::string folder = std::string("Fonts/") + f.fontSet + "/";
        engine::Resources::Register(folder + f.name,
                                    std::make_shared<game::FontAsset>(game::FontAsset{f.name, f.fontSet}));
        std::vector<int> materials;
        for (int i = 0; i < kMaterialVariants; ++i) materials.push_back(i);
        engine::Resources::Register(folder + "MaterialPack",
                                    std::make_shared<game::FontMaterialPack>(std::move(materials)));
    }
}

} // namespace content
