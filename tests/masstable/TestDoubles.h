// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "masstable/NuclideRecords.h"
#include "platform/FileInput.h"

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

// Serves scripted tables by path; a path not given is missing. Each table's stamp changes when
// it is touched, as a file's does when it is written; without stamps, none can be told.
class ScriptedFiles final : public FileInput {
 public:
  std::map<std::string, ScriptedTable> Tables;
  bool Stamped = true;
  int Opens = 0;
  int OpenFiles = 0;

  void Touch(const std::string& Path) { ++Versions_[Path]; }

  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) override {
    ++Opens;
    const auto Found = Tables.find(Path);
    if (Found == Tables.end()) return FailureReport{FileMissing, "File not found"};
    return std::make_unique<ScriptedFile>(Found->second, OpenFiles);
  }
  std::optional<FileStamp> Stamp(const std::string& Path) override {
    if (!Stamped) return std::nullopt;
    const auto Found = Tables.find(Path);
    if (Found == Tables.end()) return FileStamp{};
    return FileStamp{true, Found->second.Lines.size(), Versions_[Path]};
  }
  std::string ProgramDirectory() override { return "/programs"; }

 private:
  std::map<std::string, std::int64_t> Versions_;
};

// A file that passes everything on to the one it holds, telling the hooks given of each read
// and of its closing.
class PassedFile final : public TextFile {
 public:
  struct Hooks {
    std::function<void()> BeforeRead = [] {};
    std::function<void()> AfterRead = [] {};
    std::function<void()> Closed = [] {};
  };
  PassedFile(std::unique_ptr<TextFile> Inner, Hooks Told)
      : Inner_(std::move(Inner)), Told_(std::move(Told)) {}
  ~PassedFile() override {
    Inner_.reset();
    Told_.Closed();
  }

  OrFailure<bool> AtEnd() override {
    Told_.BeforeRead();
    auto Result = Inner_->AtEnd();
    Told_.AfterRead();
    return Result;
  }
  std::optional<FailureReport> ReadNextLine(std::string_view& Line) override {
    Told_.BeforeRead();
    auto Result = Inner_->ReadNextLine(Line);
    Told_.AfterRead();
    return Result;
  }
  std::size_t LineNumber() const override { return Inner_->LineNumber(); }

 private:
  std::unique_ptr<TextFile> Inner_;
  Hooks Told_;
};

// The access modes (O_RDONLY, O_WRONLY, O_RDWR) of this process's descriptors open on Path, as
// the system holds them: what no wrapper of a file can hide.
inline std::vector<int> AccessModesOn(const std::string& Path) {
  std::vector<int> Modes;
  std::error_code Error;
  const std::filesystem::path Target = std::filesystem::weakly_canonical(Path, Error);
  for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd", Error)) {
    std::error_code Gone;  // a descriptor listed may be closed by the time it is looked at
    if (std::filesystem::read_symlink(Entry.path(), Gone) != Target) continue;
    std::ifstream Info("/proc/self/fdinfo/" + Entry.path().filename().string());
    for (std::string Field; Info >> Field;) {
      if (Field != "flags:") continue;
      std::string Octal;
      Info >> Octal;
      Modes.push_back(std::stoi(Octal, nullptr, 8) & O_ACCMODE);
    }
  }
  return Modes;
}

// Passes every open on to Inner and records it: the paths asked for, the access modes the system
// holds on the path just after each open that succeeded, and how many of those files are closed.
class RecordingFileInput final : public FileInput {
 public:
  explicit RecordingFileInput(FileInput& Inner) : Inner_(Inner) {}

  std::vector<std::string> OpenedPaths;
  std::vector<std::vector<int>> ModesAtOpen;
  std::size_t Closed = 0;

  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) override {
    OpenedPaths.push_back(Path);
    auto Opened = Inner_.OpenForInput(Path);
    auto* File = std::get_if<std::unique_ptr<TextFile>>(&Opened);
    if (File == nullptr) return Opened;
    ModesAtOpen.push_back(AccessModesOn(Path));
    PassedFile::Hooks Told;
    Told.Closed = [this] { ++Closed; };
    return std::make_unique<PassedFile>(std::move(*File), std::move(Told));
  }
  std::string ProgramDirectory() override { return Inner_.ProgramDirectory(); }

 private:
  FileInput& Inner_;
};

// Passes every open and read on to Inner, but holds each read at a gate until the test opens it:
// a reading on another thread can be caught in a read of a table. Counts the files open and
// the reads not yet returned.
class GatedFileInput final : public FileInput {
 public:
  explicit GatedFileInput(FileInput& Inner) : Inner_(Inner) {}

  std::atomic<int> OpenFiles = 0;
  std::atomic<int> ReadsUnderway = 0;

  // Whether a read has come to the closed gate within Limit.
  bool ReadHeld(std::chrono::milliseconds Limit) {
    return HeldSeen_.wait_for(Limit) == std::future_status::ready;
  }
  void OpenGate() {
    if (!GateOpened_.exchange(true)) Gate_.set_value();
  }

  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) override {
    auto Opened = Inner_.OpenForInput(Path);
    auto* File = std::get_if<std::unique_ptr<TextFile>>(&Opened);
    if (File == nullptr) return Opened;
    ++OpenFiles;
    PassedFile::Hooks Told;
    Told.BeforeRead = [this] {
      ++ReadsUnderway;
      if (!GateOpened_ && !HeldTold_.exchange(true)) Held_.set_value();
      GateOpen_.wait();
    };
    Told.AfterRead = [this] { --ReadsUnderway; };
    Told.Closed = [this] { --OpenFiles; };
    return std::make_unique<PassedFile>(std::move(*File), std::move(Told));
  }
  std::string ProgramDirectory() override { return Inner_.ProgramDirectory(); }

 private:
  FileInput& Inner_;
  std::promise<void> Gate_;
  std::shared_future<void> GateOpen_ = Gate_.get_future().share();
  std::atomic<bool> GateOpened_ = false;
  std::promise<void> Held_;
  std::future<void> HeldSeen_ = Held_.get_future();
  std::atomic<bool> HeldTold_ = false;
};

// A record line in the table's fixed columns; fields are right-aligned in their columns.
// Records as a table read gives them, without a header.
inline TableRecords RecordsOf(std::vector<NuclideRecord> Records) {
  TableRecords Read;
  Read.Records = std::move(Records);
  return Read;
}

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
