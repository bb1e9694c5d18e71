#pragma once
// The aquarium's interface pieces: the round care buttons' faces and their icons (hand, food,
// shower, moon), the book, the tutorials' pointing hand and arrow, the stat bars' frame and
// fill, and the splash screen's logo badge.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

// A glossy round button face in the given colour.
engine::PixelBuffer PaintRoundButton(int size, ColorF face);
// A ring just outside a round button of the same sprite size: a need's fill around its button.
engine::PixelBuffer PaintNeedRing(int size);
engine::PixelBuffer PaintHandIcon(int size);
engine::PixelBuffer PaintFoodIcon(int size);
engine::PixelBuffer PaintShowerIcon(int size);
engine::PixelBuffer PaintMoonIcon(int size);
engine::PixelBuffer PaintBook(int size);
// A finger pointing down, for the tutorials' hints.
engine::PixelBuffer PaintPointingHand(int size);
// A bold arrow pointing down.
engine::PixelBuffer PaintArrow(int size, ColorF color);
// Blotches of green-brown gunk that stick to a dirty pet.
engine::PixelBuffer PaintGunk(int size);
// The shower head, nozzle down.
engine::PixelBuffer PaintShowerhead(int size);
// A falling drop of water.
engine::PixelBuffer PaintDrop(int size);
// A pill-shaped track with a soft inner shadow; nine-slices with a border of height / 2.
engine::PixelBuffer PaintBarFrame(int width, int height);
// A pill-shaped fill with a gloss stripe; tinted by the image colour.
engine::PixelBuffer PaintBarFill(int width, int height);
// The splash badge: the game's title plate with an axolotl's gills peeking over it.
engine::PixelBuffer PaintLogoBadge(int width, int height);

} // namespace content::art
