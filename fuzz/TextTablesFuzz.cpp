// The translation spreadsheets (CSV) the text tables are generated from.
#include "fuzz/FuzzInput.h"
#include "tools/texttables/CsvReader.h"
#include "tools/texttables/TableWriter.h"

#include <algorithm>
#include <string>
#include <vector>

// A failed parse must leave a message in error. A successful one is turned into table rows and run
// through both generators, whose results are dropped: they only have to survive whatever the input
// holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<texttables::CsvRecord> records;
    std::string error;
    if (!texttables::CsvReader::Parse(fuzz::Text(data, size), records, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    std::vector<texttables::TableRow> rows;
    for (const auto& record : records) {
        if (record.fields.empty()) continue;
        texttables::TableRow row;
        row.key = record.fields[0];
        // The key is field 0, so field i lands in texts[i - 1]. Columns beyond the size of texts
        // are ignored, and missing ones keep their default.
        for (std::size_t i = 1; i < record.fields.size() && i <= row.texts.size(); ++i)
            row.texts[i - 1] = record.fields[i];
        rows.push_back(std::move(row));
    }
    (void)texttables::TableWriter::Header("Fuzz", "fuzz.csv", rows);
    (void)texttables::TableWriter::Source("Fuzz", "fuzz.csv", rows);
    return 0;
}
