// SPDX-License-Identifier: MIT
#include "platform/SystemFileInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velkora {
namespace {

FailureReport DeviceIoError() {
  return FailureOf(DeviceIoNumber);
}
FailureReport PermissionDenied() {
  return FailureOf(PermissionDeniedNumber);
}
// Failure 75, with the file and what it is (" is a directory") or what went wrong.
FailureReport PathFileAccessError(const std::string& Path, std::string_view What) {
  FailureReport Failure = FailureOf(PathFileAccessNumber);
  Failure.Description.append(": ").append(Path).append(What);
  return Failure;
}

std::string_view KindOf(mode_t Mode) {
  if (S_ISDIR(Mode)) return " is a directory";
  if (S_ISFIFO(Mode)) return " is a FIFO";
  if (S_ISSOCK(Mode)) return " is a socket";
  if (S_ISCHR(Mode)) return " is a character device";
  if (S_ISBLK(Mode)) return " is a block device";
  return " is not a regular file";
}

// Whatever else stopped the opening: what the path is, if it is there, or the system's words.
FailureReport OtherOpenFailure(int Error, const std::string& Path) {
  if (Error == ELOOP) return PathFileAccessError(Path, " is a loop of symbolic links");
  struct stat Status {};
  if (::stat(Path.c_str(), &Status) == 0 && !S_ISREG(Status.st_mode))
    return PathFileAccessError(Path, KindOf(Status.st_mode));
  return PathFileAccessError(Path, ": " + std::generic_category().message(Error));
}
FailureReport PathNotFound() {
  return FailureOf(PathNotFoundNumber);
}

bool IsDirectory(const std::string& Path) {
  struct stat Status {};
  return ::stat(Path.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode);
}

FailureReport OpenFailure(int Error, const std::string& Path) {
  switch (Error) {
    case ENOENT: {
      // The file is missing only if the directory that should hold it is there.
      const auto Slash = Path.find_last_of('/');
      const std::string Parent =
          Slash == std::string::npos ? "." : (Slash == 0 ? "/" : Path.substr(0, Slash));
      if (IsDirectory(Parent)) return FailureOf(FileMissing);
      return PathNotFound();
    }
    case ENOTDIR:
      return PathNotFound();
    case EACCES:
    case EPERM:
      return PermissionDenied();
    default:
      return OtherOpenFailure(Error, Path);
  }
}

class SystemTextFile final : public TextFile {
 public:
  explicit SystemTextFile(int Descriptor) : Descriptor_(Descriptor), Block_(BlockSize) {}
  SystemTextFile(const SystemTextFile&) = delete;
  SystemTextFile& operator=(const SystemTextFile&) = delete;
  ~SystemTextFile() override { ::close(Descriptor_); }

  OrFailure<bool> AtEnd() override {
    if (auto Failure = EnsureData()) return *std::move(Failure);
    return Next_ == Filled_;
  }

  std::size_t LineNumber() const override { return LineNumber_; }

  std::optional<FailureReport> ReadNextLine(std::string_view& Line) override {
    if (auto Failure = EnsureData()) return Failure;
    std::size_t Stop = LineStop();
    if (Stop < Filled_) {  // the whole line lies in this block: the usual case, and no copy
      if (Stop - Next_ > MaxLineLength) return LineTooLong(LineNumber_ + 1);
      Line = std::string_view(Block_.data() + Next_, Stop - Next_);
      Consume(Stop);
      ++LineNumber_;
      return std::nullopt;
    }
    // The line goes on in the next blocks and is put together here; the previous line, which
    // Line may still view, stays as it was until all of this one is read.
    Pending_[1].clear();
    for (;;) {
      // Held back before it is copied: a line of any length costs no more than this.
      if (Pending_[1].size() + (Stop - Next_) > MaxLineLength) return LineTooLong(LineNumber_ + 1);
      Pending_[1].append(Block_.data() + Next_, Stop - Next_);
      Next_ = Stop;
      if (Stop < Filled_) {
        Consume(Stop);
        break;
      }
      if (auto Failure = EnsureData()) return Failure;
      if (Next_ == Filled_) break;  // a last line without a terminator
      Stop = LineStop();
    }
    Pending_[0].swap(Pending_[1]);
    Line = Pending_[0];
    ++LineNumber_;
    return std::nullopt;
  }

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  static constexpr std::size_t Unknown = static_cast<std::size_t>(-1);

