/*
 * Turns the service's reply into plain structs, checking from the outside in: size, JSON, the data
 * object, the application object, then each promoted game and its pictures. A failure in the outer
 * levels rejects the whole reply, while a bad game or picture is dropped alone and its neighbours
 * are kept in order.
 */
#include "framework/CrossPromo/CrossPromoConfig.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace fw {

// Admits listed characters rather than banning known bad ones, so slashes, colons, spaces and
// non-ASCII bytes all fail: "cover_1.png" passes, "a/b.png" stops at the slash.
bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string CrossPromoPromotedApplication::GetStoreURL() const {
    // A configured click address wins; otherwise the link is built from googleId, so "com.a.b"
    // gives a link ending in "id=com.a.b".
    if (!clickUrl.empty()) return clickUrl;
    return "https://play.google.com/store/apps/details?id=" + googleId;
}

namespace {

CrossPromoMedia ReadMedia(const engine::Json& j) {
    CrossPromoMedia m;
    engine::ReadMember(j, "filename", m.filename);
    engine::ReadMember(j, "imageSize", m.imageSize);
    engine::ReadMember(j, "enabled", m.enabled);
    return m;
}

std::optional<CrossPromoPromotedApplication> ReadPromoted(const engine::Json& j) {
    if (!j.is_object()) return std::nullopt;
    CrossPromoPromotedApplication app;
    engine::ReadMember(j, "id", app.id);
    engine::ReadMember(j, "name", app.name);
    engine::ReadMember(j, "appleId", app.appleId);
    engine::ReadMember(j, "googleId", app.googleId);
    engine::ReadMember(j, "weight", app.weight);
    engine::ReadMember(j, "impressionUrl", app.impressionUrl);
    engine::ReadMember(j, "clickUrl", app.clickUrl);
    // Checked before the pictures are read, because the id becomes the folder that holds them in
    // the cache.
    if (!IsSafeFileName(app.id)) {
        engine::Log::Warning("[CrossPromo] ignoring a promoted app whose id cannot name a folder");
        return std::nullopt;
    }
    // Clamps the weight to 0..1000: -5 becomes 0 and 5000 becomes 1000.
    if (app.weight < 0) app.weight = 0;
    if (app.weight > 1000) app.weight = 1000; // a weight is a share, not a list length
    // A game with no media array, or with every picture dropped, is still returned with an empty
    // list.
    if (auto it = j.find("media"); it != j.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            CrossPromoMedia m = ReadMedia(entry);
            if (!IsSafeFileName(m.filename)) {
                engine::Log::Warning("[CrossPromo] ignoring a picture of " + app.id + " whose name cannot name a file");
                continue;
            }
            // Pictures with enabled false are added as well; the flag travels with them for the
            // user of the list to check.
            app.media.push_back(std::move(m));
        }
    }
    return app;
}

} // namespace

std::optional<CrossPromoData> CrossPromoData::Parse(std::string_view text) {
    // Tested before parsing, so an oversized reply costs no parse. Exactly 1048576 bytes still
    // pass.
    if (text.size() > kMaxReplyBytes) {
        engine::Log::Warning("[CrossPromo] the configuration is too large; ignored");
        return std::nullopt;
    }
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    auto data = parsed.value.find("data");
    if (data == parsed.value.end() || !data->is_object()) return std::nullopt;
    auto application = data->find("application");
    if (application == data->end() || !application->is_object()) return std::nullopt;
    CrossPromoData out;
    engine::ReadMember(*data, "cdnUrl", out.data.cdnUrl);
    CrossPromoCurrentApplication app;
    engine::ReadMember(*application, "id", app.id);
    engine::ReadMember(*application, "name", app.name);
    engine::ReadMember(*application, "appleId", app.appleId);
    engine::ReadMember(*application, "googleId", app.googleId);
    engine::ReadMember(*application, "spacingLength", app.spacingLength);
    // Without a crossSale array the result is valid and simply promotes nothing.
    if (auto it = application->find("crossSale"); it != application->end() && it->is_array())
        for (const auto& entry : *it)
            if (auto promoted = ReadPromoted(entry)) app.crossSale.push_back(std::move(*promoted));
    out.data.application = std::move(app);
    return out;
}

} // namespace fw
