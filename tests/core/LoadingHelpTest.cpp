// File access: whole-file reads, the tables' folder, the resource pack cache, the folder copy and
// the path functions.
#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "core/FilePathDefine.h"
#include "core/LoadingHelp.h"
#include "engine/resources/StreamingAssets.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Exercises LoadingHelp and FilePathDefine on real files in the fixture's temporary folder.
// WriteFile and ReadFile work in binary mode so bytes compare exactly, and WriteFile creates the
// folders above its file. The pack tests write a resource pack, load templates from it, and then
// delete or damage the file to tell a cached answer from a fresh read. Failures are checked by
// both the returned value and the logged error.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LoadingHelpTest : public CoreFixture {
protected:
    // A pack "<persistent>/town.pack" with a shop (a sign below it) and a car.
    void WritePack() {
        // These nodes exist only while packing: the bytes hold their state, so the tests compare
        // loaded templates with the positions, angles and scales set here.
        Node shop("Shop");
        shop.SetLocalPosition({1, 2, 3});
        shop.SetLocalEulerAngles({0, 90, 0});
        shop.AddChild("Sign")->SetActive(false);
        Node car("Car");
        car.SetLocalScale({2, 2, 2});
        auto bytes = AssetBundle::Pack({{"Shop", &shop}, {"Car", &car}});
        WriteFile(packPath, std::string(bytes.begin(), bytes.end()));
    }
    // Initialised after the base class, so the fixture's scene and folder already exist.
    LoadingHelp* help = scene.CreateNode("LoadingHelp")->AddComponent<LoadingHelp>();
    fs::path packPath = folder.path() / "town.pack";
};

TEST_F(LoadingHelpTest, LoadBytesJoinsItsTwoPartsAsTheyAre) {
    // The length is given because the second byte is zero, which would end a plain C string early.
    WriteFile(folder.path() / "bin" / "house.bin", std::string("\x0a\x00", 2));
    const std::string bin = folder.path().string() + "/bin/";
    auto bytes = LoadingHelp::LoadBytes(bin, "house.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x0a, 0x00}));
    std::string why;
    EXPECT_FALSE(LoadingHelp::LoadBytes(bin, "site.bin", &why));
    EXPECT_EQ(why, "No such file or directory");
    // The parts are simply joined, so this asks for ".../binhouse.bin", which does not exist.
    EXPECT_FALSE(LoadingHelp::LoadBytes(folder.path().string() + "/bin", "house.bin")) << "no separator is added";
    // An empty name leaves the path of the folder itself, which must be refused with its own
    // reason.
    EXPECT_FALSE(LoadingHelp::LoadBytes(bin, "", &why));
    EXPECT_EQ(why, "it is a folder");
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << "the caller logs: " << log.Dump();
}

TEST_F(LoadingHelpTest, TheTablesFolderFollowsTheStreamingAssetsFolder) {
    StreamingAssets::SetFolder("/games/wendlemark/assets");
    EXPECT_EQ(LoadingHelp::binFile(), "/games/wendlemark/assets/bin/");
    EXPECT_EQ(LoadingHelp::GetStreammingAssetsFile(), "/games/wendlemark/assets");
    // A relative folder is kept as given, not made absolute.
    StreamingAssets::SetFolder("elsewhere");
    EXPECT_EQ(LoadingHelp::binFile(), "elsewhere/bin/");
}

TEST_F(LoadingHelpTest, PathsAndUrls) {
    StreamingAssets::SetFolder("/games/wendlemark/assets");
    EXPECT_EQ(FilePathDefine::GetStreamingPath(), "/games/wendlemark/assets");
    EXPECT_EQ(FilePathDefine::GetStreamingUrl(), "/games/wendlemark/assets") << "the bare path";
    EXPECT_EQ(FilePathDefine::GetPersistentPath(), folder.path().string()) << "the folder of this run's save";
    EXPECT_EQ(FilePathDefine::GetPersistentUrl(), "file://" + folder.path().string());
}

TEST_F(LoadingHelpTest, ThePackFileIsReadOnceForAllItsTemplates) {
    WritePack();
    // The name starts with a slash because it is appended to the persistent folder's path; the
    // same text is the key in bundles.
    auto shop = help->LoadBundleInPersistent("/town.pack", "Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(shop->localEulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(shop->childCount(), 1);
    EXPECT_FALSE(shop->GetChild(0)->activeSelf());
    // Gone from disk: the second template still comes from the pack read the first time.
    fs::remove(packPath);
    auto car = help->LoadBundleInPersistent("/town.pack", "Car");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->localScale(), glm::vec3(2, 2, 2));
    Node* placed = scene.Instantiate(*car);
    EXPECT_EQ(placed->name(), "Car");
    // Two templates were taken from one pack, so there is one entry, keyed by pack and not by
    // template.
    EXPECT_EQ(help->bundles.size(), 1u);
    // The pack is in memory but holds no such template; that gives nothing and an error naming it.
    EXPECT_FALSE(help->LoadBundleInPersistent("/town.pack", "Bus"));
    EXPECT_EQ(log.Count(LogLevel::Error, {"no template", "Bus"}), 1) << log.Dump();
}

TEST_F(LoadingHelpTest, UnloadKeepsWhatWasTakenAndTheNextAskReadsThePackAgain) {
    WritePack();
    auto shop = help->LoadBundleInPersistent("/town.pack", "Shop");
    ASSERT_TRUE(shop);
    help->BundleUnload("/town.pack");
    // Unloading a pack that was not loaded must do nothing.
    help->BundleUnload("/never.pack");
    EXPECT_EQ(shop->name(), "Shop") << "taken templates stay alive";
    EXPECT_EQ(help->bundles.count("/town.pack"), 1u) << "the entry stays";
    // With the file gone, a success here would mean the unloaded pack was still being served from
    // memory.
    fs::remove(packPath);
    EXPECT_FALSE(help->LoadBundleInPersistent("/town.pack", "Shop"));
    WritePack();
    // The emptied entry and the failed attempt before it must not block a new read.
    EXPECT_TRUE(help->LoadBundleInPersistent("/town.pack", "Shop"));
}

TEST_F(LoadingHelpTest, AMissingOrDamagedPackGivesNothingAndIsNotCached) {
    EXPECT_FALSE(help->LoadBundleInPersistent("/town.pack", "Shop"));
    // A failed read leaves no entry, so the file can be loaded later once it is there.
    EXPECT_TRUE(help->bundles.empty());
    WritePack();
    const std::string whole = ReadFile(packPath);
    // In order: one byte short, a header followed by a huge number with no data behind it, a wrong
    // signature, and one byte too many. The huge number must be checked against the bytes that are
    // left before it is used as a size.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), "WMPK" + whole.substr(4, 4) + "\xff\xff\xff\x7f",
                                       std::string("JUNK") + whole.substr(4), whole + "x"}) {
        WriteFile(packPath, damaged);
        EXPECT_FALSE(help->LoadBundleInPersistent("/town.pack", "Shop"));
        EXPECT_TRUE(help->bundles.empty());
    }
    std::string otherVersion = whole;
    // The version's lowest byte comes right after the four signature bytes, so this makes it
    // version 2.
    otherVersion[4] = 2;
    WriteFile(packPath, otherVersion);
    EXPECT_FALSE(help->LoadBundleInPersistent("/town.pack", "Shop"));
    EXPECT_EQ(log.Count(LogLevel::Error, {"version 2"}), 1) << log.Dump();
    // The short, the huge-number and the overlong packs count as damaged; the wrong signature has
    // its own message, checked next.
    EXPECT_EQ(log.Count(LogLevel::Error, {"damaged"}), 3) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error, {"not a resource pack"}), 1) << log.Dump();
}

