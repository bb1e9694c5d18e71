#pragma once
// Where the replay panel sends a macro and fetches one by number: the QA service's client sets
// these when it starts; unset, the panel says the service is not there.
#include "engine/core/DateTime.h"

#include <functional>
#include <string>

namespace fw {

struct MacroRecord {
    int idMacro = 0;
    std::string name;
    std::string description;
    std::string device;
    std::string version;
    std::string creationTime;
    std::string macro;
};

struct MacroService {
    // name, description, macro, creation time; the callback gets the new macro's number.
    std::function<void(const std::string&, const std::string&, const std::string&, engine::DateTime,
                       std::function<void(int)>)>
        upload;
    std::function<void(int, std::function<void(const MacroRecord&)>)> download;

    static MacroService& Current();
};

} // namespace fw
