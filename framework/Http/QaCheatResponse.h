#pragma once
// The QA service's reply to a redeemed code: the shared head, and the cheat JSON as a text.
#include "engine/json/Json.h"

#include <string>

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

} // namespace fw
