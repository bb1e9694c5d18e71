#pragma once
// A font as the packaged resources hold it: its asset name and the script set (font-set folder)
// it belongs to, which the window maps to a real face.
#include <string>

namespace game {

struct FontAsset {
    std::string name;    // "Relay-Bold SDF"
    std::string fontSet; // "MainFont"
};

} // namespace game
