#pragma once
// Writes the C++ source of one text table: <Table>.h and <Table>.cpp in namespace game.
#include <array>
#include <string>
#include <vector>

namespace texttables {

inline constexpr int kColumnCount = 13;

struct TableRow {
    std::string key;
    std::array<std::string, kColumnCount> texts;
};

class TableWriter {
public:
    // source names the CSV in the files' head comment. Returns false and sets error on I/O failure.
    static bool Write(const std::string& table, const std::string& source, const std::vector<TableRow>& rows,
                      const std::string& outDir, std::string& error);

    static std::string Header(const std::string& table, const std::string& source, const std::vector<TableRow>& rows);
    static std::string Source(const std::string& table, const std::string& source, const std::vector<TableRow>& rows);
};

} // namespace texttables
