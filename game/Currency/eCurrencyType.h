#pragma once
// The kinds of price a catalogue entry can carry.
namespace game {

enum class eCurrencyType { coin = 0, gem = 1, fiat = 2, free = 3 };

} // namespace game
