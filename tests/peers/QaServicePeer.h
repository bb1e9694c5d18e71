#pragma once
// A local stand-in for the QA service on a TestHttpServer: it registers and verifies devices,
// answers redeemed codes with the cheats it was given, and keeps uploaded snapshots and macros
// so that they can be downloaded again by id. Replies use the service's head
// {success, code, message, insertId}.
#include "peers/TestHttpServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class QaServicePeer {
public:
    struct Stored {
        int id = 0;
        std::vector<engine::HttpField> fields; // as posted, in order
        std::string Field(std::string_view name) const;
    };

    explicit QaServicePeer(std::string basePath = "/api/v2/cheats");

    // The address the game is given (a setting).
    std::string BaseUrl() const { return server_.Url(base_); }
    TestHttpServer& server() { return server_; }

    // GET /game/redeem/<code> answers this cheat JSON; unknown codes fail.
    void AddCheat(const std::string& code, const std::string& cheatJson);
    void SetVerificationKey(std::string key);

    std::vector<Stored> snapshots() const;
    std::vector<Stored> macros() const;
    std::vector<std::string> subscribedMails() const;

private:
    Reply StoreSnapshot(const RecordedRequest& r);
    Reply StoreMacro(const RecordedRequest& r);

    TestHttpServer server_;
    std::string base_;
    mutable std::mutex mutex_;
    std::string key_ = "123456";
    std::vector<Stored> snapshots_, macros_;
    std::vector<std::string> mails_;
    int nextId_ = 100;
};

} // namespace peers
