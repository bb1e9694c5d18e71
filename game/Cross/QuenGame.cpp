/*
 * Reads the catalogue's JSON into plain game records, with limits on the size of the text, the
 * length of each field and the number of games. Parse separates two outcomes: no result when the
 * text is too large or is not a JSON object, and a result without a list when "games" is not an
 * array. The colour and link helpers work on the stored texts at each call.
 */
#include "game/Cross/QuenGame.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace game {
namespace {

engine::Color ParseOrBlack(const std::string& text) {
    engine::Color c = engine::Color::black();
    // Black is set again because a failed parse may have written to the colour.
    if (!engine::Color::TryParseHtmlString(text, c)) c = engine::Color::black();
    return c;
}

void ReadText(const engine::Json& j, std::string_view name, std::string& out) {
    if (!engine::ReadMember(j, name, out)) return;
    // A text that is too long is emptied, not cut, since part of an address or path would name
    // something else.
    if (out.size() > QuenGames::kMaxTextLength) out.clear();
}

QuenGame ReadGame(const engine::Json& j) {
    QuenGame g;
    engine::ReadMember(j, "pk", g.pk);
    engine::ReadMember(j, "order", g.order);
    engine::ReadMember(j, "cross_promotion", g.cross_promotion);
    ReadText(j, "name", g.name);
    ReadText(j, "slug", g.slug);
    ReadText(j, "colorBG", g.colorBG);
    ReadText(j, "colorFG", g.colorFG);
    ReadText(j, "logo", g.logo);
    ReadText(j, "storeIcon", g.storeIcon);
    ReadText(j, "socialImage", g.socialImage);
    ReadText(j, "crossPromo", g.crossPromo);
    ReadText(j, "intersitial", g.intersitial);
    ReadText(j, "description", g.description);
    ReadText(j, "androidLink", g.androidLink);
    ReadText(j, "iOSLink", g.iOSLink);
    return g;
}

} // namespace

engine::Color QuenGame::ColorBG() const { return ParseOrBlack(colorBG); }
engine::Color QuenGame::ColorFG() const { return ParseOrBlack(colorFG); }

const std::string& QuenGame::StoreLink() const {
    return engine::Application::platform() == engine::RuntimePlatform::Android ? androidLink : iOSLink;
}

std::optional<QuenGames> QuenGames::Parse(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxReplyBytes) {
        engine::Log::Warning("The studio's game catalogue is too large; ignored");
        return std::nullopt;
    }
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    QuenGames out;
    auto it = parsed.value.find("games");
    if (it == parsed.value.end() || !it->is_array()) return out;
    // Created before the loop, so an empty array gives an empty list, which callers can tell from
    // a missing one.
    out.games.emplace();
    for (const auto& entry : *it) {
        // Entries that are not objects are skipped and do not count towards the limit, so
        // positions can shift: in [5, {...}] the object becomes game 0.
        if (!entry.is_object()) continue;
        // Games past the limit are ignored; those already read are kept.
        if (out.games->size() == kMaxGames) break;
        out.games->push_back(ReadGame(entry));
    }
    return out;
}

} // namespace game
