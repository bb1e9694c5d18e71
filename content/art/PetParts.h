#pragma once
// The pet's body parts, each painted on its own so the body can be dressed part by part: the
// adult's head, body, tail, limb and gill in a type's colours with its race's marks, the shared
// baby and child shapes painted pale for a colour material to tint, and an egg per race.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

// How a race marks its axolotls.
enum class PetMarks { None, Spots, Stripes, Spikes, Glow, Sprinkles, Leaves, Bolts, Fins, Crown, Fuzz };

struct PetLook {
    ColorF body, belly, gills, mark, eye, cheek, outline;
    PetMarks marks = PetMarks::None;

    // Body colour from a colour number (0 blue .. 8 yellow) and marks from a race number.
    static PetLook For(int colour, int race);
    // The pale look of the shared shapes: the colour comes from the material.
    static PetLook Pale();
};

engine::PixelBuffer PaintPetHead(int w, int h, const PetLook& look);
engine::PixelBuffer PaintPetBody(int w, int h, const PetLook& look);
engine::PixelBuffer PaintPetTail(int w, int h, const PetLook& look);
engine::PixelBuffer PaintPetLimb(int w, int h, const PetLook& look);
// One fan of three gills, as on the right side of the head (the left is drawn flipped).
engine::PixelBuffer PaintPetGills(int w, int h, const PetLook& look);
// The little ones are rounder: one chubby body with the head merged in.
engine::PixelBuffer PaintYoungBody(int w, int h, float chubbiness);
// Two closed eyes, painted pale for a tint: a lid over each eye (centres `spacing` apart across
// the middle of the sprite, `radius` each) with the lashes' dark arc.
engine::PixelBuffer PaintClosedEyes(int w, int h, float spacing, float radius);
engine::PixelBuffer PaintEgg(int w, int h, ColorF shell, ColorF spots, int race);

} // namespace content::art
