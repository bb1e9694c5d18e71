/*
 * Reads and writes each value straight through PlayerPrefs, with no copy held here, and stores
 * whatever it is given without a range check. The two branch getters share a helper that also
 * writes, while the other getters leave an absent key absent.
 */
#include "framework/CheatsSystem/SnapShotSettings.h"

#include "engine/prefs/PlayerPrefs.h"

namespace fw {
namespace {

int ReadOrWriteZero(const char* key) {
    // After the first read the key exists, so a later HasKey on it is true even though no setter
    // ran.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}

} // namespace

using engine::PlayerPrefs;

int SnapShotSettings::MaxSnapShots() { return PlayerPrefs::GetInt(kMaxKey, MaxDefault); }
void SnapShotSettings::SetMaxSnapShots(int value) { PlayerPrefs::SetInt(kMaxKey, value); }
int SnapShotSettings::TimeToSnapshot() { return PlayerPrefs::GetInt(kTimeKey, timeToSnapshotDefault); }
void SnapShotSettings::SetTimeToSnapshot(int seconds) { PlayerPrefs::SetInt(kTimeKey, seconds); }
int SnapShotSettings::lastBranchId() { return ReadOrWriteZero(kBranchKey); }
void SnapShotSettings::SetLastBranchId(int value) { PlayerPrefs::SetInt(kBranchKey, value); }
int SnapShotSettings::currentBranchId() { return ReadOrWriteZero(kCurrentBranchKey); }
void SnapShotSettings::SetCurrentBranchId(int value) { PlayerPrefs::SetInt(kCurrentBranchKey, value); }
int SnapShotSettings::lastSnapshotID() { return PlayerPrefs::GetInt(kLastIdKey, 0); }
void SnapShotSettings::SetLastSnapshotID(int value) { PlayerPrefs::SetInt(kLastIdKey, value); }

} // namespace fw
