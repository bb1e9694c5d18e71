// The cheats manager's side of the snapshot store: taking, listing, removing and restoring
// snapshots, the downloaded ones and the drop-folder import. A restore reads and checks the
// document before it changes any key.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFiles.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/SaveManager/SaveManager.h"
#include "framework/TimeManager/CastleTime.h"
#include "framework/TimeManager/NTimeManager.h"

#include <chrono>
#include <system_error>

namespace fw {
namespace {

using engine::PlayerPrefs;
using engine::platform::Platform;
namespace fs = std::filesystem;

void NotOpen() {
    Platform::dialogs()->ShowToast(CheatsManager::kNotOpenText, engine::platform::ToastLength::Short);
    engine::Log::Warning(CheatsManager::kNotOpenText);
}

// A save document is a JSON array of variable records.
bool IsSaveDocument(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    return parsed.ok() && parsed.value.is_array();
}

} // namespace

bool CheatsManager::OpenSnapshotStore() {
    // Safe to call again: an open store is kept with its list. If opening fails, SHDB stays null,
    // the result is false and the next call tries again.
    if (!SHDB) SHDB = SnapShotDB::Open();
    return SHDB != nullptr;
}

const SnapShot* CheatsManager::MakeSnapshot(TypeSH type) {
    OnSnapshotCreated.Invoke();
    engine::Log::Info(std::string("Snapshot ") + TypeSHName(type));
    if (!SHDB) {
        NotOpen();
        return nullptr;
    }
    const std::string document = SaveManager::MakeBackup();
    // `made` is the store's own entry, not a copy, so the returned pointer should be used before
    // the list changes again. RestoreSnapshot takes just the file name from it.
    const SnapShot& made = SHDB->AddSnapshot(document, type);
    SaveDB();
    return &made;
}

void CheatsManager::SaveDB() {
    if (SHDB) SHDB->Save();
}

int CheatsManager::GetSnapshotsCount() { return SHDB ? SHDB->GetSnapshotsCount() : 0; }

// Hands out a copy, so a caller may remove snapshots while walking through the result.
std::vector<SnapShot> CheatsManager::GetAllSnapShots() { return SHDB ? SHDB->snapShot : std::vector<SnapShot>{}; }

void CheatsManager::RemoveSnapshot(const SnapShot& snapshot) {
    if (!SHDB) {
        engine::Log::Warning("Snapshot database not initialized");
        return;
    }
    SHDB->RemoveSnapshot(snapshot);
    SaveDB();
}

bool CheatsManager::RestoreSnapshot(const std::string& file) {
    if (!SHDB) {
        engine::Log::Warning("Snapshot database not initialized");
        return false;
    }
    const SnapShot* found = SHDB->FindByFile(file);
    if (found == nullptr) return false;
    engine::Log::Info("Restore snapshot " + file);
    // Passes a copy because the other overload can add and remove entries, which could leave
    // `found` pointing at nothing valid.
    return RestoreSnapshot(SnapShot(*found));
}

// Runs in a fixed order: check the document, stop the timed loop, update the keys and the branch,
// then apply the text. Anything refused in the first step returns before a key is changed.
bool CheatsManager::RestoreSnapshot(const SnapShot& chosen) {
    if (!SHDB) {
        NotOpen();
        return false;
    }
    const SnapShot s = chosen; // the list changes below
    // The document first: a missing or damaged one changes nothing.
    if (!SHDB->CheckSnapshotFile(s)) {
        engine::Log::Error("Snapshot " + s.file + " has no document; removed from the index");
        return false;
    }
    // The text is held in memory from here on, which is why the entry can be removed below before
    // the document is applied.
    const auto document = SnapShotDB::GetJSON(s);
    if (!document || !IsSaveDocument(*document)) {
        engine::Log::Error("Snapshot " + s.file + " is damaged; nothing restored");
        Platform::dialogs()->ShowToast("Snapshot " + s.file + " is damaged", engine::platform::ToastLength::Short);
        return false;
    }
    // Stopped only after the checks, so a refused restore leaves the loop running, and before the
    // rest, so no timed snapshot is taken while the save is being exchanged.
    if (instance) instance->StopSnapshotLoop();
    engine::Log::Info("Restore snapshot of " + s.Timestamp().ToString());

    // The original key names the snapshot called "Present". Restoring A first makes P and stores
    // its name; restoring B next finds the key and makes no second one; restoring P then counts as
    // the way back, so the keys are deleted and P is removed.
    const bool hasOriginal = PlayerPrefs::HasKey(SnapShotSettings::kOriginalKey);
    const bool toPresent = hasOriginal && PlayerPrefs::GetString(SnapShotSettings::kOriginalKey) == s.file;
    if (toPresent) {
        PlayerPrefs::DeleteKey(NTimeManager::kSnapShotDateTimeKey);
        PlayerPrefs::DeleteKey(SnapShotSettings::kOriginalKey);
        PlayerPrefs::DeleteKey(SnapShotSettings::kRestoresKey);
        PlayerPrefs::DeleteKey(NTimeManager::kSnapShotRealTimeKey);
    } else {
        if (!hasOriginal) {
            // The first restore keeps the present to come back to.
            const SnapShot* made = MakeSnapshot(TypeSH::trigger);
            if (made != nullptr) {
                // MakeSnapshot returns a const pointer, so the entry is looked up again by its
                // file to be renamed. It was already saved under its old name, hence the second
                // SaveDB.
                SnapShot* present = SHDB->FindByFile(made->file);
                present->name = "Present";
                SaveDB();
                PlayerPrefs::SetString(SnapShotSettings::kOriginalKey, present->file);
            }
        }
        // The snapshot's time and the real time of the restore are written together, and the way
        // back deletes both together; neither should be changed without the other.
        PlayerPrefs::SetString(NTimeManager::kSnapShotDateTimeKey, s.Timestamp().ToString());
        PlayerPrefs::SetString(SnapShotSettings::kRestoresKey, s.file);
        PlayerPrefs::SetString(NTimeManager::kSnapShotRealTimeKey, CastleTime::Now().ToString());
    }
    engine::Log::Info("Restore to " + s.nextFile);
    // With a last branch of 3, restoring a snapshot that has a successor makes 4 both the last and
    // the current branch. A snapshot without one simply continues its own branch.
    if (!s.nextFile.empty()) {
        // Playing on from the middle of a chain forks a new branch.
        SnapShotSettings::SetLastBranchId(SnapShotSettings::lastBranchId() + 1);
        SnapShotSettings::SetCurrentBranchId(SnapShotSettings::lastBranchId());
    } else {
        SnapShotSettings::SetCurrentBranchId(s.branch);
    }
    // The present is used up once returned to; the next restore of another snapshot makes a new
    // one.
    if (toPresent) RemoveSnapshot(s);
    return ApplySnap(*document);
}

bool CheatsManager::ApplySnap(const std::string& document) {
    // Subscribed before RestoreBackup, so that the event it raises finds the handler and the scene
    // is reloaded with the restored save.
    auto reload = SaveManager::OnSaveRestoreBackUp.Subscribe([] { ReloadScene(); });
    const bool ok = SaveManager::RestoreBackup(document);
    if (!ok) engine::Log::Error("Snapshot document does not read; nothing applied");
    return ok;
}

void CheatsManager::ReciveSnapshot(const std::string& document, SnapShot snapshot) {
    if (!SHDB) {
        NotOpen();
        return;
    }
    // An empty result means nothing was added, so there is no changed index to save.
    if (!SHDB->AddExternalSnapshot(document, std::move(snapshot)).empty()) SaveDB();
}

void CheatsManager::ReloadScene() { engine::SceneManager::LoadScene(0); }

// Turns the reply into an online snapshot, stores it and offers to apply it. Each failing check
// raises OnDownloadSetFail and returns, so a reply ends in exactly one of the two events.
void CheatsManager::OnDownloadReply(const std::string& body) {
    auto parsed = engine::ParseJson(body);
    if (parsed.status == engine::JsonParseStatus::Empty) {
        engine::Log::Warning("Snapshot download without content: " + body);
        OnDownloadSetFail.Invoke();
        return;
    }
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::Log::Error(
            "Snapshot download rejected: " + (parsed.ok() ? std::string("not an object") : parsed.error) + " " + body);
        OnDownloadSetFail.Invoke();
        return;
    }
    QaSnapshotData data;
    engine::TryReadJson(parsed.value, data);
    if (data.success != 1) {
        OnDownloadSetFail.Invoke();
        return;
    }
    const QaSnapshot& bundle = data.bundle;
    engine::DateTime created;
    // Both are checked before anything is stored: the time gives the entry its timestamp and file
    // name, and the document must be an array.
    if (!engine::DateTime::TryParse(bundle.creationTime, created) || !IsSaveDocument(bundle.json)) {
        engine::Log::Error("Snapshot download refused: its time or its document does not read");
        OnDownloadSetFail.Invoke();
        return;
    }
    SnapShot s;
    s.timestamp = created.Ticks();
    s.file = SnapshotFileName(created);
    s.type = TypeSH::online;
    s.author = bundle.device.description;
    s.name = bundle.name;
    s.description = bundle.description;
    s.version = bundle.version;
    s.important = true;
    s.os = bundle.device.OS;
    // With the server's id in place, UploadSnapshot will not send this snapshot back, since it
    // accepts only -1.
    s.idServer = bundle.idSnapshot;
    s.branch = SnapShotSettings::currentBranchId();
    ReciveSnapshot(bundle.json, s);
    // Copied because `bundle` refers to a local that is gone when the dialog is answered. Applying
    // also works from this text if the store is not open.
    const std::string json = bundle.json;
    Platform::dialogs()->ShowDialog("Snapshot download",
                                    "Snapshot " + std::to_string(bundle.idSnapshot) + " downloaded successfully",
                                    {"Ok", "Apply snapshot"}, [json](int button) {
                                        // Buttons count from 0, so 1 is "Apply snapshot". This
                                        // path keeps no "Present" to return to, unlike
                                        // RestoreSnapshot.
                                        if (button == 1) ApplySnap(json);
                                    });
    OnDownloadSetSuccess.Invoke();
}

