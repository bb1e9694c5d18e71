#pragma once
// The snapshot store's values in the preference store: the cap, the period, the branches and
// the name counter, and the keys a restore leaves for the framework clock.
#include <string>

namespace fw {

class SnapShotSettings {
public:
    static constexpr const char* kMaxKey = "MasSnapShots";
    static constexpr const char* kTimeKey = "timeToSnapshot";
    static constexpr const char* kBranchKey = "branchId";
    static constexpr const char* kCurrentBranchKey = "currBranchId";
    static constexpr const char* kLastIdKey = "lastSnapshotID";
    static constexpr const char* kOriginalKey = "SnapShotOriginal";
    static constexpr const char* kRestoresKey = "SnapShotRestores";
    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;

    static int MaxSnapShots();
    static void SetMaxSnapShots(int value);
    // Seconds between periodic snapshots; 0 (or less) takes none.
    static int TimeToSnapshot();
    static void SetTimeToSnapshot(int seconds);
    // Both write 0 first when absent.
    static int lastBranchId();
    static void SetLastBranchId(int value);
    static int currentBranchId();
    static void SetCurrentBranchId(int value);
    static int lastSnapshotID();
    static void SetLastSnapshotID(int value);
};

} // namespace fw
