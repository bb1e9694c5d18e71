#pragma once
// One name/value pair of a query, a form or a header list. Lists of them keep their order and
// their duplicates, because services read fields in the order they were sent.
#include <string>

namespace engine {

struct HttpField {
    std::string name;
    std::string value;
    friend bool operator==(const HttpField&, const HttpField&) = default;
};

} // namespace engine
