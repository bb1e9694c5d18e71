/*
 * Decides which QA tools a device gets and counts the cheats it redeems. Init fills the macro
 * client's empty slots, may pin the menu button, loads the counts, then either opens the snapshot
 * store and starts its timed loop or deletes the store. RedeemJSONCheats ends in AddCheatUses, and
 * a name equal to the access code raises the QA flag there and opens the store without a restart.
 * The counts live in the static `cheats` map and, as one JSON text, in PlayerPrefs; WriteUses
 * replaces that text whole, so the map must be loaded before it is changed.
 */
#include "framework/CheatsSystem/CheatsManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Waits.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

#include "framework/CheatsSystem/CheatMethodInvoker.h"
#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/Core/Quen.h"
#include "framework/Core/Settings.h"
#include "framework/Http/HttpPasswordRequest.h"
#include "framework/PopupManager/ModalWithClosePopup.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/ReplayInputsSystem/MacroService.h"
#include "framework/SaveManager/SaveManager.h"

#include <regex>

namespace fw {
namespace {

using engine::PlayerPrefs;

// Start-up runs once per app run (the registry and the root object both ask for it).
bool initDone = false;

// Puts the statics back to their start values, so the next Init runs its whole body again. Keys in
// PlayerPrefs are not touched here; ReadUses fills the map from them again.
engine::ProcessResetRegistration resetCheats{"fw::CheatsManager", [] {
                                                 initDone = false;
                                                 CheatsManager::instance = nullptr;
                                                 CheatsManager::cheats.clear();
                                                 CheatsManager::SHDB.reset();
                                                 CheatsManager::disableSnapShotsTimer = false;
                                             }};

std::string QaModeCode() { return HttpPasswordRequest::ToLowerCode(Settings::GetString(Settings::kQaModeCode)); }

// The comparison ignores case because both sides are lower-cased. An empty setting matches
// nothing; without that test an empty cheat name would equal it and switch QA mode on.
bool IsQaModeCode(const std::string& name) {
    const std::string code = QaModeCode();
    return !code.empty() && HttpPasswordRequest::ToLowerCode(name) == code;
}

void WriteUses() {
    engine::Json j = engine::Json::object();
    for (const auto& [code, count] : CheatsManager::cheats) j[code] = count;
    PlayerPrefs::SetString(CheatsManager::kUsesKey, engine::ToJsonText(j));
}

// "CEMS" read into `cheats`; an access code found there (an older store) becomes the flag.
void ReadUses() {
    // Cleared before parsing, so a store that is empty or does not read leaves no counts at all
    // instead of stale ones.
    CheatsManager::cheats.clear();
    auto parsed = engine::ParseJson(PlayerPrefs::GetString(CheatsManager::kUsesKey, ""));
    if (!parsed.ok() || !parsed.value.is_object()) return;
    bool moved = false;
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it) {
        // An entry that is not an integer is left out of the map, and so vanishes from the stored
        // text at the next WriteUses.
        if (!it->is_number_integer()) continue;
        const int count = it->get<int>();
        if (IsQaModeCode(it.key())) {
            // A count of 0 or less still becomes 1, because IsQaMode needs a value above 0; a
            // stored 3 stays 3.
            PlayerPrefs::SetInt(CheatsManager::kQaModeKey, std::max(1, count));
            moved = true;
            continue;
        }
        CheatsManager::cheats[it.key()] = count;
    }
    // Rewritten only when a code was found: the map no longer holds it, so this removes it from
    // the stored text too.
    if (moved) WriteUses();
}

} // namespace

std::string CheatsManager::Domain() { return Settings::GetString(Settings::kQaServiceUrl); }

void CheatsManager::Awake() {
    if (!instance) instance = this;
}

