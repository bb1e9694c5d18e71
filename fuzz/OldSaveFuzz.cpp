// An older save left in the store by an earlier version, read and migrated onto today's
// variables through a small migration map.
#include "framework/SaveManager/OldSave.h"
#include "framework/SaveManager/OldSaveParser.h"

#include "fuzz/FuzzInput.h"

#include <optional>

namespace {
const char* kMap = R"({"DataBase":{"m_keys":["Pet","Wallet"],"m_values":[
{"Collection":{"m_keys":["Age","Name"],"m_values":[
  {"Type":1,"defaultData":"0","idData":"2b1b0b86-95c2-4d1b-9a27-7d8a7e0b5a01"},
  {"Type":4,"defaultData":"","idData":"not a guid"}]}},
{"Collection":{"m_keys":["Coins"],"m_values":[{"Type":1,"defaultData":"0","idData":"3c2c1c97-a6d3-4e2c-ab38-8e9b8f1c6b12"}]}}]}})";
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto old = fw::OldSave::FromJsonText(text)) {
        auto again = fw::OldSave::FromJsonText(old->ToJsonText());
        FUZZ_CHECK(again && again->keys == old->keys);
    }
    static const std::optional<fw::OldSave> map = fw::OldSave::FromJsonText(kMap);
    FUZZ_CHECK(map.has_value());
    fw::OldSaveParser::OnParse(text, *map);
    return 0;
}
