// SPDX-License-Identifier: MIT
// docs/building.md's layout names every folder of the source tree, each with its job.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "docs/DocumentText.h"

namespace velkora {
namespace {

constexpr std::string_view BuildingDocument = "docs/building.md";

std::string Trimmed(const std::string& Text) {
  const std::size_t First = Text.find_first_not_of(' ');
  if (First == std::string::npos) return "";
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

// The rows of the table under "## Layout": "| `src/names` | what it holds |", by folder.
std::map<std::string, std::string> LayoutRows() {
  const std::vector<std::string> Document = SourceLines(BuildingDocument);
  auto Line = std::find(Document.begin(), Document.end(), "## Layout");
  while (Line != Document.end() && !Line->starts_with("|")) ++Line;
  std::map<std::string, std::string> Rows;
  for (; Line != Document.end() && Line->starts_with("|"); ++Line) {
    const std::size_t Between = Line->find('|', 1);
    if (Between == std::string::npos) continue;
    std::string Folder = Trimmed(Line->substr(1, Between - 1));
    if (!Folder.starts_with('`') || !Folder.ends_with('`')) continue;  // the caption and rule
    Folder = Folder.substr(1, Folder.size() - 2);
    if (Folder.ends_with('/')) Folder.pop_back();
    Rows[Folder] = Trimmed(Line->substr(Between + 1, Line->rfind('|') - Between - 1));
  }
  return Rows;
}

// The folders whose files are the project's: those of src/, and beside it every other one but
// the build folders and the hidden ones.
std::vector<std::string> SourceFolders() {
  const std::filesystem::path Root = VELKORA_SOURCE_DIR;
  std::vector<std::string> Folders;
  for (const auto& Entry : std::filesystem::directory_iterator(Root / "src"))
    if (Entry.is_directory()) Folders.push_back("src/" + Entry.path().filename().string());
  for (const auto& Entry : std::filesystem::directory_iterator(Root)) {
    const std::string Name = Entry.path().filename().string();
    if (Entry.is_directory() && Name != "src" && !Name.starts_with('.') &&
        !Name.starts_with("build"))
      Folders.push_back(Name);
  }
  return Folders;
}

TEST(LayoutTest, EveryFolderIsListedWithItsJob) {
  const std::map<std::string, std::string> Rows = LayoutRows();
  for (const std::string& Folder : SourceFolders()) {
    const auto Row = Rows.find(Folder);
    EXPECT_TRUE(Row != Rows.end()) << BuildingDocument << "'s layout lacks " << Folder;
    if (Row != Rows.end()) {
      EXPECT_FALSE(Row->second.empty()) << Folder << " has no job";
    }
  }
}

TEST(LayoutTest, EveryFolderListedIsThere) {
  const std::map<std::string, std::string> Rows = LayoutRows();
  ASSERT_TRUE(Rows.contains("src/lookup")) << BuildingDocument << ": no layout table read";
  for (const auto& [Folder, Job] : Rows)
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(VELKORA_SOURCE_DIR) / Folder))
        << BuildingDocument << " lists " << Folder << ", which is not there";
}

}  // namespace
}  // namespace velkora
