/*
 * Gives snapshot kinds and snapshot files their names.
 */
#include "framework/CheatsSystem/SnapShot.h"

namespace fw {

const char* TypeSHName(TypeSH type) {
    switch (type) {
    case TypeSH::time: return "time";
    case TypeSH::trigger: return "trigger";
    case TypeSH::demand: return "demand";
    case TypeSH::online: return "online";
    case TypeSH::backup: return "backup";
    }
    // Reached by a number outside the enum, which then reads as "time".
    return "time";
}

std::string SnapshotFileName(engine::DateTime time) {
    std::string text = time.ToString();
    // A '/' would split the path and some file systems refuse ':', so "10:30:05" becomes
    // "10-30-05".
    for (char& c : text) {
        if (c == ' ')
            c = 'T';
        else if (c == '/' || c == ':')
            c = '-';
    }
    return "Snapshot_" + text;
}

} // namespace fw
