// SPDX-License-Identifier: MIT
#include "platform/FileOutput.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryDirectory;

// Reads the whole file as bytes; a missing file reads as empty.
std::string Contents(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The names in a folder: a temporary file left behind would show here.
std::vector<std::string> NamesIn(const std::string& Folder) {
  // Sorted, so the comparisons do not depend on the order of the directory listing.
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

mode_t ModeOf(const std::string& Path) {
  struct stat Status {};
  EXPECT_EQ(::stat(Path.c_str(), &Status), 0) << Path;
  // Keeps the permission bits with setuid, setgid and sticky, and drops the file-type bits.
  return Status.st_mode & 07777;
}

TEST(FileOutputTest, WritesANewFileWithTheUsualPermissions) {
  TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/chart.svg";
  const std::string Usual = Directory.Path() + "/usual";
  // A file made the usual way gets the mode the umask allows. The written file must match it
  // rather than a fixed mode.
  std::ofstream(Usual) << "";
  const std::string Bytes = std::string(200000, 'x') + "end";
  EXPECT_TRUE(WriteWholeFile(Path, Bytes));
  EXPECT_EQ(Contents(Path), Bytes);
  EXPECT_EQ(ModeOf(Path), ModeOf(Usual));
  // Only the two files remain, so any temporary used for the write must be gone.
  EXPECT_EQ(NamesIn(Directory.Path()), (std::vector<std::string>{"chart.svg", "usual"}));
}

TEST(FileOutputTest, ReplacesAFileKeepingItsPermissionsAndALinkToIt) {
  TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/chart.png";
  // The old text is longer than the new one, so a leftover tail would show in the contents.
  std::ofstream(Path) << "an older and longer chart";
  ::chmod(Path.c_str(), 0640);
  const std::string Link = Directory.Path() + "/link.png";
  fs::create_symlink("chart.png", Link);
  // Writing through the link must replace the target, leave the link a link, and keep the target's
  // 0640 mode.
  EXPECT_TRUE(WriteWholeFile(Link, "new"));
  EXPECT_TRUE(fs::is_symlink(Link));
  EXPECT_EQ(Contents(Path), "new");
  EXPECT_EQ(ModeOf(Path), 0640u);
  EXPECT_EQ(NamesIn(Directory.Path()), (std::vector<std::string>{"chart.png", "link.png"}));
}

// What cannot be written is said, and nothing is left behind.
TEST(FileOutputTest, SaysWhyAndLeavesNothing) {
  TemporaryDirectory Directory;
  const std::string File = Directory.Path() + "/file";
  std::ofstream(File) << "x";
  const std::string Folder = Directory.Path() + "/folder";
  fs::create_directory(Folder);
  // Each path fails for a different reason, and the failure text must be the system's message for
  // that reason.
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"/dev/full", "No space left on device"},
      {Directory.Path() + "/none/chart.png", "No such file or directory"},
      {File + "/chart.png", "Not a directory"},
      {Folder, "Is a directory"},
  };
  for (const auto& [Path, Why] : Cases) {
    const FileWritten Written = WriteWholeFile(Path, "bytes");
    EXPECT_FALSE(Written) << Path;
    EXPECT_EQ(Written.Failure, Why) << Path;
  }
  EXPECT_EQ(NamesIn(Directory.Path()), (std::vector<std::string>{"file", "folder"}));
  // Nothing may appear in the directory or inside the folder that was the target.
  EXPECT_TRUE(fs::is_empty(Folder));
}

TEST(FileOutputTest, WritesADevice) {
  // Writing to a device such as /dev/null must succeed; the bytes are discarded there.
  EXPECT_TRUE(WriteWholeFile("/dev/null", std::string(100000, 'x')));
}

// A disk that fills up in the middle of the file, as a limit on file sizes makes it.
TEST(FileOutputTest, AFullDiskKeepsTheFileThatWasThere) {
  TemporaryDirectory Directory;
  const std::string Path = Directory.Path() + "/chart.png";
  std::ofstream(Path) << "the chart before";
  rlimit Before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Before), 0);
  rlimit Small = Before;
  // A soft limit of 4096 bytes makes writing past that size fail. SIGXFSZ, which would otherwise
  // end the process, is ignored during the write.
  Small.rlim_cur = 4096;
  const auto Signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  const FileWritten Written = WriteWholeFile(Path, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &Before);
  std::signal(SIGXFSZ, Signal);
  EXPECT_FALSE(Written);
  EXPECT_EQ(Written.Failure, "File too large");
  // The old content survives whole, and no partial file is left beside it.
  EXPECT_EQ(Contents(Path), "the chart before");
  EXPECT_EQ(NamesIn(Directory.Path()), std::vector<std::string>{"chart.png"});
}

}  // namespace
}  // namespace velkora
