// SPDX-License-Identifier: MIT
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "masstable/FileInput.h"

namespace velkora::testing_support {

// A table file whose lines are given, with optional failures at chosen points.
struct ScriptedTable {
  std::vector<std::string> Lines;
  int FailingRead = -1;     // ReadNextLine fails when asked for this 0-based line
  int FailingEndTest = -1;  // AtEnd fails after this many lines have been read
  FailureReport Failure{57, "Device I/O error"};
};

class ScriptedFile final : public TextFile {
 public:
  ScriptedFile(const ScriptedTable& Table, int& OpenFiles) : Table_(Table), OpenFiles_(OpenFiles) {
    ++OpenFiles_;
  }
  ~ScriptedFile() override { --OpenFiles_; }

  OrFailure<bool> AtEnd() override {
    if (Next_ == Table_.FailingEndTest) return Table_.Failure;
    return Next_ == static_cast<int>(Table_.Lines.size());
  }
  std::optional<FailureReport> ReadNextLine(std::string_view& Line) override {
    if (Next_ == Table_.FailingRead) return Table_.Failure;
    Line = Table_.Lines[static_cast<std::size_t>(Next_++)];
    return std::nullopt;
  }
  std::size_t LineNumber() const override { return static_cast<std::size_t>(Next_); }

 private:
  const ScriptedTable& Table_;
  int& OpenFiles_;
  int Next_ = 0;
};

// Serves one scripted table, or an open failure, from the directory "/programs".
class ScriptedFileInput final : public FileInput {
 public:
  ScriptedTable Table;
  std::optional<FailureReport> OpenFailure;
  int OpenFiles = 0;
  std::vector<std::string> OpenedPaths;

  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) override {
    OpenedPaths.push_back(Path);
    if (OpenFailure) return *OpenFailure;
    return std::make_unique<ScriptedFile>(Table, OpenFiles);
  }
  std::string ProgramDirectory() override { return "/programs"; }
};

// A record line in the table's fixed columns; fields are right-aligned in their columns.
inline std::string RecordLine(std::string_view Z, std::string_view A, std::string_view Symbol,
                              std::string_view MassExcess = "", std::string_view PerNucleon = "",
                              std::string_view BetaDecay = "", std::string_view Units = "",
                              std::string_view Micro = "") {
  std::string Line(112, ' ');
  const auto Put = [&Line](std::size_t First, std::size_t Width, std::string_view Text) {
    Line.replace(First - 1 + Width - Text.size(), Text.size(), Text);
  };
  Put(10, 5, Z);
  Put(15, 5, A);
  Line.replace(20, Symbol.size(), Symbol);
  Put(29, 13, MassExcess);
  Put(53, 11, PerNucleon);
  Put(76, 11, BetaDecay);
  Put(97, 3, Units);
  Put(101, 12, Micro);
  return Line;
}

// A fresh directory, removed with everything in it at the end of the test.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string Template = (std::filesystem::temp_directory_path() / "velkora-XXXXXX").string();
    Path_ = ::mkdtemp(Template.data());
  }
  ~TemporaryDirectory() { std::filesystem::remove_all(Path_); }
  const std::string& Path() const { return Path_; }

 private:
  std::string Path_;
};

}  // namespace velkora::testing_support
