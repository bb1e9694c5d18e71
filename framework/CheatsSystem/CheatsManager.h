#pragma once
// The framework's QA tool manager, held by the root object: pins the cheat menu's button on
// registered devices, opens the cheat menu, counts how often each server cheat was redeemed on
// this device ("CEMS"), switches the hidden QA mode (the snapshot store and its timed loop) on
// once the QA-mode cheat has been redeemed, runs the cheat JSON the QA service returns, and is
// the client of the QA service's device, snapshot and macro endpoints (the address is a
// setting). Its start-up runs once per app run, however many callers ask for it.
//
// QA mode is remembered as a flag ("QA_MODE"); the access code itself is a setting and is never
// stored, logged or shown.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/QaServiceReplies.h"
#include "framework/CheatsSystem/SnapShotDB.h"
#include "framework/Core/QuenToolManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class CheatsManager : public QuenToolManager {
public:
    using SnapShotDB = fw::SnapShotDB;
    using Macro = QaMacro;

    static constexpr const char* kMenuKey = "QA_MENU";
    static constexpr const char* kUsesKey = "CEMS";
    static constexpr const char* kQaModeKey = "QA_MODE";
    static constexpr const char* kRegisteredDeviceKey = "dUIToServer";
    static constexpr const char* kCheatsPopup = "CheatsPopup";
    static constexpr const char* kNotOpenText = "Snapshots are not open on this device";

    // Endpoint paths under the service's address.
    static constexpr const char* kDevicesPath = "/game/devices";
    static constexpr const char* kVerifyPath = "/game/verifyDevice";
    static constexpr const char* kSnapshotsPath = "/game/snapshots";
    static constexpr const char* kMacrosPath = "/game/macros";

    // Set in the scene: where the pinned button goes, and its template (its first child
    // carries the button).
    engine::Handle<engine::GameObject> MenuToShow;
    engine::Template buttonTemplate;
    engine::Handle<engine::GameObject> menu;

    static inline engine::Handle<CheatsManager> instance;
    static inline std::map<std::string, int> cheats;
    static inline std::unique_ptr<SnapShotDB> SHDB;
    static inline bool disableSnapShotsTimer = false;

    static inline engine::Event<const std::string&> OnResultNotifyCheatSystem;
    static inline engine::Event<int> OnUploadSetSuccess;
    static inline engine::Event<> OnUploadSetFail;
    static inline engine::Event<> OnUpdateSetSuccess;
    static inline engine::Event<> OnUpdateSetFail;
    static inline engine::Event<> OnDownloadSetSuccess;
    static inline engine::Event<> OnDownloadSetFail;
    static inline engine::Event<> OnSnapshotCreated;
    static inline engine::Event<int> OnUploadDefSuccess;

    // The QA service's base address (a setting).
    static std::string Domain();

    void Init() override;
    void ShowButtonInMenu();
    void HideButtonMenu();
    // The cheat menu popup; a toast says so while its template does not exist.
    static void ShowCheatsMenu(bool closeAllFirst = false);
    static void TriggerResultNotification(const std::string& text);

    // Runs a server cheat; false when it was refused (unfilled placeholders, a cheat JSON that
    // does not read) or a part of it failed.
    static bool RedeemJSONCheats(const std::string& json, const std::string& cheat);
    static void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);
    static std::vector<std::string> CleanParameters(const std::string& parameter, std::string& clean);
    static bool CheckRegisteredDevice();
    static bool IsQaMode();

    // The QA service.
    static void RegisterQaDevice(const std::string& address, bool checkToken);
    static void VerifyMe(const std::string& key, std::function<void()> onSuccess, std::function<void()> onError);
    static void UploadSnapshot(const SnapShot* snapshot, std::string json = {});
    static void DownloadSnapshot(const std::string& id);
    static void UploadMacro(const std::string& name, const std::string& description, const std::string& macro,
                            engine::DateTime creationTime, std::function<void(int)> onSuccess);
    static void DownloadMacro(int id, std::function<void(const Macro&)> onSuccess);

    // The snapshot store (open only in QA mode).
    static bool OpenSnapshotStore();
    static const SnapShot* MakeSnapshot(TypeSH type);
    static void SaveDB();
    static int GetSnapshotsCount();
    static std::vector<SnapShot> GetAllSnapShots();
    static void RemoveSnapshot(const SnapShot& snapshot);
    // False when nothing was restored (no store, a missing or damaged document).
    static bool RestoreSnapshot(const SnapShot& snapshot);
    static bool RestoreSnapshot(const std::string& file);
    // Makes a document current and restarts, without any snapshot bookkeeping.
    static bool ApplySnap(const std::string& document);
    static void ReciveSnapshot(const std::string& document, SnapShot snapshot);
    static void ReloadScene();
    static void AnalizePublicSnapshotsFolder();
    void StopSnapshotLoop();
    bool snapshotLoopRunning() const { return loop_.isRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OpenStoreAndStartLoop();
    static void OnDownloadReply(const std::string& body);
    engine::Routine SnapshotLoop();
    engine::Coroutine loop_;
};

} // namespace fw
