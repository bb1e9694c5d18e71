// The cheats manager's client of the QA service: device registration and verification, and the
// snapshot and macro uploads and downloads. Fields go out in the service's order; a reply counts
// as a success only when its "success" is 1.
#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/net/WWWForm.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Net/HttpRequestCore.h"

#include <optional>

namespace fw {
namespace {

using engine::platform::Platform;
using engine::platform::ToastLength;

void Toast(const std::string& text) { Platform::dialogs()->ShowToast(text, ToastLength::Short); }

std::string DeviceId() { return Platform::deviceInfo()->uniqueIdentifier(); }

// Tells how far a body could be read, not what the service decided: Read can still carry a
// refusal, so callers go on to test `success`.
enum class ReplyState { Read, Absent, Rejected };

// Reads a finished request's body as T: Absent (logged with the body) when it holds nothing,
// Rejected (logged with the error and the body) when it is not a JSON object.
template <class T>
ReplyState ReadReply(const WebRequest& request, T& out) {
    auto parsed = engine::ParseJson(request.text);
    // Tested before ok(), so that an empty body is reported as Absent and not as a parse error.
    if (parsed.status == engine::JsonParseStatus::Empty) {
        engine::Log::Warning("QA service reply without content: " + request.text);
        return ReplyState::Absent;
    }
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::Log::Error("QA service reply rejected: " + (parsed.ok() ? std::string("not an object") : parsed.error) +
                           " " + request.text);
        return ReplyState::Rejected;
    }
    // Read promises only that the body was a JSON object. Callers pass a freshly made reply, so
    // its own initial values stand for whatever the object does not supply.
    engine::TryReadJson(parsed.value, out);
    return ReplyState::Read;
}

// A transport failure or an error status: nothing to read.
bool Failed(const WebRequest& request) {
    // An unfinished request counts as failed without a log line; a transport error is logged with
    // its text.
    if (!request.isDone) return true;
    if (request.error) {
        engine::Log::Error("QA service unreachable: " + *request.error);
        return true;
    }
    return false;
}

// Plain joining: the path constants begin with a slash, so the address in the setting should not
// end in one.
std::string Url(const char* path) { return CheatsManager::Domain() + path; }

} // namespace

// Sends the device's description to the service and remembers an accepted registration in
// PlayerPrefs, where CheckRegisteredDevice looks for it. The callback captures nothing, so it does
// not depend on a manager that is still alive.
void CheatsManager::RegisterQaDevice(const std::string& address, bool) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    auto device = Platform::deviceInfo();
    engine::WWWForm form;
    form.AddField("deviceUniqueIdentifier", device->uniqueIdentifier());
    // Model and name share one field: model "M1" with name "Lab" goes out as "M1 (Lab)".
    form.AddField("deviceDescription", device->model() + " (" + device->name() + ")");
    form.AddField("OS", device->operatingSystem());
    form.AddField("mailAddress", address);
    form.AddField("tokenCM", "");
    form.AddField("bundleName", engine::Application::identifier());
    form.AddField("resH", std::to_string(device->screenHeight()));
    form.AddField("resW", std::to_string(device->screenWidth()));
    form.AddField("framerate", std::to_string(device->refreshRate()));
    http->HTTPPOST(Url(kDevicesPath), form, [](const WebRequest& request) {
        if (Failed(request)) return;
        QaResponse reply;
        if (ReadReply(request, reply) != ReplyState::Read) return;
        if (reply.success == 1) {
            Toast(reply.message);
            engine::Log::Info(reply.message);
            // Written only on success. A refusal leaves the key as it was, so a device accepted
            // earlier still counts as registered.
            engine::PlayerPrefs::SetInt(kRegisteredDeviceKey, 1);
        } else {
            Toast("Not subscribed (" + reply.message + ")");
            engine::Log::Warning("Not subscribed (" + reply.message + ")");
        }
    });
}

void CheatsManager::VerifyMe(const std::string& key, std::function<void()> onSuccess, std::function<void()> onError) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    engine::WWWForm form;
    form.AddField("deviceUniqueIdentifier", DeviceId());
    form.AddField("bundleName", engine::Application::identifier());
    form.AddField("key", key);
    // Both callbacks are captured by value because the answer can come after VerifyMe has returned
    // and its parameters are gone.
    http->HTTPPOST(Url(kVerifyPath), form, [onSuccess, onError](const WebRequest& request) {
        if (Failed(request)) {
            if (onError) onError();
            return;
        }
        QaResponse reply;
        switch (ReadReply(request, reply)) {
        case ReplyState::Rejected: return;
        case ReplyState::Absent:
            if (onError) onError();
            return;
        case ReplyState::Read: break;
        }
        // Any value other than 1 is a refusal, and the service's message then goes to the toast
        // and the log before onError is called.
        if (reply.success == 1) {
            engine::Log::Info("Verified");
            Toast("Verified");
            if (onSuccess) onSuccess();
        } else {
            Toast("VerifyMeError: Not subscribed (" + reply.message + ")");
            engine::Log::Warning("Not subscribed (" + reply.message + ")");
            if (onError) onError();
        }
    });
}