TEST_F(LoadingHelpTest, CopyDirectoryCopiesTheWholeTreeAndOverwrites) {
    const fs::path src = folder.path() / "src";
    const fs::path dest = folder.path() / "out" / "dest";
    WriteFile(src / "a.txt", "alpha");
    WriteFile(src / "deep" / "deeper" / "b.txt", "beta");
    // A copy that walked files only would miss this folder, so it is checked separately below.
    fs::create_directories(src / "empty");
    WriteFile(dest / "a.txt", "old");
    // A file that exists only in the destination has to survive: the copy merges and does not
    // mirror.
    WriteFile(dest / "keep.txt", "kept");
    ASSERT_TRUE(LoadingHelp::CopyDirectory(src.string(), dest.string())) << log.Dump();
    EXPECT_EQ(ReadFile(dest / "a.txt"), "alpha");
    EXPECT_EQ(ReadFile(dest / "deep" / "deeper" / "b.txt"), "beta");
    EXPECT_TRUE(fs::is_directory(dest / "empty"));
    EXPECT_EQ(ReadFile(dest / "keep.txt"), "kept");
    // On Linux a backslash is an ordinary name character, so a path joined with one would create
    // an oddly named file instead of a subfolder.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
}

TEST_F(LoadingHelpTest, CopyDirectoryReportsWhatFailed) {
    EXPECT_FALSE(LoadingHelp::CopyDirectory((folder.path() / "nothing").string(), (folder.path() / "d").string()));
    EXPECT_EQ(log.Count(LogLevel::Error, {"CopyDirectory", "cannot list"}), 1) << log.Dump();
    WriteFile(folder.path() / "src" / "a.txt", "alpha");
    // A regular file stands where a parent folder is needed, so creating the destination must
    // fail.
    WriteFile(folder.path() / "blocker", "a file where the folder should go");
    EXPECT_FALSE(LoadingHelp::CopyDirectory((folder.path() / "src").string(), (folder.path() / "blocker" / "d").string()));
    EXPECT_EQ(log.Count(LogLevel::Error, {"CopyDirectory", "cannot create"}), 1) << log.Dump();
}

}  // namespace
}  // namespace wm::test
