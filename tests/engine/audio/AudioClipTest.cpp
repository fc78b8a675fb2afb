// Audio clips: length from samples, layout checks.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

// Checks how a clip gets its length: from interleaved samples, or as a plain number of seconds
// with no samples behind it. Layouts that cannot form whole frames at a real rate give a null clip
// and one error line, which a LogCapture collects.
TEST(AudioClipTest, PcmClipsTakeTheirLengthFromTheSamples) {
    // 2 x 24000 values are 24000 stereo frames. samples() counts frames while pcm16() holds all
    // 48000 values, so the length is 24000 / 48000 = 0.5 s.
    auto stereo = AudioClip::FromPcm16("coin", 2, 48000, std::vector<std::int16_t>(2 * 24000, 100));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->name(), "coin");
    EXPECT_EQ(stereo->format(), AudioSampleFormat::Int16);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 24000);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
    EXPECT_EQ(stereo->pcm16().size(), 48000u);
    auto mono = AudioClip::FromFloat("bgm", 1, 44100, std::vector<float>(44100 * 3, 0.25f));
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->format(), AudioSampleFormat::Float32);
    EXPECT_FLOAT_EQ(mono->length(), 3.0f);
    AudioClip bare("click", 0.2f);
    EXPECT_FALSE(bare.hasSamples());
    EXPECT_FLOAT_EQ(bare.length(), 0.2f);
}

TEST(AudioClipTest, BadLayoutsAreRefusedWithAReason) {
    struct Case {
        int channels, frequency;
        std::size_t count;
        const char* reason;
    };
    const Case cases[] = {
        {3, 44100, 300, "3 channels"},
        {0, 44100, 300, "0 channels"},
        {1, 0, 300, "frequency 0"},
        {2, 44100, 301, "whole 2-channel frames"},
    };
    for (auto& c : cases) {
        // A fresh capture for each row, so the count of 1 covers that row alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::FromPcm16("bad", c.channels, c.frequency, std::vector<std::int16_t>(c.count)), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, {"'bad'", c.reason}), 1) << log.Dump();
    }
    LogCapture log;
    // A constructor cannot return null, so a negative length becomes 0 and is logged.
    AudioClip negative("backwards", -1.0f);
    EXPECT_EQ(negative.length(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, {"'backwards'"}), 1);
}

}  // namespace
}  // namespace wm::test
