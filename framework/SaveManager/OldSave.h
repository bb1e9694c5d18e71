#pragma once
// The older save layout, also the layout of the migration map "SaveManager/Collections":
// collections by name, each holding variables by name with a type, a value ("defaultData") and,
// in the map, the GUID of the variable that takes the old value ("idData").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class OldSave {
public:
    struct Data {
        int Type = 0;
        std::string defaultData;
        std::string idData;
    };
    struct OldCollection {
        std::vector<std::string> keys; // variable names
        std::vector<Data> values;      // same order
    };

    std::vector<std::string> keys;          // collection names ("DataBase" "m_keys")
    std::vector<OldCollection> collections; // same order

    // Reads the JSON (member names ignoring case); none when it does not parse as this layout.
    static std::optional<OldSave> FromJsonText(std::string_view text);
    std::string ToJsonText() const;

    // Position of a name, -1 when absent.
    int IndexOfCollection(std::string_view name) const;
};

} // namespace fw
