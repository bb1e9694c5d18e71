#pragma once
// One row of a generated text table: a text per language column, read by number or by name.
#include <array>
#include <string>
#include <string_view>

namespace game {

class IGenRow {
public:
    // The language columns, in column order; look-up by name is exact and case-sensitive.
    static constexpr int ColumnCount = 13;
    static constexpr std::array<std::string_view, ColumnCount> ColumnNames{
        "EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan", "JPN", "GER", "ITA", "KOR", "THAI", "MY"};

    virtual ~IGenRow() = default;

    virtual int Length() const = 0;
    // Any number outside 0..Length()-1 gives an empty text.
    virtual const std::string& operator[](int index) const = 0;
    virtual const std::string& GetStringDataByIndex(int index) const = 0;
    // Any name that is not a column name gives an empty text.
    virtual const std::string& GetStringData(std::string_view name) const = 0;
    // "{EN : text} {SP : text} ... {MY : text} ".
    virtual std::string ToString() const = 0;

    // The column number of a name, or -1.
    static constexpr int ColumnIndex(std::string_view name) {
        for (int i = 0; i < ColumnCount; ++i) {
            if (ColumnNames[i] == name) return i;
        }
        return -1;
    }

protected:
    IGenRow() = default;
    IGenRow(const IGenRow&) = default;
    IGenRow(IGenRow&&) = default;
    IGenRow& operator=(const IGenRow&) = default;
    IGenRow& operator=(IGenRow&&) = default;

    static const std::string& EmptyText() {
        static const std::string empty;
        return empty;
    }
    // Spreadsheet cells often carry stray blanks or a final line break; only the ends go.
    static std::string Trim(std::string_view text) {
        constexpr std::string_view blanks = " \t\r\n\v\f";
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        const auto last = text.find_last_not_of(blanks);
        return std::string(text.substr(first, last - first + 1));
    }
};

} // namespace game
