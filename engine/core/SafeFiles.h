#pragma once
// Files named from outside data (an index, a download): a name is used only when it is made of
// [A-Za-z0-9._-], is not "." or "..", and so stays inside its folder. Writes go to a temporary
// name first and are renamed over the file, so a crash never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool IsSafeFileName(std::string_view name);
// folder / name, or nullopt when the name is not safe.
std::optional<std::filesystem::path> SafeChildPath(const std::filesystem::path& folder, std::string_view name);
// False (and the old file untouched) when it cannot be written.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

} // namespace engine
