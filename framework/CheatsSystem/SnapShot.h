#pragma once
// One saved copy of the framework's save document: where its file is, the chain it belongs to
// (previous and next snapshot of its branch), who made it and how, and its id on the QA service.
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace fw {

// How a snapshot was made.
enum class TypeSH { time = 0, trigger = 1, demand = 2, online = 3, backup = 4 };
const char* TypeSHName(TypeSH type);

struct SnapShot {
    int idServer = -1; // -1: not on the QA service
    int branch = 0;
    std::int64_t timestamp = 0; // ticks of 100 ns since 0001-01-01
    std::string file;           // base name of its document file
    TypeSH type = TypeSH::time;
    std::string author;
    std::string prevFile, nextFile; // empty: none
    std::string name, description;
    bool important = false; // not counted against the cap, never removed automatically
    std::string version;
    std::string os;

    int IDServer() const { return idServer; }
    engine::DateTime Timestamp() const { return engine::DateTime(timestamp); }
    const std::string& Filename() const { return file; }
};
MIRELOT_JSON_RECORD(SnapShot, idServer, branch, timestamp, file, type, author, prevFile, nextFile, name, description,
                    important, version, os)

// "Snapshot_" + the time's text with blanks as "T" and '/' and ':' as '-'.
std::string SnapshotFileName(engine::DateTime time);

} // namespace fw
