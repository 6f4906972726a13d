// SPDX-License-Identifier: MIT
#include "platform/SystemFileInput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

// Every line of a file with these bytes, read as the table reader reads them.
std::vector<std::string> LinesOf(const std::string& Bytes) {
  TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/MassTable.dat";
  std::ofstream(Path, std::ios::binary) << Bytes;
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  auto& File = *std::get<std::unique_ptr<TextFile>>(Opened);
  std::vector<std::string> Lines;
  for (;;) {
    const auto AtEnd = File.AtEnd();
    if (std::get<bool>(AtEnd)) break;
    std::string_view Line = "stale";
    EXPECT_FALSE(File.ReadNextLine(Line).has_value());
    Lines.emplace_back(Line);
  }
  return Lines;
}

using Lines = std::vector<std::string>;

TEST(SystemFileInputTest, SplitsLinesAtCrLfCrAndLf) {
  const std::vector<std::pair<std::string, Lines>> Cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\r\n\rb", {"a", "", "", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\r\n", {"", ""}},
      {"a\n\r", {"a", ""}},
      {"last", {"last"}},
  };
  for (const auto& [Bytes, Expected] : Cases) EXPECT_EQ(LinesOf(Bytes), Expected) << Bytes;
}

TEST(SystemFileInputTest, KeepsEveryByteAsOneCharacter) {
  const std::string Odd{"a\0b\xE9\xFF\t ", 7};
  EXPECT_EQ(LinesOf(Odd + "\n" + Odd), (Lines{Odd, Odd}));
}

TEST(SystemFileInputTest, LinesCrossBlockBoundaries) {
  // Blocks are 64 KiB: a CR LF pair split between two blocks is still one terminator.
  constexpr std::size_t Block = 64 * 1024;
  const std::string First(Block - 1, 'x');
  EXPECT_EQ(LinesOf(First + "\r\nnext"), (Lines{First, "next"}));
  EXPECT_EQ(LinesOf(First + "\r\r\n"), (Lines{First, ""}));
  const std::string Long(3 * Block + 17, 'y');
  EXPECT_EQ(LinesOf(Long + "\r" + Long), (Lines{Long, Long}));
}

TEST(SystemFileInputTest, ProgramDirectoryIsWhereTheProgramLies) {
  SystemFileInput Files;
  char Program[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", Program, sizeof Program - 1), 0);
  const std::string Expected = std::filesystem::path(Program).parent_path().string();
  EXPECT_EQ(Files.ProgramDirectory(), Expected);
  EXPECT_FALSE(Files.ProgramDirectory().ends_with('/'));
  EXPECT_EQ(SystemFileInput("/elsewhere").ProgramDirectory(), "/elsewhere");
}

TEST(SystemFileInputTest, RefusesWhatIsNotARegularFile) {
  SystemFileInput Files;
  for (const char* Path : {"/dev/null", "/dev/zero", "/"}) {
    const auto Opened = Files.OpenForInput(Path);
    ASSERT_TRUE(std::holds_alternative<FailureReport>(Opened)) << Path;
    EXPECT_EQ(std::get<FailureReport>(Opened), (FailureReport{75, "Path/File access error"}));
  }
}

}  // namespace
}  // namespace velkora
