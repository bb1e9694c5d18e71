#pragma once
// The snapshot index ("SHDB.txt" under the data folder) and the document files it names
// ("SnapShots/<file>.txt"), with the drop folder "SnapShotsToAdd" beside them. Snapshots of one
// branch form a chain through prevFile / nextFile; at the cap the oldest chain start that is
// not important goes first. Every file name taken from the index or from a download must be a
// safe file name (see engine/core/SafeFiles.h): entries that are not are dropped when the index
// is read. An index that does not read is kept aside as "SHDB.txt.bad" and a new one started.
#include "framework/CheatsSystem/SnapShot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class SnapShotDB {
public:
    using TypeSH = fw::TypeSH;
    static constexpr const char* kFolder = "SnapShots";
    static constexpr const char* kDropFolder = "SnapShotsToAdd";
    static constexpr const char* kIndexFile = "SHDB.txt";
    static constexpr const char* kBadIndexFile = "SHDB.txt.bad";

    std::vector<SnapShot> snapShot; // in order of addition
    std::string lastSnapshot;

    static std::filesystem::path Folder();
    static std::filesystem::path DropFolder();
    static std::filesystem::path IndexPath();
    // Creates the folders and reads the index (or starts an empty one).
    static std::unique_ptr<SnapShotDB> Open();
    // Deletes the folders with their contents and the index.
    static void DeleteStore();

    bool Save() const;
    SnapShot& AddSnapshot(const std::string& document, TypeSH type);
    // Appends a snapshot made elsewhere (a download, an import); returns its file, or empty when
    // its name is not safe or its document cannot be written (nothing is added then).
    std::string AddExternalSnapshot(const std::string& document, SnapShot snapshot);
    int GetSnapshotsCount() const;
    bool CheckSpace() const;
    // Whether its document exists; when not, it is removed from the index.
    bool CheckSnapshotFile(const SnapShot& snapshot);
    SnapShot* ExistServerSnapshot(int id);
    SnapShot* FindByFile(const std::string& file);
    void RemoveSnapshot(const SnapShot& snapshot);
    void RemoveSnapshot(int index);
    void RemoveOldSnapshot();

    // The document file of a snapshot; nullopt when its name is not safe.
    static std::optional<std::filesystem::path> DocumentPath(const std::string& file);
    static std::optional<std::string> GetJSON(const SnapShot& snapshot);

private:
    bool WriteDocument(const std::string& file, const std::string& document) const;
    std::string UniqueFile(std::string file) const;
    const SnapShot* FindByFileConst(const std::string& file) const;
};
MIRELOT_JSON_RECORD(SnapShotDB, snapShot, lastSnapshot)

} // namespace fw