  // Where the current line ends in the block: at its CR or LF, or at the end of the block.
  std::size_t LineStop() { return std::min(NextOf('\n', NextLf_), NextOf('\r', NextCr_)); }

  // Passes over the terminator at Stop; a CR LF pair may straddle two blocks.
  void Consume(std::size_t Stop) {
    Next_ = Stop + 1;
    SkipLineFeed_ = Block_[Stop] == '\r';
  }

  // Makes at least one unread byte available unless the file has ended. A read overwrites the
  // block only once all of it has been delivered.
  std::optional<FailureReport> EnsureData() {
    for (;;) {
      if (Next_ == Filled_) {
        if (Ended_) return std::nullopt;
        ssize_t Count = 0;
        do {
          Count = ::read(Descriptor_, Block_.data(), Block_.size());
        } while (Count < 0 && errno == EINTR);
        if (Count < 0) return DeviceIoError();
        Next_ = 0;
        Filled_ = static_cast<std::size_t>(Count);
        NextLf_ = NextCr_ = Unknown;
        Ended_ = Count == 0;
        if (Ended_) return std::nullopt;
      }
      if (!SkipLineFeed_) return std::nullopt;
      SkipLineFeed_ = false;
      if (Block_[Next_] == '\n') ++Next_;
    }
  }

  // The offset of the next C in the block at or after Next_, or Filled_ if there is none.
  // Cached, so that a file with only one kind of line end is searched for the other kind
  // once per block instead of once per line.
  std::size_t NextOf(char C, std::size_t& Cached) {
    if (Cached == Unknown || Cached < Next_) {
      const void* Found = std::memchr(Block_.data() + Next_, C, Filled_ - Next_);
      Cached = Found == nullptr
                   ? Filled_
                   : static_cast<std::size_t>(static_cast<const char*>(Found) - Block_.data());
    }
    return Cached;
  }

  int Descriptor_;
  std::vector<char> Block_;
  std::size_t NextLf_ = Unknown;
  std::size_t NextCr_ = Unknown;
  std::size_t Next_ = 0;
  std::size_t Filled_ = 0;
  bool Ended_ = false;
  bool SkipLineFeed_ = false;
  std::size_t LineNumber_ = 0;
  std::string Pending_[2];  // the line put together last, and the one being put together
};

}  // namespace

SystemFileInput::SystemFileInput(std::optional<std::string> Directory)
    : Directory_(std::move(Directory)) {}

OrFailure<std::unique_ptr<TextFile>> SystemFileInput::OpenForInput(const std::string& Path) {
  // Non-blocking, so that a FIFO in the table's place cannot hang the program.
  const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Descriptor < 0) return OpenFailure(errno, Path);
  struct stat Status {};
  if (::fstat(Descriptor, &Status) != 0) {
    const int Error = errno;
    ::close(Descriptor);
    return OtherOpenFailure(Error, Path);
  }
  if (!S_ISREG(Status.st_mode)) {
    ::close(Descriptor);
    return PathFileAccessError(Path, KindOf(Status.st_mode));
  }
  return std::make_unique<SystemTextFile>(Descriptor);
}

std::optional<FileStamp> SystemFileInput::Stamp(const std::string& Path) {
  struct stat Status {};
  if (::stat(Path.c_str(), &Status) != 0)
    return errno == ENOENT ? std::optional(FileStamp{}) : std::nullopt;
  // Anything but a file is read again, to be refused again.
  if (!S_ISREG(Status.st_mode)) return std::nullopt;
  constexpr std::int64_t NsPerSecond = 1'000'000'000;
  return FileStamp{true, static_cast<std::uintmax_t>(Status.st_size),
                   std::int64_t{Status.st_mtim.tv_sec} * NsPerSecond + Status.st_mtim.tv_nsec};
}

std::string SystemFileInput::ProgramDirectory() {
  if (Directory_) return *Directory_;
  std::error_code Error;
  const auto Program = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) return ".";
  return Program.parent_path().string();
}

}  // namespace velkora
