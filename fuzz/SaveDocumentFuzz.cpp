// The save document as the preference store hands it back (a damaged or hand-edited store), then
// written again, plus the value texts its variables are read from.
#include "engine/prefs/PlayerPrefs.h"

#include "framework/SaveManager/SaveManager.h"
#include "framework/SaveManager/VariableConversion.h"

#include "fuzz/FuzzInput.h"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(fw::SaveManager::kSaveKey, std::string(text));
    fw::SaveManager::Deserialize();
    fw::SaveManager::Serialize();
    fw::SaveManager::RestoreBackup(text);

    using VC = fw::VariableConversion;
    try {
        (void)VC::ParseBool(text);
    } catch (const std::exception&) {}
    try {
        (void)VC::ParseDateTime(text);
    } catch (const std::exception&) {}
    try {
        (void)VC::ParseFloat(text);
    } catch (const std::exception&) {}
    try {
        (void)VC::ParseDouble(text);
    } catch (const std::exception&) {}
    try {
        (void)VC::ParseInt64(text);
    } catch (const std::exception&) {}
    return 0;
}
