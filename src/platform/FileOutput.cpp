// SPDX-License-Identifier: MIT
#include "platform/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace velkora {
namespace {

// Names tried for the temporary file before giving up; another writer holds a name only briefly.
constexpr int TemporaryNameTries = 100;
// What a new file may be, before the umask takes from it: what a shell's redirection makes.
constexpr mode_t NewFileMode = 0666;

FileWritten Failed(int Error) {
  return {std::generic_category().message(Error)};
}

// Every byte, through short writes and interruptions; the error of the write that failed, or 0.
int WriteAll(int Descriptor, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t Count = ::write(Descriptor, Bytes.data(), Bytes.size());
    if (Count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    Bytes.remove_prefix(static_cast<std::size_t>(Count));
  }
  return 0;
}

FileWritten WriteInPlace(const std::string& Path, std::string_view Bytes) {
  const int Descriptor = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
  if (Descriptor < 0) return Failed(errno);
  int Error = WriteAll(Descriptor, Bytes);
  if (::close(Descriptor) != 0 && Error == 0) Error = errno;
  return Error == 0 ? FileWritten{} : Failed(Error);
}

// A new file beside Path, "<folder>/.<name>.<pid>.<n>.part", open for writing; its name in Made.
int CreateBeside(const std::string& Path, std::string& Made) {
  const auto Slash = Path.find_last_of('/');
  const std::string Folder = Slash == std::string::npos ? "" : Path.substr(0, Slash + 1);
  const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
  for (int Try = 0; Try < TemporaryNameTries; ++Try) {
    Made = Folder + "." + Name + "." + std::to_string(::getpid()) + "." + std::to_string(Try) +
           ".part";
    const int Descriptor =
        ::open(Made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (Descriptor >= 0 || errno != EEXIST) return Descriptor;
  }
  return -1;
}

// Replaced: the file whose permissions the new one takes; none for a new file, which the umask
// decides.
FileWritten WriteThroughTemporary(const std::string& Path, std::string_view Bytes,
                                  const struct stat* Replaced) {
  std::string Temporary;
  const int Descriptor = CreateBeside(Path, Temporary);
  if (Descriptor < 0) return Failed(errno);
  int Error = WriteAll(Descriptor, Bytes);
  if (Error == 0 && Replaced != nullptr && ::fchmod(Descriptor, Replaced->st_mode & 07777) != 0)
    Error = errno;
  // A file system may say only here that the disk is full.
  if (Error == 0 && ::fsync(Descriptor) != 0) Error = errno;
  if (::close(Descriptor) != 0 && Error == 0) Error = errno;
  if (Error == 0 && ::rename(Temporary.c_str(), Path.c_str()) != 0) Error = errno;
  if (Error != 0) {
    ::unlink(Temporary.c_str());
    return Failed(Error);
  }
  return {};
}

}  // namespace

FileWritten WriteWholeFile(const std::string& Path, std::string_view Bytes) {
  struct stat Status {};
  if (::stat(Path.c_str(), &Status) != 0) {
    if (errno != ENOENT) return Failed(errno);
    return WriteThroughTemporary(Path, Bytes, nullptr);
  }
  if (!S_ISREG(Status.st_mode)) return WriteInPlace(Path, Bytes);
  // The file a link names is replaced, beside itself; the link stays.
  const std::unique_ptr<char, decltype(&std::free)> Real(::realpath(Path.c_str(), nullptr),
                                                         &std::free);
  if (Real == nullptr) return Failed(errno);
  return WriteThroughTemporary(Real.get(), Bytes, &Status);
}

}  // namespace velkora