// Only the registered manager clears the handle; a second one being destroyed must not unregister
// the first.
void CheatsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void CheatsManager::Init() {
    if (initDone) return;
    initDone = true;
    if (!instance) instance = this; // the registry may ask before this manager's Awake
    std::string classes;
    for (const CheatClassEntry* c : CheatSystemUtility::GetAllCheatClasses())
        classes += (classes.empty() ? "" : ", ") + c->name;
    engine::Log::Info("Cheat classes: " + classes);
    // The replay panel sends and fetches macros through this client.
    MacroService& macros = MacroService::Current();
    // Only empty slots are filled, so a client that was set earlier stays in place.
    if (!macros.upload) macros.upload = &CheatsManager::UploadMacro;
    if (!macros.download)
        macros.download = [](int id, std::function<void(const MacroRecord&)> done) {
            // Repacks the service's macro as the panel's record. The fields are given by position,
            // so their order has to follow MacroRecord.
            DownloadMacro(id, [done](const Macro& m) {
                if (done)
                    done({m.idMacro, m.name, m.description, m.device.description, m.version, m.creationTime, m.macro});
            });
        };
    // The stored value has to equal this device's own identifier, so the key's mere presence does
    // not pin the button. QA mode must be on as well.
    if (PlayerPrefs::HasKey(kMenuKey) &&
        PlayerPrefs::GetString(kMenuKey) == engine::platform::Platform::deviceInfo()->uniqueIdentifier() && IsQaMode())
        ShowButtonInMenu();
    // Has to come before the check below, since reading an older store can raise the flag that
    // IsQaMode tests.
    ReadUses();
    if (IsQaMode())
        OpenStoreAndStartLoop();
    else
        SnapShotDB::DeleteStore();
}

bool CheatsManager::IsQaMode() { return PlayerPrefs::GetInt(kQaModeKey, 0) > 0; }

void CheatsManager::ShowButtonInMenu() {
    if (!MenuToShow || !buttonTemplate) return;
    if (menu) return; // one pinned button at a time
    menu = engine::Instantiate(buttonTemplate, MenuToShow->transform());
    // The button sits on the first child of the template, so an instance without children stays in
    // the scene without a click handler.
    if (!menu || menu->transform()->childCount() == 0) return;
    if (auto* button = menu->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([] { ShowCheatsMenu(); });
}

void CheatsManager::HideButtonMenu() {
    if (menu) engine::Destroy(menu.Get());
    // Emptied at once so that a later ShowButtonInMenu does not stop at its check for a button
    // already pinned.
    menu = nullptr;
}

void CheatsManager::ShowCheatsMenu(bool closeAllFirst) {
    PopupNavigationController* popups = Quen::PopUp();
    if (popups == nullptr) return;
    // Tested before CloseAll, so a missing template leaves the open popups as they are.
    if (!engine::Templates::Has(popups->PopupPath + kCheatsPopup)) {
        engine::platform::Platform::dialogs()->ShowToast("The cheat menu is not there yet",
                                                         engine::platform::ToastLength::Short);
        engine::Log::Warning("The cheat menu is not there yet");
        return;
    }
    if (closeAllFirst) popups->CloseAll();
    auto* popup = popups->GetPopup<ModalWithClosePopup>(kCheatsPopup);
    if (popup == nullptr) return;
    // The callbacks run later, when the controller may be gone; they hold a handle and test it
    // instead of keeping the raw pointer.
    engine::Handle<PopupNavigationController> owner(popups);
    popup->SetOnAccept([owner] {
        if (owner) owner->PopNavigationItem();
    });
    popup->SetonClose([owner] {
        if (owner) owner->PopNavigationItem();
    });
    popups->PushNavigationItem(popup);
}

void CheatsManager::TriggerResultNotification(const std::string& text) { OnResultNotifyCheatSystem.Invoke(text); }

// Works in three steps: refuse the text or parse it, apply the variables, then invoke the methods.
// Once the JSON has been read, a failing part only turns the result false and the rest still runs.
bool CheatsManager::RedeemJSONCheats(const std::string& json, const std::string& cheat) {
    // Unfilled placeholders (%%1%%) refuse the cheat whole; %%12%% is no placeholder.
    static const std::regex placeholder("%%[0-9]%%");
    std::string missing;
    // Collects each match, so a text with %%1%% and %%2%% left in it reports "%%1%%,%%2%%" in a
    // single message.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), placeholder); it != std::sregex_iterator(); ++it)
        missing += (missing.empty() ? "" : ",") + it->str();
    if (!missing.empty()) {
        const std::string text = "Missing parameters: " + missing + " in the cheat " + cheat;
        engine::platform::Platform::dialogs()->ShowToast(text, engine::platform::ToastLength::Long);
        engine::Log::Warning(text);
        return false;
    }
    auto parsed = engine::ParseJson(json);
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::Log::Error("Cheat JSON does not read: " + (parsed.ok() ? std::string("not an object") : parsed.error));
        return false;
    }
    engine::Log::Info("Success");
    bool ok = true;
    std::vector<OperationOnVariable> variables;
    if (const engine::Json* v = engine::FindMemberIgnoreCase(parsed.value, "Variables"); v && v->is_array()) {
        for (const auto& record : *v) {
            OperationOnVariable op;
            if (engine::TryReadJson(record, op))
                variables.push_back(op);
            else
                ok = false;
        }
    }
    // The readable records go over as one batch, even if others failed to read, and before the
    // methods, which therefore run after the variables were handed over.
    if (!variables.empty() && !SaveManager::VariablesAssimilation(variables)) ok = false;
    if (const engine::Json* m = engine::FindMemberIgnoreCase(parsed.value, "Methods"); m && m->is_array()) {
        for (const auto& record : *m) {
            CheatMethodInvokeInfo call;
            // A record that does not read is never invoked, because the first test cuts the second
            // one short; the loop then goes on with the next record.
            if (!engine::TryReadJson(record, call) || !CheatMethodInvoker::Invoke(call).invoked) ok = false;
        }
    }
    // Counted even when `ok` is false; refused cheats returned earlier and are not. An empty name
    // runs the JSON without counting it.
    if (!cheat.empty()) AddCheatUses(cheat);
    return ok;
}

