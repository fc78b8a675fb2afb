// Streaming assets: the folder setting and whole-file reads, including missing files.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"

namespace wm::test {
namespace {

// Checks that files are read whole from one configurable folder, and that a failed read gives an
// empty optional and one error line. The folder is a process-wide setting, so the fixture
// remembers the old value, switches to a temporary folder with a four-byte file and an empty one,
// and puts the old value back afterwards.
struct StreamingAssetsTest : ::testing::Test {
    TempFolder folder;
    std::string saved = StreamingAssets::folder();

    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "bin");
        // The length is given because the third byte is zero and would otherwise end the string
        // after two bytes.
        std::ofstream(folder.path() / "bin/house.bin", std::ios::binary) << std::string("\x08\x01\x00\xff", 4);
        std::ofstream(folder.path() / "bin/empty.bin", std::ios::binary);
        // The added slash is dropped by SetFolder, as the first check on folder() shows.
        StreamingAssets::SetFolder(folder.path().string() + "/");
    }
    void TearDown() override { StreamingAssets::SetFolder(saved); }
};

TEST_F(StreamingAssetsTest, FilesAreReadWholeUnderTheFolder) {
    EXPECT_EQ(StreamingAssets::folder(), folder.path().string());
    EXPECT_EQ(StreamingAssets::PathOf("bin/house.bin"), folder.File("bin/house.bin"));
    // An absolute path is returned as it is, without the folder in front.
    EXPECT_EQ(StreamingAssets::PathOf("/etc/hostname"), "/etc/hostname");
    auto bytes = StreamingAssets::ReadAllBytes("bin/house.bin");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x08, 0x01, 0x00, 0xff}));
    auto absolute = StreamingAssets::ReadAllBytes(folder.File("bin/house.bin"));
    ASSERT_TRUE(absolute.has_value());
    EXPECT_EQ(*absolute, *bytes);
    auto empty = StreamingAssets::ReadAllBytes("bin/empty.bin");
    // An empty file is a successful read of zero bytes, unlike a missing one.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(StreamingAssetsTest, AMissingOrOddFileIsAClearError) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"bin/level.bin", "No such file or directory"},
        {"nope/house.bin", "No such file or directory"},
        {"bin", "not a regular file"},
    };
    for (auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(StreamingAssets::ReadAllBytes(c.path).has_value()) << c.path;
        std::string where = "'" + folder.File(c.path) + "'";
        EXPECT_EQ(log.Count(LogLevel::Error, {"cannot read", where, c.reason}), 1) << log.Dump();
    }
    LogCapture log;
    StreamingAssets::SetFolder("");
    // The empty name is refused and the earlier folder stays in force.
    EXPECT_EQ(StreamingAssets::folder(), folder.path().string());
    EXPECT_EQ(log.Count(LogLevel::Error, {"empty folder"}), 1);
}

}  // namespace
}  // namespace wm::test
