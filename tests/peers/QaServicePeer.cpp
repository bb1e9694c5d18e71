/*
 * Serves a small device, snapshot and macro API to tests over HTTP. The constructor registers the
 * POST routes; an upload is stored under a new id and then gets a GET route of its own, so a later
 * download is a ready-made reply. Request handlers and the accessors share the stored lists, the
 * key and the id counter, and take the mutex to touch them.
 */
#include "peers/QaServicePeer.h"

#include "engine/json/Json.h"

namespace peers {
namespace {

// A refusal also travels as HTTP 200; clients must read the success field to notice it.
Reply Head(int success, const std::string& message, int insertId = 0) {
    engine::Json j{{"success", success}, {"code", 0}, {"message", message}, {"insertId", insertId}};
    return Reply{200, engine::ToJsonText(j)};
}

} // namespace

// The first field of that name wins. A missing field gives an empty string, the same as one posted
// empty.
std::string QaServicePeer::Stored::Field(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return f.value;
    return {};
}

QaServicePeer::QaServicePeer(std::string basePath) : base_(std::move(basePath)) {
    server_.On("POST", base_ + "/game/devices", [this](const RecordedRequest& r) {
        std::lock_guard lock(mutex_);
        mails_.push_back(r.Form("mailAddress"));
        return Head(1, "Subscribed");
    });
    server_.On("POST", base_ + "/game/verifyDevice", [this](const RecordedRequest& r) {
        std::lock_guard lock(mutex_);
        // The key is compared under the lock because SetVerificationKey may replace it between
        // requests.
        return r.Form("key") == key_ ? Head(1, "Verified") : Head(0, "wrong key");
    });
    server_.On("POST", base_ + "/game/snapshots", [this](const RecordedRequest& r) { return StoreSnapshot(r); });
    server_.On("POST", base_ + "/game/macros", [this](const RecordedRequest& r) { return StoreMacro(r); });
}

void QaServicePeer::AddCheat(const std::string& code, const std::string& cheatJson) {
    // The cheat goes in as a string, so the client receives JSON text inside JSON and has to parse
    // it a second time.
    engine::Json j{{"success", 1}, {"code", 0}, {"message", ""}, {"insertId", 0}, {"bundle", {{"json", cheatJson}}}};
    server_.On("GET", base_ + "/game/redeem/" + code, Reply{200, engine::ToJsonText(j)});
}

void QaServicePeer::SetVerificationKey(std::string key) {
    std::lock_guard lock(mutex_);
    key_ = std::move(key);
}

Reply QaServicePeer::StoreSnapshot(const RecordedRequest& r) {
    Stored s;
    {
        // The lock covers just the id and the list; the reply is then built from the local copy.
        // Ids start at 100 and are shared with macros, so a snapshot followed by a macro get 100
        // and 101.
        std::lock_guard lock(mutex_);
        s.id = nextId_++;
        s.fields = r.form;
        snapshots_.push_back(s);
    }
    engine::Json bundle{{"idSnapshot", s.id},
                        {"name", s.Field("name")},
                        {"description", s.Field("description")},
                        {"device", {{"description", s.Field("deviceUniqueIdentifier")}, {"OS", "Linux"}}},
                        {"version", s.Field("version")},
                        {"creationTime", s.Field("creationTime")},
                        {"json", s.Field("json")}};
    engine::Json reply{{"success", 1}, {"code", 0}, {"message", ""}, {"insertId", 0}, {"bundle", bundle}};
    // The route exists before the id is returned, so a client may download as soon as it learns
    // the id.
    server_.On("GET", base_ + "/game/snapshots/" + std::to_string(s.id), Reply{200, engine::ToJsonText(reply)});
    return Head(1, "Uploaded", s.id);
}

Reply QaServicePeer::StoreMacro(const RecordedRequest& r) {
    Stored s;
    {
        std::lock_guard lock(mutex_);
        s.id = nextId_++;
        s.fields = r.form;
        macros_.push_back(s);
    }
    engine::Json macro{{"idMacro", s.id},
                       {"name", s.Field("name")},
                       {"description", s.Field("description")},
                       {"version", s.Field("version")},
                       {"creationTime", s.Field("creationTime")},
                       {"macro", s.Field("macro")}};
    // Unlike a snapshot, which comes under bundle, a macro is returned as an object in the message
    // field.
    engine::Json reply{{"success", 1}, {"code", 0}, {"message", macro}, {"insertId", 0}};
    server_.On("GET", base_ + "/game/macros/" + std::to_string(s.id), Reply{200, engine::ToJsonText(reply)});
    return Head(1, "Macro stored", s.id);
}

// The list is copied under the lock, so callers can walk it while uploads continue.
std::vector<QaServicePeer::Stored> QaServicePeer::snapshots() const {
    std::lock_guard lock(mutex_);
    return snapshots_;
}

std::vector<QaServicePeer::Stored> QaServicePeer::macros() const {
    std::lock_guard lock(mutex_);
    return macros_;
}

std::vector<std::string> QaServicePeer::subscribedMails() const {
    std::lock_guard lock(mutex_);
    return mails_;
}

} // namespace peers
