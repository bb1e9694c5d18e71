#pragma once
// JSON forms of the engine's small value types, so records can hold them as members: vectors,
// colours and rectangles as objects of their fields (the engine's record form), a Guid as its
// "D" text. Reading follows the record rules (missing fields keep their values; a Guid text
// that does not parse leaves the Guid as it was).
#include "engine/core/Color.h"
#include "engine/core/Guid.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/json/Json.h"

namespace engine {

MIRELOT_JSON_RECORD(Vector2, x, y)
MIRELOT_JSON_RECORD(Vector3, x, y, z)
MIRELOT_JSON_RECORD(Color, r, g, b, a)
MIRELOT_JSON_RECORD(Rect, x, y, width, height)

inline void to_json(Json& j, const Guid& g) { j = g.ToString(); }
inline void from_json(const Json& j, Guid& g) {
    if (j.is_string()) Guid::TryParse(j.get_ref<const std::string&>(), g);
}

} // namespace engine