void CheatsManager::UploadSnapshot(const SnapShot* snapshot, std::string json) {
    // Only a snapshot whose idServer is -1 is sent. One that carries a server id, as a downloaded
    // snapshot does, is passed over without an event.
    if (snapshot == nullptr || snapshot->idServer != -1) return;
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) {
        OnUploadSetFail.Invoke();
        return;
    }
    // An empty argument means the caller did not supply the document, so it is read from the
    // snapshot's own file.
    if (json.empty()) json = SnapShotDB::GetJSON(*snapshot).value_or(std::string());
    engine::WWWForm form;
    form.AddField("json", json);
    form.AddField("name", snapshot->name);
    form.AddField("description", snapshot->description);
    form.AddField("deviceUniqueIdentifier", DeviceId());
    form.AddField("version", engine::Application::version());
    form.AddField("bundleName", engine::Application::identifier());
    // The service reads "version" twice; it is sent twice.
    form.AddField("version", engine::Application::version());
    form.AddField("creationTime", snapshot->Timestamp().ToString());
    // Whoever waits for the answer hears of a failure too, however it failed.
    http->HTTPPOST(Url(kSnapshotsPath), form, [](const WebRequest& request) {
        QaResponse reply;
        // The order matters: the body is read only once the request itself has succeeded.
        if (Failed(request) || ReadReply(request, reply) != ReplyState::Read) {
            OnUploadSetFail.Invoke();
            return;
        }
        // The word "Update" anywhere in the raw body, with a capital U, marks an answer about an
        // existing record, and the update events are raised instead of the upload ones. A body
        // {"success":1,"insertId":42} has no such word, so OnUploadSetSuccess gets 42.
        if (request.text.find("Update") != std::string::npos) {
            if (reply.success == 1)
                OnUpdateSetSuccess.Invoke();
            else
                OnUpdateSetFail.Invoke();
        } else if (reply.success == 1) {
            OnUploadSetSuccess.Invoke(reply.insertId);
        } else {
            OnUploadSetFail.Invoke();
        }
    });
}

// Each way out before the request raises OnDownloadSetFail, so a listener is not left waiting.
// After the request, OnDownloadReply takes over and raises the closing event.
void CheatsManager::DownloadSnapshot(const std::string& id) {
    engine::Log::Info("DownloadSnapshot " + id);
    int number = 0;
    // The id arrives as text but has to be a number: "abc" fails here without a request, while
    // "42" leads to the path /game/snapshots/42.
    if (id.empty() || !engine::Culture::TryParseInt(id, number)) {
        OnDownloadSetFail.Invoke();
        return;
    }
    engine::Log::Info("DownloadSnapshot " + std::to_string(number));
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) {
        OnDownloadSetFail.Invoke();
        return;
    }
    // The device goes out as "dui" here but as "deviceUniqueIdentifier" in the macro request; the
    // two names are not interchangeable.
    std::vector<engine::HttpField> fields{{"bundleName", engine::Application::identifier()},
                                          {"version", engine::Application::version()},
                                          {"dui", DeviceId()}};
    http->HTTPGET(Url(kSnapshotsPath) + "/" + std::to_string(number), fields, [](const WebRequest& request) {
        if (!request.isDone || Failed(request)) {
            OnDownloadSetFail.Invoke();
            return;
        }
        OnDownloadReply(request.text);
    });
}

// Posts the macro and passes the id the service gave it to onSuccess. Failures reach only the log,
// so a caller learns of them just by not being called.
void CheatsManager::UploadMacro(const std::string& name, const std::string& description, const std::string& macro,
                                engine::DateTime creationTime, std::function<void(int)> onSuccess) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    engine::WWWForm form;
    form.AddField("macro", macro);
    form.AddField("name", name);
    form.AddField("description", description);
    form.AddField("deviceUniqueIdentifier", DeviceId());
    form.AddField("bundleName", engine::Application::identifier());
    form.AddField("version", engine::Application::version());
    form.AddField("creationTime", creationTime.ToString());
    http->HTTPPOST(Url(kMacrosPath), form, [onSuccess](const WebRequest& request) {
        if (Failed(request)) return;
        QaResponse reply;
        if (ReadReply(request, reply) != ReplyState::Read) return;
        if (reply.success == 1) {
            // The callback is optional and is tested before use, as Init hands this method over as
            // a client that others call.
            if (onSuccess) onSuccess(reply.insertId);
            engine::Log::Info("Macro uploaded: " + std::to_string(reply.insertId));
        } else {
            engine::Log::Error("Error uploading macro: " + reply.message);
        }
    });
}

// Fetches one macro by its id and calls onSuccess only when the service reports success; a
// transport failure, an unreadable body or a refusal ends in the log.
void CheatsManager::DownloadMacro(int id, std::function<void(const Macro&)> onSuccess) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    std::vector<engine::HttpField> fields{{"bundleName", engine::Application::identifier()},
                                          {"version", engine::Application::version()},
                                          {"deviceUniqueIdentifier", DeviceId()}};
    http->HTTPGET(Url(kMacrosPath) + "/" + std::to_string(id), fields, [onSuccess](const WebRequest& request) {
        if (Failed(request)) return;
        QaMacroData reply;
        if (ReadReply(request, reply) != ReplyState::Read) return;
        if (reply.success == 1) {
            // In this reply `message` is the macro itself, not a text. It is passed by reference
            // and belongs to a local reply, so a receiver has to copy what it wants to keep, as
            // the adapter in Init does.
            if (onSuccess) onSuccess(reply.message);
            engine::Log::Info("Definitions: " + reply.message.ToString() + " for " + engine::Application::version() +
                              " version");
        } else {
            engine::Log::Error("Error downloading macro: " + reply.message.ToString());
        }
    });
}

// One line for the log, with the whole macro text at its end. No separator stands between a value
// and the next label: id 7 with name "run" begins "IDMacro: 7Name: runDescription: ".
std::string QaMacro::ToString() const {
    return "IDMacro: " + std::to_string(idMacro) + "Name: " + name + "Description: " + description +
           "device: " + device.description + "version: " + version + "creationTime: " + creationTime +
           "macro: " + macro;
}

} // namespace fw
