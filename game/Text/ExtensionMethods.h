#pragma once
// Small helpers on engine types. This file holds the label update the tutorials call; the
// language's font joins later.
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

class ExtensionMethods {
public:
    // Puts the text on the label with the font material of that index.
    static void UpdateText(engine::TextLabel& label, const std::string& text, int material = 0) {
        label.fontMaterialIndex = material;
        label.SetText(text);
    }
};

} // namespace game
