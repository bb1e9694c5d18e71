/*
 * Answers questions about the machine from uname, sysconf, the thread library and sysfs, with a
 * fallback value when a source fails. Machine facts are read afresh on each call; only the device
 * id read from file is cached. The id comes from the installed provider if there is one, else from
 * a file that is created on first need. Provider and cached id share one process-wide state, which
 * the registered reset replaces with an empty one.
 */
#include "engine/core/SystemInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {
struct InfoState {
    std::function<std::string()> provider;
    std::optional<std::string> fileId;
};
// A function-local static is built on first use, so it is ready even when another static
// initialiser calls in early.
InfoState& State() {
    static InfoState state;
    return state;
}

// Drops the provider along with the cached id, so the next id request reads the file again.
ProcessResetRegistration reset{"SystemInfo", [] { State() = InfoState{}; }};

std::optional<utsname> Uname() {
    utsname name{};
    if (uname(&name) != 0) return std::nullopt;
    return name;
}

std::string NewUuidV4() {
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (auto& v : b) v = static_cast<unsigned char>(byte(device));
    // Keeps the low four bits and forces the high digit to 4: a random 0xA7 becomes 0x47.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    // Forces the top two bits to 10: 0xC5 becomes 0x85, so this digit prints as 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    // 32 hex digits, 4 dashes and the terminating zero make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

// Checks the shape only: 36 characters, dashes at the four fixed places, hex of either case
// elsewhere. The version and variant bits are not looked at.
bool LooksLikeUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

// Reads the id file, or writes a new id to it (through a temporary file, so a crash never
// leaves half an id behind).
std::string IdFromFile() {
    const auto file = Application::persistentDataPath() / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        // A missing or empty file falls through to a new id without a warning; a blank or damaged
        // first line is reported below and then replaced.
        if (in && std::getline(in, id)) {
            while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
            if (LooksLikeUuid(id)) return id;
            Log::Warning("SystemInfo: replacing malformed device id in " + file.string());
        }
    }
    std::string id = NewUuidV4();
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        // Pushes buffered bytes out now, so that a full disk shows in the stream state tested
        // next.
        out.flush();
        if (!out) {
            Log::Error("SystemInfo: cannot write " + temp.string() + "; the device id will change next run");
            // The unsaved id still serves this run, because the caller caches it.
            return id;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now. Both names are in the same folder, so the
    // rename replaces the old file in one step.
    std::filesystem::rename(temp, file, ec);
    if (ec) Log::Error("SystemInfo: cannot store device id in " + file.string() + ": " + ec.message());
    return id;
}
} // namespace

std::string SystemInfo::deviceModel() {
    auto name = Uname();
    return name ? name->machine : "Unknown";
}

std::string SystemInfo::deviceName() {
    auto name = Uname();
    return name ? name->nodename : "Unknown";
}

std::string SystemInfo::operatingSystem() {
    auto name = Uname();
    return name ? std::string("Linux ") + name->release : "Linux";
}

int SystemInfo::systemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so the byte count fits: 2,097,152 pages of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int SystemInfo::processorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // The library reports 0 when it cannot tell; callers get at least 1.
    return n > 0 ? static_cast<int>(n) : 1;
}

float SystemInfo::batteryLevel() {
    std::ifstream in("/sys/class/power_supply/BAT0/capacity");
    int percent = -1;
    // A missing file, text that is no number and a value outside 0 to 100 end the same way. A
    // reading of 87 gives 0.87.
    if (!(in >> percent) || percent < 0 || percent > 100) return -1.0f;
    return static_cast<float>(percent) / 100.0f;
}

DeviceType SystemInfo::deviceType() { return DeviceType::Desktop; }

std::string SystemInfo::deviceUniqueIdentifier() {
    auto& s = State();
    // The provider is asked on each call and its answer is not cached. It also wins over a file id
    // cached earlier; installing an empty function returns to the file.
    if (s.provider) return s.provider();
    if (!s.fileId) s.fileId = IdFromFile();
    return *s.fileId;
}

void SystemInfo::SetDeviceIdProvider(std::function<std::string()> provider) { State().provider = std::move(provider); }

} // namespace engine
