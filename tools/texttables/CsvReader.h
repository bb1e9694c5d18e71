#pragma once
// Reads RFC 4180 CSV: quoted fields, doubled quotes, line breaks inside quotes, LF or CRLF.
#include <string>
#include <string_view>
#include <vector>

namespace texttables {

struct CsvRecord {
    int line = 0; // where the record starts, from 1
    std::vector<std::string> fields;
};

class CsvReader {
public:
    // Parses the whole text; on malformed input returns false and sets error ("line N: ...").
    // Blank lines are skipped; a leading UTF-8 byte-order mark is ignored.
    static bool Parse(std::string_view text, std::vector<CsvRecord>& records, std::string& error);
};

} // namespace texttables
