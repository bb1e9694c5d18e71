#pragma once
// The QA service's replies (engine record form; absent fields keep their defaults). Every reply
// shares the head {success, code, message, insertId}; only success = 1 is a success.
#include "engine/json/Json.h"

#include <string>

namespace fw {

struct QaResponse {
    int success = 0;
    int code = 0;
    std::string message;
    int insertId = 0;
};
MIRELOT_JSON_RECORD(QaResponse, success, code, message, insertId)

struct QaDevice {
    std::string email, description, OS, resH, resW;
    float framerate = 0.f;
};
MIRELOT_JSON_RECORD(QaDevice, email, description, OS, resH, resW, framerate)

struct QaSnapshot {
    int idSnapshot = -1;
    std::string name, description;
    QaDevice device;
    std::string version, creationTime, json;
};
MIRELOT_JSON_RECORD(QaSnapshot, idSnapshot, name, description, device, version, creationTime, json)

struct QaSnapshotData {
    int success = 0;
    int code = 0;
    std::string message;
    int insertId = 0;
    QaSnapshot bundle;
};
MIRELOT_JSON_RECORD(QaSnapshotData, success, code, message, insertId, bundle)

struct QaMacro {
    int idMacro = 0;
    std::string name, description;
    QaDevice device;
    std::string version, creationTime, macro;
    std::string ToString() const;
};
MIRELOT_JSON_RECORD(QaMacro, idMacro, name, description, device, version, creationTime, macro)

// Here "message" is the macro, not a text.
struct QaMacroData {
    int success = 0;
    int code = 0;
    QaMacro message;
    int insertId = 0;
};
MIRELOT_JSON_RECORD(QaMacroData, success, code, message, insertId)

} // namespace fw
