/*
 * Keeps the list of snapshots in one JSON index and each snapshot's document in a text file of its
 * own. Entries refer to their documents and to their neighbours by file name, so a name must be
 * unique within the list. Open loads the list, the add methods write a document and append an
 * entry, and the removals relink the neighbours, delete the document and save the index. A newly
 * added entry reaches the index file only with a later Save.
 */
#include "framework/CheatsSystem/SnapShotDB.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFiles.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/TimeManager/NTimeManager.h"

#include <algorithm>
#include <system_error>

namespace fw {

namespace fs = std::filesystem;

fs::path SnapShotDB::Folder() { return engine::Application::persistentDataPath() / kFolder; }
fs::path SnapShotDB::DropFolder() { return engine::Application::persistentDataPath() / kDropFolder; }
fs::path SnapShotDB::IndexPath() { return engine::Application::persistentDataPath() / kIndexFile; }

// Names can come from the index file or from outside, so each document path is built here, behind
// the name check. Callers treat an empty result as a document that cannot be read or written.
std::optional<fs::path> SnapShotDB::DocumentPath(const std::string& file) {
    if (!engine::IsSafeFileName(file)) return std::nullopt;
    return Folder() / (file + ".txt");
}

std::unique_ptr<SnapShotDB> SnapShotDB::Open() {
    // With an error code the folder calls do not throw, so a failed creation still lets Open
    // return a store.
    std::error_code ec;
    fs::create_directories(DropFolder(), ec);
    fs::create_directories(Folder(), ec);
    auto db = std::make_unique<SnapShotDB>();
    auto text = engine::ReadTextFile(IndexPath());
    // No readable index, as on a first run, gives an empty list.
    if (!text) return db;
    auto parsed = engine::ParseJson(*text);
    if (!parsed.ok() || !parsed.value.is_object() || !engine::TryReadJson(parsed.value, *db)) {
        // Keep the damaged index for a look; start a new one.
        engine::Log::Error("Snapshot index does not read; kept as " + std::string(kBadIndexFile));
        fs::rename(IndexPath(), engine::Application::persistentDataPath() / kBadIndexFile, ec);
        // A new object is returned because the failed read may have filled part of db.
        return std::make_unique<SnapShotDB>();
    }
    auto unsafe = [](const SnapShot& s) {
        if (engine::IsSafeFileName(s.file)) return false;
        engine::Log::Warning("Snapshot index entry with an unusable file name dropped");
        return true;
    };
    // The entries go from memory only; the index file keeps them until the next Save.
    db->snapShot.erase(std::remove_if(db->snapShot.begin(), db->snapShot.end(), unsafe), db->snapShot.end());
    return db;
}

// Works on the disk alone: a SnapShotDB that is already open keeps its entries, and its next Save
// writes the index again.
void SnapShotDB::DeleteStore() {
    std::error_code ec;
    fs::remove_all(DropFolder(), ec);
    fs::remove_all(Folder(), ec);
    fs::remove(IndexPath(), ec);
}

bool SnapShotDB::Save() const {
    engine::Json j = *this;
    if (engine::WriteFileAtomically(IndexPath(), engine::ToJsonText(j))) return true;
    engine::Log::Error("Snapshot index could not be written");
    return false;
}

bool SnapShotDB::WriteDocument(const std::string& file, const std::string& document) const {
    auto path = DocumentPath(file);
    if (!path) return false;
    if (engine::WriteFileAtomically(*path, document)) return true;
    engine::Log::Error("Snapshot " + file + " could not be written");
    return false;
}

std::string SnapShotDB::UniqueFile(std::string file) const {
    // Two snapshots in the same tick (a restore's "Present" right after a periodic one) must not
    // share a document.
    std::string candidate = file;
    // With "A" taken it tries "A_2", then "A_3". Names are compared with the list, not with the
    // files in the folder.
    for (int n = 2; FindByFileConst(candidate) != nullptr; ++n) candidate = file + "_" + std::to_string(n);
    return candidate;
}

const SnapShot* SnapShotDB::FindByFileConst(const std::string& file) const {
    for (const auto& s : snapShot)
        if (s.file == file) return &s;
    return nullptr;
}

// The cast is sound because this object, and so its list, is not const here. The pointer holds
// until the list changes.
SnapShot* SnapShotDB::FindByFile(const std::string& file) { return const_cast<SnapShot*>(FindByFileConst(file)); }

int SnapShotDB::GetSnapshotsCount() const {
    return static_cast<int>(
        std::count_if(snapShot.begin(), snapShot.end(), [](const SnapShot& s) { return !s.important; }));
}

// Strictly less, so that one more still fits: with a cap of 10, nine ordinary snapshots leave room
// and ten do not.
bool SnapShotDB::CheckSpace() const { return GetSnapshotsCount() < SnapShotSettings::MaxSnapShots(); }

// The returned reference is good only until the list next grows or shrinks.
SnapShot& SnapShotDB::AddSnapshot(const std::string& document, TypeSH type) {
    // Room is made before branchList is filled, because erasing an entry would shift the indices
    // stored there.
    if (!CheckSpace()) RemoveOldSnapshot();
    const int branch = SnapShotSettings::currentBranchId();
    std::vector<std::size_t> branchList;
    for (std::size_t i = 0; i < snapShot.size(); ++i)
        if (snapShot[i].branch == branch) branchList.push_back(i);
    std::string previous;
    // The predecessor is the last listed entry of the same branch. The first snapshot of a branch
    // other than 0 continues from the file name kept in the preferences, and the first of branch 0
    // has none.
    if (!branchList.empty())
        previous = snapShot[branchList.back()].file;
    else if (branch != 0)
        previous = engine::PlayerPrefs::GetString(SnapShotSettings::kRestoresKey, "");
    lastSnapshot = previous;

    const engine::DateTime time = NTimeManager::CurrentTime();
    SnapShot s;
    s.timestamp = time.Ticks();
    s.branch = branch;
    s.name = "Snapshot-" + std::to_string(branch) + "-" + std::to_string(SnapShotSettings::lastSnapshotID());
    s.os = engine::platform::Platform::deviceInfo()->operatingSystem();
    s.file = UniqueFile(SnapshotFileName(time));
    s.type = type;
    s.prevFile = previous;
    s.version = engine::Application::version();
    snapShot.push_back(s);
    // The name above used the number before this step, so the next snapshot gets the following
    // one.
    SnapShotSettings::SetLastSnapshotID(SnapShotSettings::lastSnapshotID() + 1);
    lastSnapshot = branchList.empty() ? std::string() : s.file;
    // The old entry is reached by index because push_back may have moved the list in memory.
    if (!branchList.empty()) snapShot[branchList.back()].nextFile = s.file;
    WriteDocument(s.file, document);
    return snapShot.back();
}

// Returns the name in use, which may carry a number the caller did not give, or an empty text on
// failure. The document is written before room is made, so a failed write costs no older snapshot.
std::string SnapShotDB::AddExternalSnapshot(const std::string& document, SnapShot snapshot) {
    if (!engine::IsSafeFileName(snapshot.file)) {
        engine::Log::Error("Snapshot refused: unusable file name");
        return {};
    }
    snapshot.file = UniqueFile(snapshot.file);
    if (!WriteDocument(snapshot.file, document)) return {};
    if (!CheckSpace()) RemoveOldSnapshot();
    snapShot.push_back(snapshot);
    return snapshot.file;
}

// An entry whose document is gone is removed on the spot. After false, a reference into the list
// no longer stands for this snapshot.
bool SnapShotDB::CheckSnapshotFile(const SnapShot& snapshot) {
    std::error_code ec;
    auto path = DocumentPath(snapshot.file);
    if (path && fs::is_regular_file(*path, ec)) return true;
    RemoveSnapshot(snapshot);
    return false;
}

// Returns the first match; asking for -1 would find an entry that is not on the service.
SnapShot* SnapShotDB::ExistServerSnapshot(int id) {
    for (auto& s : snapShot)
        if (s.idServer == id) return &s;
    return nullptr;
}

void SnapShotDB::RemoveSnapshot(const SnapShot& snapshot) {
    const SnapShot removed = snapshot; // `snapshot` may be an entry of the list
    bool hasSuccessor = false;
    // The neighbours are joined round the gap: in A, B, C, removing B gives C the predecessor A
    // and A the successor C. The entry itself is skipped by address.
    for (auto& s : snapShot)
        if (s.prevFile == removed.file && &s != &snapshot) {
            s.prevFile = removed.prevFile;
            hasSuccessor = true;
        }
    if (hasSuccessor)
        for (auto& s : snapShot)
            if (s.nextFile == removed.file && &s != &snapshot) s.nextFile = removed.nextFile;
    std::error_code ec;
    if (auto path = DocumentPath(removed.file)) fs::remove(*path, ec);
    // The address finds the exact entry when the caller passed one from the list; a copy is found
    // by its file name instead.
    auto it = std::find_if(snapShot.begin(), snapShot.end(), [&](const SnapShot& s) { return &s == &snapshot; });
    if (it == snapShot.end())
        it = std::find_if(snapShot.begin(), snapShot.end(), [&](const SnapShot& s) { return s.file == removed.file; });
    if (it != snapShot.end()) snapShot.erase(it);
    Save();
}

void SnapShotDB::RemoveSnapshot(int index) {
    // An index outside the list is ignored; the negative test comes first because the cast would
    // turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= snapShot.size()) return;
    RemoveSnapshot(snapShot[static_cast<std::size_t>(index)]);
}

void SnapShotDB::RemoveOldSnapshot() {
    // Takes the first chain start in list order, without comparing timestamps. Entries that are
    // important or have a predecessor are passed over.
    auto it = std::find_if(snapShot.begin(), snapShot.end(),
                           [](const SnapShot& s) { return !s.important && s.prevFile.empty(); });
    if (it == snapShot.end()) {
        engine::Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: " +
                           std::to_string(SnapShotSettings::MaxSnapShots()) + ")");
        return;
    }
    const SnapShot taken = *it;
    // The taken entry had no predecessor, so its follower becomes the new chain start: in A, B, C,
    // removing A makes B the next candidate.
    for (auto& s : snapShot)
        if (s.prevFile == taken.file) s.prevFile = taken.prevFile;
    std::error_code ec;
    if (auto path = DocumentPath(taken.file)) fs::remove(*path, ec);
    snapShot.erase(
        std::find_if(snapShot.begin(), snapShot.end(), [&](const SnapShot& s) { return s.file == taken.file; }));
    Save();
}

// Gives the document's text as stored, without parsing it.
std::optional<std::string> SnapShotDB::GetJSON(const SnapShot& snapshot) {
    auto path = DocumentPath(snapshot.file);
    if (!path) return std::nullopt;
    return engine::ReadTextFile(*path);
}

} // namespace fw