void CheatsManager::AddCheatUses(const std::string& name) {
    if (IsQaModeCode(name)) {
        // The access code is kept only as the flag (its count), never in "CEMS".
        PlayerPrefs::SetInt(kQaModeKey, PlayerPrefs::GetInt(kQaModeKey, 0) + 1);
        // The first redemption opens the store right away; a repeated one finds it open and only
        // raises the count.
        if (!SHDB) OpenStoreAndStartLoop();
        return;
    }
    // A new name starts at 0 and becomes 1. The map must already be loaded by Init or
    // GetCheatUses, because WriteUses overwrites all stored counts with it.
    cheats[name] += 1;
    WriteUses();
}

int CheatsManager::GetCheatUses(const std::string& name) {
    if (IsQaModeCode(name)) return PlayerPrefs::GetInt(kQaModeKey, 0);
    // Reloads the map from PlayerPrefs on each call, so a change made to `cheats` without
    // WriteUses is lost here.
    ReadUses();
    auto it = cheats.find(name);
    return it == cheats.end() ? 0 : it->second;
}

// Returns the fields and hands the cleaned text back through `clean`. The split keeps empty
// fields: a cleaned "a,,b" gives "a", "" and "b". Text without a comma gives one field, an empty
// parameter none.
std::vector<std::string> CheatsManager::CleanParameters(const std::string& parameter, std::string& clean) {
    clean = HttpPasswordRequest::CleanParameters(parameter);
    std::vector<std::string> fields;
    if (parameter.empty()) return fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = clean.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(clean.substr(start, comma - start));
    fields.push_back(clean.substr(start));
    return fields;
}

bool CheatsManager::CheckRegisteredDevice() { return IsQaMode() && PlayerPrefs::GetInt(kRegisteredDeviceKey, 0) == 1; }

void CheatsManager::OpenStoreAndStartLoop() {
    if (!OpenSnapshotStore()) return;
    if (instance) {
        // An earlier loop is stopped first; otherwise two loops would take timed snapshots side by
        // side and `loop_` would know only the newer.
        instance->StopSnapshotLoop();
        instance->loop_ = instance->StartCoroutine(instance->SnapshotLoop());
    } else {
        engine::Log::Warning("Snapshots open without a cheats manager: no periodic snapshots");
    }
}

void CheatsManager::StopSnapshotLoop() {
    if (loop_.isRunning()) StopCoroutine(loop_);
    loop_ = {};
}

// Takes a snapshot before the first wait, then one per period: with 120 that is at about 0, 120
// and 240 seconds. The period is read anew each round, so a change counts after the current wait.
// At 0 or less nothing is taken and the setting is looked at again every 30 seconds.
engine::Routine CheatsManager::SnapshotLoop() {
    for (;;) {
        const int period = SnapShotSettings::TimeToSnapshot();
        if (period > 0 && !disableSnapShotsTimer) MakeSnapshot(TypeSH::time);
        auto wait = engine::WaitForSeconds(period > 0 ? static_cast<float>(period) : 30.f);
        co_await wait;
    }
}

} // namespace fw