void CheatsManager::AnalizePublicSnapshotsFolder() {
    if (!SHDB) {
        NotOpen();
        return;
    }
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(SnapShotDB::DropFolder(), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        auto text = engine::ReadTextFile(entry.path());
        // The name is used as the snapshot's file name, so it has to pass the check first. A
        // skipped file stays in the folder.
        if (!engine::IsSafeFileName(name) || !text) {
            engine::Log::Warning("Snapshot import skipped a file it cannot use");
            continue;
        }
        // The file clock's epoch is not fixed by the standard, so the time is converted to the
        // system clock before its seconds are read as Unix time. Fractions are cut off: 12.9
        // becomes 12.
        const auto written = fs::last_write_time(entry.path(), ec);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(written).time_since_epoch());
        const engine::DateTime created = engine::DateTime::FromUnixTimeSeconds(seconds.count());
        SnapShot s;
        s.timestamp = created.Ticks();
        s.file = name;
        s.name = name;
        s.type = TypeSH::backup;
        s.author = "manual backup";
        s.description = "backup " + created.ToString();
        s.important = true;
        s.version = engine::Application::version();
        s.os = "???";
        // The dropped file is deleted only after the store has taken its text; otherwise it stays
        // for the next import.
        if (!SHDB->AddExternalSnapshot(*text, s).empty()) fs::remove(entry.path(), ec);
    }
    // One save after the loop covers all the files taken in.
    SaveDB();
}

} // namespace fw
