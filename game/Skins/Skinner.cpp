/*
 * Answers lookups in the appearance tables, giving null instead of failing when a number has no
 * entry. instance() finds the scene's catalogue and caches it in a handle that OnDestroy and the
 * process reset clear. Type lookups search the axolotls list, while material lookups index their
 * tables directly.
 */
#include "game/Skins/Skinner.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/FindObjects.h"

#include "game/Pet/AxolotlEvolution.h"

#include <string>

namespace game {
namespace {
engine::Handle<Skinner> cached;
engine::ProcessResetRegistration reset{"Skinner", [] { cached = nullptr; }};

// The index stays signed until it is checked, so -1 gives null rather than turning into a huge
// unsigned index.
template <typename T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

std::shared_ptr<engine::Material> FirstOf(const AxolAdultType* entry) {
    if (!entry || entry->materials.empty()) return nullptr;
    return entry->materials.front().main;
}
} // namespace

Skinner* Skinner::instance() {
    // A failed search leaves the handle empty, so the next call searches again and can find a
    // catalogue loaded later.
    if (!cached) cached = engine::FindObjectOfType<Skinner>();
    return cached.Get();
}

void Skinner::OnDestroy() {
    // Only the cached catalogue clears the cache; destroying another one must not drop the one in
    // use.
    if (cached == this) cached = nullptr;
}

// The first match wins. The pointer leads into the axolotls vector, so it must not be kept across
// a change to that vector.
const AxolotlType* Skinner::GetCurrentAxolotl() const {
    const int current = AxolotlEvolution::GetAxolotlIdentifier();
    for (const auto& t : axolotls)
        if (t.iD == current) return &t;
    return nullptr;
}

// Compares identifier, whereas GetCurrentAxolotl compares iD; the two agree only if the catalogue
// gives both the same number.
const AxolotlType* Skinner::GetSpecificAxolotl(int type) const {
    for (const auto& t : axolotls)
        if (static_cast<int>(t.identifier) == type) return &t;
    return nullptr;
}

std::shared_ptr<engine::Material> Skinner::GetRawAdultMaterial(int branch, int localId) const {
    const AxolAdultType* entry = At(adultPairs, branch);
    if (!entry) return nullptr;
    const AxolMaterialPair* pair = At(entry->materials, localId);
    return pair ? pair->main : nullptr;
}

std::shared_ptr<engine::Material> Skinner::GetMaterial(eAxolotlAge age, int colour) const {
    if (age == eAxolotlAge::ADULT) {
        engine::Log::Info("Adult colour " + std::to_string(colour));
        return FirstOf(At(adultPairs, colour));
    }
    // Every age other than ADULT and CHILD, EGG and FREE included, reads the baby table.
    const AxolMaterialPair* pair = At(age == eAxolotlAge::CHILD ? childPairs : babyPairs, colour);
    return pair ? pair->main : nullptr;
}

std::shared_ptr<engine::Material> Skinner::GetColorlMaterial(int type) const { return FirstOf(At(adultPairs, type)); }

} // namespace game
