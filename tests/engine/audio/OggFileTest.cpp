// Ogg Vorbis files: a packed tone decodes to its channels, rate, exact length and loudness; a cut,
// damaged or foreign file is refused with a reason.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/audio/OggFile.h"

namespace wm::test {
namespace {

// tone_440_left.ogg: 12000 stereo frames at 48 kHz (0.25 s), a 440 Hz sine of amplitude 16000 on
// the left and silence on the right, encoded with oggenc -q 5.
std::vector<std::uint8_t> Fixture() {
    const char* root = std::getenv("WM_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "CTest sets WM_SOURCE_DIR";
    std::ifstream in(std::string(root ? root : ".") + "/tests/engine/audio/data/tone_440_left.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Rms(const WavData& data, int channel) {
    double sum = 0.0;
    for (std::size_t i = std::size_t(channel); i < data.samples.size(); i += std::size_t(data.channels))
        sum += double(data.samples[i]) * double(data.samples[i]);
    return std::sqrt(sum / double(data.frames()));
}

TEST(OggFileTest, ATonePackedAsVorbisComesBackAsItsPcm) {
    const std::vector<std::uint8_t> bytes = Fixture();
    ASSERT_GT(bytes.size(), 1000u);
    std::string error;
    std::optional<WavData> data = OggFile::Decode(bytes, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->channels, 2);
    EXPECT_EQ(data->frequency, 48000);
    EXPECT_EQ(data->frames(), 12000u) << "Vorbis keeps the exact length: the catalogue's timing holds";
    // A sine's RMS is its amplitude over the square root of two; lossy coding keeps it within 2 %.
    EXPECT_NEAR(Rms(*data, 0), 16000.0 / std::sqrt(2.0), 16000.0 / std::sqrt(2.0) * 0.02);
    EXPECT_LT(Rms(*data, 1), 100.0) << "the silent channel stays silent";
}

TEST(OggFileTest, CutDamagedOrForeignFilesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> whole = Fixture();
    ASSERT_GT(whole.size(), 200u);
    std::vector<std::uint8_t> damaged = whole;
    for (std::size_t i = 0; i < 64; ++i) damaged[i] ^= 0x5a;  // the first page's header
    const std::vector<std::uint8_t> cases[] = {
        {},                                                             // empty
        std::vector<std::uint8_t>(whole.begin(), whole.begin() + 100),  // cut inside the headers
        damaged,
        std::vector<std::uint8_t>(4096, 0x42),  // not Ogg at all
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string error;
        EXPECT_FALSE(OggFile::Decode(cases[i], error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
}

}  // namespace
}  // namespace wm::test
