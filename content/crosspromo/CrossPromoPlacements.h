#pragma once
// The cross-promotion manager as the start-up places it: its canvas, where the banner and the
// icon go, and the templates of its six placements (full screen in both orientations, large
// banner, popup, rectangle, icon), each a picture that opens the game's store page when tapped,
// with a close button where the placement covers the game.
namespace content {

void BuildCrossPromoManager();

} // namespace content
