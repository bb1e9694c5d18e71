/*
 * Narrows a list by kind bit, importance and name text: Apply erases from its own copy whatever
 * Shows turns down, then reverses what is left if asked.
 */
#include "framework/CheatsSystem/Menu/SnapshotListFilter.h"

#include <algorithm>

namespace fw {

bool SnapshotListFilter::Shows(const SnapShot& snapshot) const {
    if ((sortType & Bit(snapshot.type)) == 0) return false;
    if (importantOnly && !snapshot.important) return false;
    // An empty text matches every name.
    return name.empty() || snapshot.name.find(name) != std::string::npos;
}

std::vector<SnapShot> SnapshotListFilter::Apply(std::vector<SnapShot> snapshots) const {
    std::erase_if(snapshots, [this](const SnapShot& s) { return !Shows(s); });
    if (reverse) std::reverse(snapshots.begin(), snapshots.end());
    return snapshots;
}

} // namespace fw
