/*
 * Stores a clip as a fixed header followed by raw floats, and gives it back only when header,
 * length and checksum all agree. Write fills the header from the buffer it is given, while Read
 * compares it with what the caller expects, so both depend on one struct layout and one Checksum.
 * Values keep the machine's own byte order, with no conversion either way.
 */
#include "content/sound/SampleCache.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace content::sound {
namespace {

constexpr std::array<char, 8> kMagic{'M', 'I', 'R', 'S', 'N', 'D', '1', '\n'};

struct Header {
    std::array<char, 8> magic;
    std::uint32_t sampleRate;
    std::uint32_t channels;
    std::uint64_t sampleCount;
    std::uint64_t checksum;
};
// The struct goes to disk byte for byte; 8 + 4 + 4 + 8 + 8 is exactly 32, which leaves no room for
// padding.
static_assert(sizeof(Header) == 32);

// 64-bit FNV-1a over the bytes of the floats, so a change in a single bit counts. No samples gives
// the starting value.
std::uint64_t Checksum(const std::vector<float>& samples) {
    std::uint64_t h = 14695981039346656037ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    for (std::size_t i = 0; i < samples.size() * sizeof(float); ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

std::optional<engine::SampleBuffer> SampleCache::Read(const std::filesystem::path& file, int sampleRate, int channels,
                                                      int frames) {
    if (sampleRate <= 0 || channels <= 0 || frames < 0) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    // Counts floats, not frames: 100 stereo frames make 200.
    const std::uint64_t expected = static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels);
    if (h.magic != kMagic || h.sampleRate != static_cast<std::uint32_t>(sampleRate) ||
        h.channels != static_cast<std::uint32_t>(channels) || h.sampleCount != expected)
        return std::nullopt;
    engine::SampleBuffer b;
    b.sampleRate = sampleRate;
    b.channels = channels;
    // The size comes from the caller's numbers, already matched to the header, so a damaged count
    // cannot cause a huge allocation.
    b.samples.resize(static_cast<std::size_t>(expected));
    if (!in.read(reinterpret_cast<char*>(b.samples.data()), static_cast<std::streamsize>(expected * sizeof(float))))
        return std::nullopt;
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt; // longer than it says
    if (Checksum(b.samples) != h.checksum) return std::nullopt;
    return b;
}

bool SampleCache::Write(const std::filesystem::path& file, const engine::SampleBuffer& samples) {
    // Together with the process id, this keeps threads and processes writing the same clip out of
    // each other's temporary file.
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Header h{kMagic, static_cast<std::uint32_t>(samples.sampleRate), static_cast<std::uint32_t>(samples.channels),
             samples.samples.size(), Checksum(samples.samples)};
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.samples.data()),
                  static_cast<std::streamsize>(samples.samples.size() * sizeof(float)));
        // Flushing first lets good() notice a failed write of buffered data; the block then closes
        // the file before the rename.
        out.flush();
        ok = out.good();
    }
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

} // namespace content::sound
