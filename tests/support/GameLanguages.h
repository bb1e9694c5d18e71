/*
 * A compile-time list with no logic of its own, shared so that tests loop over the same languages
 * in the same order.
 */
#pragma once
// The 13 languages the text tables carry, in column order, for tests that check every one.
#include "engine/core/SystemLanguage.h"

#include <array>

namespace engine::test {

// The position is the meaning: index 0 is English and index 12 Indonesian, so moving an entry
// pairs languages with the wrong columns. When adding one, change the size too: an extra entry
// will not compile, but a size larger than the list is filled up with zero values without an
// error.
inline constexpr std::array<SystemLanguage, 13> kGameLanguages{SystemLanguage::English,
                                                               SystemLanguage::Spanish,
                                                               SystemLanguage::French,
                                                               SystemLanguage::Portuguese,
                                                               SystemLanguage::Russian,
                                                               SystemLanguage::ChineseSimplified,
                                                               SystemLanguage::ChineseTraditional,
                                                               SystemLanguage::Japanese,
                                                               SystemLanguage::German,
                                                               SystemLanguage::Italian,
                                                               SystemLanguage::Korean,
                                                               SystemLanguage::Thai,
                                                               SystemLanguage::Indonesian};

} // namespace engine::test
