#pragma once
// Puts a text on a label after giving the label the current language's font (and, for rich
// labels, the material variant asked for), so a label never draws a script its font lacks.
#include <string>

namespace engine {
class TextLabel;
class InputField;
} // namespace engine

namespace game {

void UpdateText(engine::TextLabel& label, std::string text, int MaterialId);
// Input fields take the font for the whole field; the material number is not used.
void UpdateText(engine::InputField& field, std::string text, int MaterialId);

} // namespace game
