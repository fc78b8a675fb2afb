// Loading a table folder and writing table files only when their bytes change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TableRegistry.h"
#include "TableSet.h"

namespace {

using namespace tablelib;
namespace fs = std::filesystem;

// Tests folder loading and file writing against real files in a temporary directory. The directory
// is named after the running test and emptied before and after it, so leftovers of an aborted run
// cannot affect the result and tests do not see each other's files.
class TempDir : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("wm_tableset_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(TempDir, WriteIfChangedLeavesEqualFilesAlone) {
  // The bin folder does not exist yet, so the first write also has to create it.
  const fs::path file = dir_ / "bin" / "sound.bin";
  std::string error;
  EXPECT_EQ(WriteIfChanged(file, "abc", error), WriteResult::kWritten);
  const auto stamp = fs::last_write_time(file);
  EXPECT_EQ(WriteIfChanged(file, "abc", error), WriteResult::kUnchanged);
  EXPECT_EQ(fs::last_write_time(file), stamp);
  // The new text is as long as the old one, so comparing sizes alone would miss the change.
  EXPECT_EQ(WriteIfChanged(file, "abd", error), WriteResult::kWritten);
  std::string now;
  ASSERT_TRUE(ReadFileBytes(file, now, error));
  EXPECT_EQ(now, "abd");
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(fs::exists(dir_ / "bin" / "sound.bin.tmp"));
}

TEST_F(TempDir, LoadReportsMissingAndStrayTables) {
  Write("sound.csv", "ID,Path\n0,sfx_click\n");
  Write("sounds.csv", "ID,Path\n");
  Diagnostics diags;
  TableSet set;
  set.Load(dir_, diags);
  ASSERT_NE(set.Find("sound"), nullptr);
  EXPECT_EQ(set.Find("sound")->RowCount(), 1);
  // The stray file is reported but adds no table.
  EXPECT_EQ(set.Tables().size(), 1u);
  std::size_t missing = 0;
  bool stray = false;
  for (const Diagnostic& d : diags.Entries()) {
    if (d.message.find("every table needs its CSV") != std::string::npos) ++missing;
    if (d.message == "no table is named \"sounds\"") stray = true;
  }
  // Each registered table except sound lacks its file here.
  EXPECT_EQ(missing, AllTables().size() - 1);
  EXPECT_TRUE(stray);
}

TEST_F(TempDir, LoadCanBeLimitedToNamedTables) {
  Write("sound.csv", "ID,Path\n0,sfx_click\n");
  Diagnostics diags;
  TableSet set;
  set.Load(dir_, diags, {"sound"});
  // With a list of names, the absence of the other tables is no error.
  EXPECT_FALSE(diags.HasErrors());
  EXPECT_EQ(set.Tables().size(), 1u);
}

}  // namespace
