#pragma once
// Puts the game's fonts and their material packs into the packaged resources, one font-set
// folder per script: "Fonts/<set>/<font asset>" and "Fonts/<set>/MaterialPack".
namespace content {

void RegisterFontAssets();

} // namespace content
