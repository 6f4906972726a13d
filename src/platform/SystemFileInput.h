// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "platform/FileInput.h"

namespace velkora {

// File input from the real file system. Lines end at CR LF, CR or LF; every byte is one
// character. Only one block of the file and the current line are held in memory.
class SystemFileInput final : public FileInput {
 public:
  // Directory stands in for the program's directory (tests).
  explicit SystemFileInput(std::optional<std::string> Directory = std::nullopt);

  OrFailure<std::unique_ptr<TextFile>> OpenForInput(const std::string& Path) override;
  std::optional<FileStamp> Stamp(const std::string& Path) override;
  std::string ProgramDirectory() override;

 private:
  std::optional<std::string> Directory_;
};

}  // namespace velkora
