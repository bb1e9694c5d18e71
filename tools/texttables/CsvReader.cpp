/*
 * Splits CSV text into records in one forward pass, with a single index that moves through the
 * text and a line counter kept beside it for error messages. The outer loop takes one record per
 * turn, the next loop one field, and the character after a field decides whether the record goes
 * on. Parsing stops at the first error, and the records read before it stay in the output.
 */
#include "CsvReader.h"

namespace texttables {

bool CsvReader::Parse(std::string_view text, std::vector<CsvRecord>& records, std::string& error) {
    records.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (i < n && text[i] == '"') {
                // Kept because line moves on inside a multi-line field; an unclosed quote is
                // reported where it opened.
                const int fieldLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        // Two quotes stand for one and the field goes on: "a""b" in quotes gives
                        // a"b. A quote followed by anything else closes the field.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line;
                    field += c;
                    ++i;
                }
                if (!closed) {
                    error = "line " + std::to_string(fieldLine) + ": quoted field is never closed";
                    return false;
                }
                // Only a comma, a line break or the end of the text may follow a closing quote, so
                // even a space there is an error.
                if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    error = "line " + std::to_string(line) + ": unexpected character after a closing quote";
                    return false;
                }
            } else {
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        error = "line " + std::to_string(line) + ": quote inside an unquoted field";
                        return false;
                    }
                    field += text[i++];
                }
            }
            record.fields.push_back(std::move(field));
            if (i >= n) {
                endOfRecord = true;
            } else if (text[i] == ',') {
                // The record stays open after a comma, so a trailing one adds an empty field: "a,"
                // at the end of the text gives "a" and "".
                ++i;
            } else {
                // CR and LF together count as one break, so the line number rises once; a lone CR
                // ends the record too.
                if (text[i] == '\r') ++i;
                if (i < n && text[i] == '\n') ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A line holding only a pair of quotes also looks like this and is dropped, while a lone
        // comma gives two empty fields and is kept.
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) records.push_back(std::move(record));
    }
    return true;
}

} // namespace texttables
