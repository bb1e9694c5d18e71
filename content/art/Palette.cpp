/*
 * Builds the aquarium colour set once and hands the same read-only object to each caller. Entries
 * are hex RGB, with a second argument where a colour has to be translucent, so painting with one
 * of those lets what lies beneath show through.
 */
#include "content/art/Palette.h"

namespace content::art {

const Palette& Palette::Aquarium() {
    // The lambda runs on the first call only. C++ makes the initialisation of a local static
    // thread-safe, and building on demand lets code that runs during static initialisation call
    // this too. The const reference stays valid until statics are destroyed at exit.
    static const Palette p = [] {
        Palette c;
        c.waterSurface = ColorF::Hex(0x8FE3F0);
        c.waterMid = ColorF::Hex(0x3FB4D6);
        c.waterDeep = ColorF::Hex(0x1F6FA8);
        c.lightRay = ColorF::Hex(0xE8FBFF, 0.16f);
        c.sand = ColorF::Hex(0xF3D9A4);
        c.sandShadow = ColorF::Hex(0xD9B77E);
        c.rock = ColorF::Hex(0x8A94A8);
        c.rockShadow = ColorF::Hex(0x5E6679);
        c.plant = ColorF::Hex(0x4CC38A);
        c.plantDark = ColorF::Hex(0x2E8F6A);
        c.plantLight = ColorF::Hex(0x9BE7B5);
        c.coral = ColorF::Hex(0xFFA6C1);
        c.coralLight = ColorF::Hex(0xFFD3E0);
        c.coralDark = ColorF::Hex(0xE0708F);
        c.gillPink = ColorF::Hex(0xFF6F9A);
        c.cheek = ColorF::Hex(0xFF7FA3, 0.55f);
        c.eye = ColorF::Hex(0x2B2238);
        c.heart = ColorF::Hex(0xFF5277);
        c.gold = ColorF::Hex(0xFFC93C);
        c.goldLight = ColorF::Hex(0xFFF0A8);
        c.goldDark = ColorF::Hex(0xD98E12);
        c.gem = ColorF::Hex(0x3FD7C0);
        c.gemLight = ColorF::Hex(0xB8FFF1);
        c.gemDark = ColorF::Hex(0x168F8A);
        c.bubble = ColorF::Hex(0xDDF8FF, 0.25f);
        c.bubbleRim = ColorF::Hex(0xFFFFFF, 0.85f);
        c.panel = ColorF::Hex(0xFFF6E6);
        c.panelBorder = ColorF::Hex(0xE2B98A);
        c.cream = ColorF::Hex(0xFFFBF2);
        c.accent = ColorF::Hex(0xFF8A5C);
        c.text = ColorF::Hex(0x3A2E4A);
        c.textLight = ColorF::Hex(0x7A6E8A);
        c.white = ColorF::Hex(0xFFFFFF);
        c.shadow = ColorF::Hex(0x10304A, 0.35f);
        return c;
    }();
    return p;
}

} // namespace content::art
