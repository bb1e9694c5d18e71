#pragma once
// Which snapshots the snapshot page lists and in what order: the kinds shown as bits
// (1 << kind), only the important ones when asked, names containing a text (exact case), and
// the index's order or its reverse.
#include "framework/CheatsSystem/SnapShot.h"

#include <string>
#include <vector>

namespace fw {

struct SnapshotListFilter {
    static constexpr int kAllKinds = 31;
    static constexpr int Bit(TypeSH kind) { return 1 << static_cast<int>(kind); }

    int sortType = kAllKinds;
    bool importantOnly = false;
    std::string name;
    bool reverse = false;

    void ShowKind(TypeSH kind, bool shown) {
        if (shown)
            sortType |= Bit(kind);
        else
            sortType &= ~Bit(kind);
    }
    bool Shows(const SnapShot& snapshot) const;
    std::vector<SnapShot> Apply(std::vector<SnapShot> snapshots) const;
};

} // namespace fw
