// WAV files: what is written reads back the same; other chunks are skipped; anything but 16-bit
// PCM mono or stereo, or a file that lies about its sizes, is refused with a reason.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/audio/WavFile.h"

namespace wm::test {
namespace {

// Round-trips WAV data through Encode and Decode, then feeds Decode altered files. The byte
// writers patch header fields in place, low byte first, and the local Decode wrapper also checks
// that an error text is present exactly when no data is. Damaged cases start from one valid stereo
// file, so each refusal can be tied to its own change.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

std::optional<WavData> Decode(const std::vector<std::uint8_t>& bytes, std::string* why = nullptr) {
    std::string error;
    auto data = WavFile::Decode(bytes, error);
    EXPECT_EQ(data.has_value(), error.empty()) << error;
    if (why) *why = error;
    return data;
}

TEST(WavFileTest, WrittenFilesReadBackAsTheyWere) {
    const WavData mono{1, 48000, {0, 1, -1, 32767, -32768, 1234}};
    const WavData stereo{2, 44100, {100, -100, 200, -200}};
    for (const WavData& d : {mono, stereo}) {
        auto bytes = WavFile::Encode(d);
        // The header takes 44 bytes: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data
        // chunk's id and size. Samples follow at two bytes each.
        EXPECT_EQ(bytes.size(), 44u + 2u * d.samples.size());
        auto back = Decode(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, d);
    }
    EXPECT_EQ(stereo.frames(), 2u);
}

TEST(WavFileTest, ChunksItDoesNotNeedAreSkippedPaddingIncluded) {
    auto bytes = WavFile::Encode({1, 48000, {7, 8, 9}});
    // A three-byte LIST chunk (padded to four) between fmt and data, as editors write them.
    const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the fmt chunk ends: 12 + 8 + 16.
    bytes.insert(bytes.begin() + 36, std::begin(list), std::end(list));
    // The RIFF size at offset 4 counts everything after its first 8 bytes, so it must grow with
    // the inserted chunk.
    Put32(bytes, 4, std::uint32_t(bytes.size() - 8));
    auto back = Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, (std::vector<std::int16_t>{7, 8, 9}));
}

TEST(WavFileTest, OtherFormatsAndLyingFilesAreRefusedWithAReason) {
    const auto good = WavFile::Encode({2, 48000, {1, 2, 3, 4}});
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* says;
    };
    // Offsets are those of the plain 44-byte header: 16 fmt size, 20 format tag, 22 channels, 24
    // rate, 34 bits per sample, 40 data size. For half a frame, a stereo frame is 4 bytes, so 6
    // bytes is one and a half; cutting the file to 44 + 6 = 50 keeps the size truthful, leaving
    // the frame check to refuse it.
    const Case cases[] = {
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }, "not a RIFF WAVE"},
        {"not riff", [](std::vector<std::uint8_t>& b) { std::memcpy(b.data(), "OggS", 4); }, "not a RIFF WAVE"},
        {"float samples", [](std::vector<std::uint8_t>& b) { Put16(b, 20, 3); }, "16-bit PCM"},
        {"8-bit", [](std::vector<std::uint8_t>& b) { Put16(b, 34, 8); }, "16-bit PCM"},
        {"six channels", [](std::vector<std::uint8_t>& b) { Put16(b, 22, 6); }, "expected 1 or 2"},
        {"rate zero", [](std::vector<std::uint8_t>& b) { Put32(b, 24, 0); }, "rate 0 Hz"},
        {"data longer than the file", [](std::vector<std::uint8_t>& b) { Put32(b, 40, 1000); }, "runs past the end"},
        {"half a frame", [](std::vector<std::uint8_t>& b) { Put32(b, 40, 6), b.resize(50); }, "whole frames"},
        {"no data", [](std::vector<std::uint8_t>& b) { b.resize(36); }, "no data chunk"},
        {"no fmt", [](std::vector<std::uint8_t>& b) { std::memcpy(b.data() + 12, "junk", 4); }, "before its fmt"},
        {"short fmt", [](std::vector<std::uint8_t>& b) { Put32(b, 16, 8); }, "at least 16"},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        std::string why;
        EXPECT_FALSE(Decode(bytes, &why)) << c.name;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace
}  // namespace wm::test
