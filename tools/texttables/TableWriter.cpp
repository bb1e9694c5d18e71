/*
 * Generates a C++ class pair for a text table by streaming fixed code around the table name, the
 * column names and the row data. Write makes the folder, then builds and saves the header text and
 * the source text in turn. The two texts must come from the same table name and rows, because the
 * source defines what the header declares and relies on its RowCount and row order. Row position
 * is the shared key throughout: it is the enum value, the index into the names and the index into
 * the built rows.
 */
#include "TableWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace texttables {
namespace {

// The order is part of the generated interface: it sets the constructor's parameters, the text
// order in each row and the case numbers of the index lookup. It has to agree with ColumnNames and
// ColumnIndex of IGenRow, which the generated code uses with the same indexes. Each name also
// becomes a parameter and, after an underscore, a member, so it must be a valid identifier.
const std::array<const char*, kColumnCount> kColumns{
    "EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan", "JPN", "GER", "ITA", "KOR", "THAI", "MY"};

// A C++ string literal; UTF-8 bytes stay as they are, control bytes become octal escapes
// (octal, not hex, so a following letter can never join the escape).
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test for less than
        // 0x20 below; as unsigned they are 0x80 or more and are copied as they are.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                // Three digits are written even when the first are zero, as an octal escape takes
                // at most three and a digit in the text after it then stays separate. Byte 0x1b is
                // 27, which gives 0, 3 and 3, so \033.
                const char digits[] = {'\\', char('0' + ((c >> 6) & 7)), char('0' + ((c >> 3) & 7)),
                                       char('0' + (c & 7)), 0};
                out += digits;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

bool WriteFile(const std::filesystem::path& path, const std::string& content, std::string& error) {
    // Binary mode keeps the line ends as \n on every platform, and an existing file is replaced as
    // a whole.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    // Closing flushes the buffer, so the check after it also catches a write that fails only at
    // that point, such as on a full disk.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

std::string TableWriter::Header(const std::string& table, const std::string& source,
                                const std::vector<TableRow>& rows) {
    const std::string row = table + "Row";
    std::ostringstream h;
    h << "#pragma once\n"
      << "// The " << table << " text table, generated from " << source << " by texttablegen: edit the CSV.\n"
      << "#include \"game/Text/IGenRow.h\"\n\n"
      << "#include <array>\n#include <string>\n#include <string_view>\n#include <vector>\n\n"
      << "namespace game {\n\n"
      << "// One row: a text per language, trimmed at both ends.\n"
      << "class " << row << " final : public IGenRow {\n"
      << "public:\n"
      << "    " << row << "(std::string_view key";
    // The key parameter comes first, then one per column, in the same order as the constructor
    // definition that Source writes.
    for (const char* c : kColumns) h << ", std::string_view " << c;
    h << ");\n\n";
    for (const char* c : kColumns) h << "    std::string _" << c << ";\n";
    h << "\n"
      << "    int Length() const override { return ColumnCount; }\n"
      << "    const std::string& operator[](int index) const override { return GetStringDataByIndex(index); }\n"
      << "    const std::string& GetStringDataByIndex(int index) const override;\n"
      << "    const std::string& GetStringData(std::string_view name) const override;\n"
      << "    std::string ToString() const override;\n"
      << "};\n\n"
      << "// The whole table, built once on first use and never changed.\n"
      << "class " << table << " {\n"
      << "public:\n"
      << "    enum class rowIds {\n";
    // Keys go out unquoted as enumerators, so they must be valid, distinct C++ identifiers. The
    // value is the row's position: moving a row in the CSV changes its number, and code using the
    // generated enum has to be rebuilt.
    for (size_t i = 0; i < rows.size(); ++i) h << "        " << rows[i].key << " = " << i << ",\n";
    h << "    };\n\n"
      << "    static constexpr int RowCount = " << rows.size() << ";\n"
      << "    static constexpr std::array<std::string_view, RowCount> rowNames{\n";
    // Written in the same order as the enum, so the position where a key is found is also the
    // index of its row.
    for (const auto& r : rows) h << "        \"" << r.key << "\",\n";
    h << "    };\n\n"
      << "    std::vector<" << row << "> Rows;\n\n"
      << "    static const " << table << "& Instance();\n\n"
      << "    // Out-of-range ids and unknown keys give nullptr; an unknown key is logged.\n"
      << "    const " << row << "* GetRow(rowIds id) const;\n"
      << "    const " << row << "* GetRow(std::string_view key) const;\n"
      << "    const IGenRow* GetGenRow(std::string_view key) const;\n"
      << "    const IGenRow* GetGenRow(int id) const;\n\n"
      << "    " << table << "(const " << table << "&) = delete;\n"
      << "    " << table << "& operator=(const " << table << "&) = delete;\n\n"
      << "private:\n"
      << "    " << table << "();\n"
      << "};\n\n"
      << "} // namespace game\n";
    return h.str();
}

std::string TableWriter::Source(const std::string& table, const std::string& source,
                                const std::vector<TableRow>& rows) {
    const std::string row = table + "Row";
    std::ostringstream s;
    s << "// Generated from " << source << " by texttablegen: edit the CSV.\n"
      << "#include \"game/Text/" << table << ".h\"\n\n"
      << "#include \"engine/core/Log.h\"\n\n"
      << "#include <string>\n\n"
      << "namespace game {\n"
      << "namespace {\n\n"
      << "// Per row: the key, then the texts in column order, as written in the CSV.\n"
      << "constexpr const char* kTexts[" << table << "::RowCount][1 + IGenRow::ColumnCount] = {\n";
    // Each row becomes 1 + 13 literals, the key at index 0 and the texts from index 1. Texts pass
    // through Literal, so quotes, backslashes and line breaks in the CSV cannot end the literal
    // early.
    for (const auto& r : rows) {
        s << "    {" << Literal(r.key);
        for (const auto& t : r.texts) s << ",\n     " << Literal(t);
        s << "},\n";
    }
    s << "};\n\n"
      << "} // namespace\n\n"
      << row << "::" << row << "(std::string_view /*key*/";
    for (const char* c : kColumns) s << ", std::string_view " << c;
    s << ")\n    : ";
    // Members are initialized in the order the header declares them. The texts are trimmed here,
    // when the generated program builds its rows, so the array above keeps the spaces of the CSV.
    for (int i = 0; i < kColumnCount; ++i) {
        s << (i ? ", " : "") << "_" << kColumns[i] << "(Trim(" << kColumns[i] << "))";
    }
    s << " {}\n\n"
      << "const std::string& " << row << "::GetStringDataByIndex(int index) const {\n"
      << "    switch (index) {\n";
    // Case i returns the member of column i, so a lookup by name works through ColumnIndex and
    // this one switch.
    for (int i = 0; i < kColumnCount; ++i) s << "    case " << i << ": return _" << kColumns[i] << ";\n";
    // An index outside the columns gives a reference to the shared empty text, so callers need no
    // null check. The row constructor call below spells out t[0] to t[13], the key and 13 texts; a
    // change of kColumnCount needs that list changed by hand. GetRow by id checks the range before
    // it indexes, which also covers GetGenRow with a plain int.
    s << "    default: return EmptyText();\n"
      << "    }\n"
      << "}\n\n"
      << "const std::string& " << row << "::GetStringData(std::string_view name) const {\n"
      << "    return GetStringDataByIndex(ColumnIndex(name));\n"
      << "}\n\n"
      << "std::string " << row << "::ToString() const {\n"
      << "    std::string out;\n"
      << "    for (int i = 0; i < ColumnCount; ++i) {\n"
      << "        out += \"{\";\n"
      << "        out += ColumnNames[i];\n"
      << "        out += \" : \";\n"
      << "        out += GetStringDataByIndex(i);\n"
      << "        out += \"} \";\n"
      << "    }\n"
      << "    return out;\n"
      << "}\n\n"
      << table << "::" << table << "() {\n"
      << "    Rows.reserve(RowCount);\n"
      << "    for (const auto& t : kTexts) {\n"
      << "        Rows.emplace_back(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12],\n"
      << "                          t[13]);\n"
      << "    }\n"
      << "}\n\n"
      << "const " << table << "& " << table << "::Instance() {\n"
      << "    static const " << table << " instance; // built on first use; thread-safe\n"
      << "    return instance;\n"
      << "}\n\n"
      << "const " << row << "* " << table << "::GetRow(rowIds id) const {\n"
      << "    const int index = static_cast<int>(id);\n"
      << "    if (index < 0 || index >= RowCount) return nullptr;\n"
      << "    return &Rows[static_cast<size_t>(index)];\n"
      << "}\n\n"
      << "const " << row << "* " << table << "::GetRow(std::string_view key) const {\n"
      << "    for (int i = 0; i < RowCount; ++i) {\n"
      << "        if (rowNames[static_cast<size_t>(i)] == key) return &Rows[static_cast<size_t>(i)];\n"
      << "    }\n"
      << "    engine::Log::Warning(std::string(key) + \" is not a member of the rowIds enumeration.\");\n"
      << "    return nullptr;\n"
      << "}\n\n"
      << "const IGenRow* " << table << "::GetGenRow(std::string_view key) const { return GetRow(key); }\n\n"
      << "const IGenRow* " << table << "::GetGenRow(int id) const { return GetRow(static_cast<rowIds>(id)); }\n\n"
      << "} // namespace game\n";
    return s.str();
}

bool TableWriter::Write(const std::string& table, const std::string& source, const std::vector<TableRow>& rows,
                        const std::string& outDir, std::string& error) {
    std::error_code ec;
    // With the error code passed in, a failure is reported through ec instead of a filesystem
    // exception; a folder that already exists is no error.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        error = "cannot create " + outDir + ": " + ec.message();
        return false;
    }
    const std::filesystem::path dir(outDir);
    // The source is written only if the header was, and error then holds the message of the one
    // that failed. If the second write fails, the new header stays on disk. The file name has to
    // be the table name, as the source includes its header by it.
    return WriteFile(dir / (table + ".h"), Header(table, source, rows), error) &&
           WriteFile(dir / (table + ".cpp"), Source(table, source, rows), error);
}

} // namespace texttables
