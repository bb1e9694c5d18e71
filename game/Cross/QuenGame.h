#pragma once
// One game of the studio's catalogue, as the catalogue service lists it, and the catalogue
// itself. Texts from the service are data: pictures come only from http(s) addresses or from
// packaged sprites named by a safe path, and overlong texts are cut.
#include "engine/core/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct QuenGame {
    int pk = 0;
    int order = 0;
    // The interstitial's weight: 2 or more preferred, 1 eligible, 0 or less never there.
    int cross_promotion = 0;
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string description;
    std::string androidLink;
    std::string iOSLink;

    // The HTML colour texts; opaque black when they do not read.
    engine::Color ColorBG() const;
    engine::Color ColorFG() const;
    // The store link for the platform the game runs on: androidLink on Android, iOSLink elsewhere.
    const std::string& StoreLink() const;
};

struct QuenGames {
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;
    static constexpr std::size_t kMaxGames = 200;
    static constexpr std::size_t kMaxTextLength = 2048;

    // Absent when the reply has no "games" array.
    std::optional<std::vector<QuenGame>> games;

    // None when the text is too large or is not a JSON object.
    static std::optional<QuenGames> Parse(std::string_view text);
};

} // namespace game
