/*
 * Checks file names against an allowed character set, and reads and writes whole files as raw
 * bytes, reporting failure through the return value.
 */
#include "engine/core/SafeFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // Slashes, backslashes, colons, spaces and non-ASCII bytes all fail, so "a/b" is refused
        // while "a..b" passes.
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> SafeChildPath(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafeFileName(name)) return std::nullopt;
    return folder / std::string(name);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temp = file;
    // The suffix keeps the temporary file in the same folder, so the rename does not cross file
    // systems: "save.json" is written as "save.json.tmp" first.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        // Checked after the flush, since buffered data may fail only then. The block's end closes
        // the stream before the rename.
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace engine
