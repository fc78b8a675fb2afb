// WavFile: RIFF WAVE writing and checked reading of 16-bit PCM.
#include "engine/audio/WavFile.h"

#include <cstring>

namespace wm {
namespace {

// Converts between WavData and the bytes of a RIFF WAVE file. Encode sizes its buffer once and
// fills it front to back through Writer. Decode walks the chunks in file order, keeps the format
// that ReadFormat accepts and returns at the first data chunk. Decode checks bounds before a
// chunk's body is read, and the helpers that take a bare pointer rely on that. On failure nothing
// is returned and the reason is left in the error string.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xfffe;
// Sounds longer than ten minutes of stereo at 192 kHz are not sounds of this game.
constexpr std::uint32_t kMaxData = 10u * 60u * 192000u * 4u;

// Writes little-endian fields into a buffer sized beforehand.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void U16(std::uint16_t v) {
        out_[at_++] = std::uint8_t(v);
        out_[at_++] = std::uint8_t(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(std::uint16_t(v));
        U16(std::uint16_t(v >> 16));
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) out_[at_++] = std::uint8_t(tag[i]);
    }

private:
    std::vector<std::uint8_t>& out_;
    // Moves with each byte and is not checked against the buffer, so the fields written must add
    // up to the size allocated by the caller.
    std::size_t at_ = 0;
};

std::uint16_t Get16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

std::uint32_t Get32(const std::uint8_t* p) {
    // Building the value from single bytes makes the result independent of the host's byte order
    // and of the pointer's alignment.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    std::uint16_t code = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t frequency = 0;
};

// The caller must have checked that `size` bytes are readable at `p`.
std::optional<Format> ReadFormat(const std::uint8_t* p, std::uint32_t size, std::string& error) {
    if (size < 16) {
        error = "its fmt chunk is " + std::to_string(size) + " bytes; expected at least 16";
        return std::nullopt;
    }
    // The initialisers follow Format's member order, not the file's; the byte rate at offset 8 is
    // not read.
    Format f{Get16(p), Get16(p + 2), Get16(p + 14), Get16(p + 12), Get32(p + 4)};
    // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of the sub-format GUID.
    if (f.code == kExtensible && size >= 40) f.code = Get16(p + 24);
    if (f.code != kPcm || f.bits != 16) {
        error = "format " + std::to_string(f.code) + " with " + std::to_string(f.bits) +
                "-bit samples; expected 16-bit PCM";
        return std::nullopt;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = std::to_string(f.channels) + " channels; expected 1 or 2";
        return std::nullopt;
    }
    // The block must be 2 bytes for mono and 4 for stereo. This also keeps it from being zero,
    // which Decode needs when it takes a remainder by it.
    if (f.frequency == 0 || f.frequency > 384000 || f.blockAlign != f.channels * 2) {
        error = "rate " + std::to_string(f.frequency) + " Hz, block " + std::to_string(f.blockAlign) +
                " bytes; expected a rate up to 384000 Hz and 2 bytes per channel";
        return std::nullopt;
    }
    return f;
}

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const WavData& data) {
    // Samples are counted across channels: 3 stereo frames are 6 samples, so 12 data bytes and a
    // 56-byte file.
    const auto bytes = std::uint32_t(data.samples.size() * 2);
    const auto channels = std::uint16_t(data.channels);
    std::vector<std::uint8_t> out(44 + std::size_t(bytes));
    Writer w(out);
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 + bytes - 8.
    w.U32(36 + bytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(kPcm);
    w.U16(channels);
    w.U32(std::uint32_t(data.frequency));
    // Bytes per second: 48000 Hz in stereo gives 192000.
    w.U32(std::uint32_t(data.frequency) * channels * 2);
    w.U16(std::uint16_t(channels * 2));
    w.U16(16);
    w.Tag("data");
    w.U32(bytes);
    for (std::int16_t s : data.samples) w.U16(std::uint16_t(s));
    return out;
}

std::optional<WavData> WavFile::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = Get32(chunk + 4);
        // The loop condition guarantees that at + 8 fits, so the subtraction cannot wrap, and a
        // huge declared size cannot overflow as it could in a sum.
        if (size > bytes.size() - at - 8) {
            error = "a chunk of " + std::to_string(size) + " bytes runs past the end of the file";
            return std::nullopt;
        }
        if (Tag(chunk, "fmt ")) {
            format = ReadFormat(chunk + 8, size, error);
            if (!format) return std::nullopt;
        } else if (Tag(chunk, "data")) {
            if (!format) {
                error = "its data comes before its fmt chunk";
                return std::nullopt;
            }
            // An empty data chunk passes and gives a WavData with no samples.
            if (size % format->blockAlign != 0 || size > kMaxData) {
                error = "its data is " + std::to_string(size) + " bytes; expected whole frames, at most " +
                        std::to_string(kMaxData);
                return std::nullopt;
            }
            WavData data{format->channels, int(format->frequency), std::vector<std::int16_t>(size / 2)};
            for (std::size_t i = 0; i < data.samples.size(); ++i)
                data.samples[i] = std::int16_t(Get16(chunk + 8 + 2 * i));
            return data;
        }
        // A 5-byte chunk advances by 14: header, body and one pad byte. If the pad is absent at
        // the end of the file, `at` lands past the end and the loop simply stops.
        at += 8 + std::size_t(size) + (size & 1u);  // chunks are padded to even sizes
    }
    error = format ? "it has no data chunk" : "it has no fmt chunk";
    return std::nullopt;
}

}  // namespace wm
