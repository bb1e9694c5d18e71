#pragma once
// A whole axolotl painted from the front and a little above: the look every colour of pet
// shares, used where one picture stands for the pet (previews, catalogue cards).
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"
#include "content/art/Palette.h"

namespace content::art {

struct AxolotlColours {
    ColorF body, belly, gills, eye, cheek, outline;

    // The classic pink axolotl of the palette.
    static AxolotlColours From(const Palette& palette);
};

engine::PixelBuffer PaintAxolotlPreview(int size,
                                        const AxolotlColours& colours = AxolotlColours::From(Palette::Aquarium()));

} // namespace content::art
