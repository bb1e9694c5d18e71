#pragma once
// The QA service's reply to a redeemed code: the shared head, and the cheat JSON as a text.
#include "engine/json/Json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

struct QaCheatBundle {
    std::string json;
};
MIRELOT_JSON_RECORD(QaCheatBundle, json)

struct QaCheatResponse {
    int success = 0;
    int code = 0;
    std::string message;
    int insertId = 0;
    QaCheatBundle bundle;
};
MIRELOT_JSON_RECORD(QaCheatResponse, success, code, message, insertId, bundle)

// Reads a QA reply body: Ok with `out` filled; Empty for an empty (or null) body; Malformed,
// with `error`, for a body that is not a JSON object or is longer than kMaxQaReplyBytes.
inline constexpr std::size_t kMaxQaReplyBytes = 1024u * 1024u;
engine::JsonParseStatus ParseQaCheatResponse(std::string_view text, QaCheatResponse& out, std::string& error);

} // namespace fw
