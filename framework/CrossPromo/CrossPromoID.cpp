/*
 * Finds the identity by asking for a registered object first and parsing the packaged text only
 * when there is none. Parsed results are not kept, so each such call builds a separate object.
 */
#include "framework/CrossPromo/CrossPromoID.h"

#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

namespace fw {

std::shared_ptr<CrossPromoID> CrossPromoID::Load() {
    if (auto registered = engine::Resources::Load<CrossPromoID>(kResource)) return registered;
    auto text = engine::Resources::LoadText(kResource);
    if (!text) return nullptr;
    auto parsed = engine::ParseJson(*text);
    if (!parsed.ok() || !parsed.value.is_object()) return nullptr;
    auto out = std::make_shared<CrossPromoID>();
    const auto& j = parsed.value;
    engine::ReadMember(j, "id", out->id);
    int audience = 0;
    // 1 selects GeneralAudience, and 0, 2 or another number selects MixedAudience; if the member
    // is not read, the default stays.
    if (engine::ReadMember(j, "audience", audience))
        out->audience = audience == 1 ? Audience::GeneralAudience : Audience::MixedAudience;
    engine::ReadMember(j, "appleId", out->appleId);
    engine::ReadMember(j, "googleId", out->googleId);
    engine::ReadMember(j, "autoRefreshQueries", out->autoRefreshQueries);
    engine::ReadMember(j, "iosQueries", out->iosQueries);
    return out;
}

} // namespace fw
