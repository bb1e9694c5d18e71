// texttablegen <table.csv> <TableName> <output dir>
// Checks a translation spreadsheet and writes the C++ source of its text table. Any fault in the
// sheet stops the build with the line that holds it.
#include "CsvReader.h"
#include "TableWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

using texttables::kColumnCount;

// The order is a contract: entry 0 is the key column and entry c + 1 names the text stored at
// index c of a row. The header is checked against this list, but the rows against kColumnCount, so
// a new language needs both changed together.
const char* const kHeader[] = {"key",       "EN",  "SP",  "FR",  "pt_BR", "RU",   "CN_Simplified",
                               "CN_Taiwan", "JPN", "GER", "ITA", "KOR",   "THAI", "MY"};

// Keys become enumerators and the table name a class, so both must be plain C++ identifiers.
const std::set<std::string> kKeywords{
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq"};

bool IsIdentifier(const std::string& s) {
    if (s.empty() || kKeywords.count(s)) return false;
    // Plain ASCII ranges keep the answer independent of the locale and refuse every byte of a
    // multi-byte character.
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // Digits are allowed later in the name but not first, so "A1" passes and "1A" fails.
    if (!alpha(s[0])) return false;
    for (char c : s) {
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Decodes one sequence per pass and gives up at the first malformed one. An empty string passes,
// so an empty translation is not an error here.
bool IsUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            // min is the smallest code point that needs this sequence length. It exposes overlong
            // forms: the bytes C0 80 decode to 0, which is below 0x80.
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
        } else
            return false;
        // i + extra is the index of the last byte of the sequence, so a text cut off in
        // mid-character is refused before the loop below could read past its end.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two
        // or three extra bytes. For E2 82 AC it gives 2, then the loop makes 0x82 and finally
        // 0x20AC.
        unsigned cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Besides overlong forms, this refuses values above the Unicode limit and the surrogate
        // range, which UTF-8 may not encode.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Returns the exit status so that callers can report and leave in one statement. Status 1 means a
// fault in the input or output, while wrong usage gives 2.
int Fail(const std::string& csv, const std::string& message) {
    std::cerr << "texttablegen: " << csv << ": " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: texttablegen <table.csv> <TableName> <output dir>\n";
        return 2;
    }
    const std::string csv = argv[1];
    const std::string table = argv[2];
    const std::string outDir = argv[3];
    if (!IsIdentifier(table)) return Fail(csv, "table name \"" + table + "\" is not a C++ identifier");

    // Binary mode hands the parser the bytes as stored, with no line-ending translation on
    // Windows.
    std::ifstream in(csv, std::ios::binary);
    if (!in) return Fail(csv, "cannot read the file");
    std::ostringstream buffer;
    buffer << in.rdbuf();

    std::vector<texttables::CsvRecord> records;
    std::string error;
    if (!texttables::CsvReader::Parse(buffer.str(), records, error)) return Fail(csv, error);
    if (records.empty()) return Fail(csv, "the file is empty");

    const auto& header = records.front();
    // The count is compared first, and the loop stops once headerOk is false, so kHeader is never
    // indexed past its end.
    bool headerOk = header.fields.size() == std::size(kHeader);
    for (size_t i = 0; headerOk && i < header.fields.size(); ++i) headerOk = header.fields[i] == kHeader[i];
    if (!headerOk) {
        std::string expected;
        for (const char* h : kHeader) expected += (expected.empty() ? "" : ",") + std::string(h);
        return Fail(csv, "line 1: the header must be exactly " + expected);
    }
    if (records.size() < 2) return Fail(csv, "the table has no rows");

    std::vector<texttables::TableRow> rows;
    std::set<std::string> keys;
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& rec = records[r];
        const std::string where = "line " + std::to_string(rec.line) + ": ";
        const std::string& key = rec.fields[0];
        // This must come before the text loop, which indexes fields without a check of its own.
        // The key is not counted in the message: 12 fields are reported as 11 texts.
        if (rec.fields.size() != 1 + kColumnCount) {
            return Fail(csv, where + "row \"" + key + "\" has " + std::to_string(rec.fields.size() - 1) +
                                 " texts, expected " + std::to_string(kColumnCount));
        }
        if (!IsIdentifier(key)) return Fail(csv, where + "key \"" + key + "\" is not a valid identifier");
        // insert reports false in second when the key is already there. The comparison is
        // case-sensitive, so "Yes" and "yes" count as two keys.
        if (!keys.insert(key).second) return Fail(csv, where + "key \"" + key + "\" appears twice");
        texttables::TableRow row;
        row.key = key;
        for (int c = 0; c < kColumnCount; ++c) {
            // Field 0 is the key, so text c sits one field further on, matching kHeader[c + 1].
            const std::string& text = rec.fields[static_cast<size_t>(c) + 1];
            if (!IsUtf8(text)) {
                return Fail(csv, where + "the " + kHeader[c + 1] + " text of \"" + key + "\" is not valid UTF-8");
            }
            row.texts[static_cast<size_t>(c)] = text;
        }
        rows.push_back(std::move(row));
    }

    // Only the file name goes to the writer, so its input does not depend on the directory the
    // sheet was read from.
    const std::string source = std::filesystem::path(csv).filename().string();
    // Reached only when every row has passed, so a faulty sheet never gets as far as writing
    // output.
    if (!texttables::TableWriter::Write(table, source, rows, outDir, error)) return Fail(csv, error);
    return 0;
}
