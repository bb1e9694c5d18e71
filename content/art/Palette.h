#pragma once
// The game's named colours, so every painter draws from one coherent set: soft aquarium water,
// warm sand, coral pinks for the axolotls, creamy interface panels and a dark ink for text.
#include "content/art/ColorF.h"

namespace content::art {

struct Palette {
    // Water, top to bottom.
    ColorF waterSurface, waterMid, waterDeep, lightRay;
    // Floor and scenery.
    ColorF sand, sandShadow, rock, rockShadow, plant, plantDark, plantLight;
    // Pets and love.
    ColorF coral, coralLight, coralDark, gillPink, cheek, eye, heart;
    // Treasures.
    ColorF gold, goldLight, goldDark, gem, gemLight, gemDark, bubble, bubbleRim;
    // Interface.
    ColorF panel, panelBorder, cream, accent, text, textLight;
    ColorF white, shadow;

    // The default look: a bright, friendly aquarium.
    static const Palette& Aquarium();
};

} // namespace content::art
