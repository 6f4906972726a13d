// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/FailureReport.h"

namespace velkora {

// The longest line a table may have, terminator not counted: no reader holds more of a line.
inline constexpr std::size_t MaxLineLength = 64 * 1024;

// A line longer than MaxLineLength.
inline FailureReport LineTooLong(std::size_t LineNumber) {
  return {LineTooLongNumber, "Line too long: line " + std::to_string(LineNumber)};
}

// A file open for sequential text input; it is closed when destroyed.
class TextFile {
 public:
  virtual ~TextFile() = default;

  // True once every line has been read.
  virtual OrFailure<bool> AtEnd() = 0;

  // The next line without its terminator (CR LF, CR or LF), viewed where the file holds it: the
  // view lasts until the next read from the file. On failure Line is left as it was; a line
  // longer than MaxLineLength is the LineTooLong failure.
  virtual std::optional<FailureReport> ReadNextLine(std::string_view& Line) = 0;

  // The 1-based number of the line read last; 0 before the first.
  virtual std::size_t LineNumber() const = 0;
};

// What a file is as last written, to tell whether it has changed since it was read.
struct FileStamp {
  bool Exists = false;
  std::uintmax_t Size = 0;
  std::int64_t ModifiedNs = 0;  // the modification time, in nanoseconds
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class FileInput {
 public:
  virtual ~FileInput() = default;

  virtual OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) = 0;

  // The file's stamp; none where the input cannot tell one, which is then read every time.
  virtual std::optional<FileStamp> Stamp(const std::string& /*Path*/) { return std::nullopt; }

  // The directory that holds the program, without a trailing "/" unless it is the root.
  virtual std::string ProgramDirectory() = 0;
};

}  // namespace velkora
