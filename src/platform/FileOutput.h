// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velkora {

// How a file's writing ended.
struct FileWritten {
  std::string Failure;  // what went wrong ("No space left on device"); empty: all written
  explicit operator bool() const { return Failure.empty(); }
};

// Writes Bytes to Path whole or not at all. A regular file, or a new one, is written to a
// temporary file beside it, which takes its place only once every byte is on the disk: a failed
// write leaves what was there before and no part of the new file. Anything else (a device, a
// pipe) is written where it is, every write checked. A link is followed, and stays a link.
FileWritten WriteWholeFile(const std::string& Path, std::string_view Bytes);

}  // namespace velkora
