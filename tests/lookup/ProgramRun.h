// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "masstable/TestDoubles.h"

extern char** environ;

namespace velkora::testing_support {

// One run of a program: its arguments, standard input and changes to the environment.
struct Invocation {
  std::string Program;
  std::vector<std::string> Arguments;
  std::string Input;
  std::map<std::string, std::optional<std::string>> Environment;  // none: unset
  bool Unprivileged = false;  // as the user nobody, when run as root
};

struct Finished {
  int Status = -1;  // exit status; -1 when the program did not exit normally
  std::string Out, Err;
};

namespace detail {

// The words and the environment of an invocation, as execve takes them.
struct ExecArguments {
  explicit ExecArguments(const Invocation& Run) {
    Words.push_back(Run.Program);
    Words.insert(Words.end(), Run.Arguments.begin(), Run.Arguments.end());
    for (char** Entry = environ; *Entry != nullptr; ++Entry) {
      const std::string Variable = *Entry;
      if (!Run.Environment.contains(Variable.substr(0, Variable.find('='))))
        Variables.push_back(Variable);
    }
    for (const auto& [Name, Value] : Run.Environment)
      if (Value) Variables.push_back(Name + "=" + *Value);
    for (std::string& Word : Words) Argv.push_back(Word.data());
    for (std::string& Variable : Variables) Envp.push_back(Variable.data());
    Argv.push_back(nullptr);
    Envp.push_back(nullptr);
  }
  std::vector<std::string> Words, Variables;
  std::vector<char*> Argv, Envp;
};

inline int ExitStatus(pid_t Child) {
  int Status = 0;
  if (::waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status)) return -1;
  return WEXITSTATUS(Status);
}

inline std::string FileText(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

}  // namespace detail

// Runs the program with its standard streams on files, so that no pipe can fill up.
inline Finished RunProgram(const Invocation& Run) {
  TemporaryDirectory Streams;
  ::chmod(Streams.Path().c_str(), 0755);
  const std::string In = Streams.Path() + "/in", Out = Streams.Path() + "/out",
                    Err = Streams.Path() + "/err";
  std::ofstream(In, std::ios::binary) << Run.Input;
  detail::ExecArguments Exec(Run);
  const bool DropPrivileges = Run.Unprivileged && ::geteuid() == 0;
  const pid_t Child = ::fork();
  if (Child == 0) {  // only calls that are safe after fork, up to the exec
    const int Files[] = {::open(In.c_str(), O_RDONLY),
                         ::open(Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666),
                         ::open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666)};
    for (int Stream = 0; Stream < 3; ++Stream)
      if (Files[Stream] < 0 || ::dup2(Files[Stream], Stream) < 0) ::_exit(127);
    if (DropPrivileges && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(127);
    ::execve(Exec.Argv[0], Exec.Argv.data(), Exec.Envp.data());
    ::_exit(127);
  }
  Finished Result;
  Result.Status = detail::ExitStatus(Child);
  Result.Out = detail::FileText(Out);
  Result.Err = detail::FileText(Err);
  return Result;
}

// Runs the program with a terminal as its standard streams; Out is all the terminal showed.
inline Finished RunInTerminal(const Invocation& Run) {
  detail::ExecArguments Exec(Run);
  int Terminal = -1;
  const pid_t Child = ::forkpty(&Terminal, nullptr, nullptr, nullptr);
  if (Child == 0) {
    ::execve(Exec.Argv[0], Exec.Argv.data(), Exec.Envp.data());
    ::_exit(127);
  }
  Finished Result;
  if (Child < 0) return Result;
  char Block[4096];
  for (ssize_t Count; (Count = ::read(Terminal, Block, sizeof Block)) != 0;) {
    if (Count < 0) {
      if (errno == EINTR) continue;
      break;  // EIO: the program has closed the terminal
    }
    Result.Out.append(Block, static_cast<std::size_t>(Count));
  }
  ::close(Terminal);
  Result.Status = detail::ExitStatus(Child);
  return Result;
}

// A program run with pipes as its standard input and output, to talk to it one line at a time;
// its standard error goes to a file. A program still running at the end is killed.
class PipedProgram {
 public:
  explicit PipedProgram(const Invocation& Run) : Err_(Streams_.Path() + "/err") {
    detail::ExecArguments Exec(Run);
    int In[2] = {-1, -1}, Out[2] = {-1, -1};
    if (::pipe2(In, O_CLOEXEC) != 0 || ::pipe2(Out, O_CLOEXEC) != 0) return;
    Child_ = ::fork();
    if (Child_ == 0) {  // only calls that are safe after fork, up to the exec
      const int Error = ::open(Err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (::dup2(In[0], 0) < 0 || ::dup2(Out[1], 1) < 0 || Error < 0 || ::dup2(Error, 2) < 0)
        ::_exit(127);
      ::signal(SIGPIPE, SIG_DFL);
      ::execve(Exec.Argv[0], Exec.Argv.data(), Exec.Envp.data());
      ::_exit(127);
    }
    ::close(In[0]);
    ::close(Out[1]);
    Input_ = In[1];
    Output_ = Out[0];
  }
  PipedProgram(const PipedProgram&) = delete;
  PipedProgram& operator=(const PipedProgram&) = delete;
  ~PipedProgram() {
    CloseInput();
    if (Output_ >= 0) ::close(Output_);
    if (Child_ > 0) {
      ::kill(Child_, SIGKILL);
      detail::ExitStatus(Child_);
    }
  }

  // False when the program no longer reads.
  bool Write(std::string_view Text) {
    const auto Previous = ::signal(SIGPIPE, SIG_IGN);
    bool Written = true;
    while (Written && !Text.empty()) {
      const ssize_t Count = ::write(Input_, Text.data(), Text.size());
      Written = Count > 0 || (Count < 0 && errno == EINTR);
      if (Count > 0) Text.remove_prefix(static_cast<std::size_t>(Count));
    }
    ::signal(SIGPIPE, Previous);
    return Written;
  }

  // Everything the program has written since the last call, once it holds Until; what came
  // by then if the time runs out or the output ends first.
  std::string ReadUntil(std::string_view Until, std::chrono::milliseconds Time) {
    bool Ended = false;
    return Read(Until, Time, Ended);
  }

  void CloseInput() {
    if (Input_ >= 0) ::close(Input_);
    Input_ = -1;
  }

  // The rest of the output and the exit status once the program ends by itself within ten
  // seconds (else it is killed, and the status is -1), and what it wrote to standard error.
  Finished Wait() {
    Finished Result;
    bool Ended = false;
    Result.Out = Read({}, std::chrono::seconds(10), Ended);
    if (!Ended) ::kill(Child_, SIGKILL);
    const int Status = detail::ExitStatus(Child_);
    Child_ = -1;
    Result.Status = Ended ? Status : -1;
    Result.Err = detail::FileText(Err_);
    return Result;
  }

 private:
  // Reads until the output holds Until (an empty Until: until it ends), it ends (Ended), or
  // the time runs out.
  std::string Read(std::string_view Until, std::chrono::milliseconds Time, bool& Ended) {
    const auto Deadline = std::chrono::steady_clock::now() + Time;
    std::string Text;
    while (Until.empty() || Text.find(Until) == std::string::npos) {
      const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
          Deadline - std::chrono::steady_clock::now());
      pollfd Ready{Output_, POLLIN, 0};
      if (Left.count() <= 0 || ::poll(&Ready, 1, static_cast<int>(Left.count())) <= 0) break;
      char Block[4096];
      const ssize_t Count = ::read(Output_, Block, sizeof Block);
      Ended = Count == 0;
      if (Count <= 0) break;
      Text.append(Block, static_cast<std::size_t>(Count));
    }
    return Text;
  }

  TemporaryDirectory Streams_;
  std::string Err_;
  pid_t Child_ = -1;
  int Input_ = -1;
  int Output_ = -1;
};

// Text with every "DIR" replaced by Directory.
inline std::string InDirectory(std::string Text, const std::string& Directory) {
  for (std::size_t At; (At = Text.find("DIR")) != std::string::npos;)
    Text.replace(At, 3, Directory);
  return Text;
}

// A command-line word for a program run unprivileged from Directory: a file it names elsewhere
// is copied into Directory first, since the user may not reach the tree it lies in.
inline std::string Reachable(const std::string& Word, const std::string& Directory) {
  namespace fs = std::filesystem;
  std::error_code Error;
  if (!Word.starts_with('/') || Word.starts_with(Directory) || !fs::is_regular_file(Word, Error))
    return Word;
  const std::string Copy = Directory + "/" + fs::path(Word).filename().string();
  fs::copy_file(Word, Copy, fs::copy_options::overwrite_existing);
  ::chmod(Copy.c_str(), 0644);
  return Copy;
}

// The parts of Text between the separators, the empty ones too.
inline std::vector<std::string> Split(const std::string& Text, const std::string& Separator) {
  std::vector<std::string> Parts;
  std::size_t Start = 0;
  for (std::size_t End; (End = Text.find(Separator, Start)) != std::string::npos;
       Start = End + Separator.size())
    Parts.push_back(Text.substr(Start, End - Start));
  Parts.push_back(Text.substr(Start));
  return Parts;
}

// jq's compact output of Filter over Json.
inline Finished Jq(const std::string& Filter, const std::string& Json) {
  return RunProgram({"/usr/bin/jq", {"-c", Filter}, Json, {}});
}

// JSON texts, one a line, as an array of their values. Tests compare values: how a number is
// written (2.6e-08 or 2.6E-8, 1 or 1.0) is a choice of the tool that writes it.
inline nlohmann::json JsonValues(const std::string& Lines) {
  nlohmann::json Values = nlohmann::json::array();
  std::istringstream Input(Lines);
  for (std::string Line; std::getline(Input, Line);) {
    nlohmann::json Value = nlohmann::json::parse(Line, nullptr, false);
    if (Value.is_discarded()) {
      ADD_FAILURE() << "not JSON: " << Line;
      return nullptr;
    }
    Values.push_back(std::move(Value));
  }
  return Values;
}

// The values Filter gives over Json.
inline nlohmann::json JqValues(const std::string& Filter, const std::string& Json) {
  const Finished Filtered = Jq(Filter, Json);
  if (Filtered.Status != 0) {
    ADD_FAILURE() << "jq " << Filter << ": " << Filtered.Err;
    return nullptr;
  }
  return JsonValues(Filtered.Out);
}

// A copy of the program in Directory, where it finds the tables placed beside it, and where the
// unprivileged user can reach it wherever the build lies.
inline std::string ProgramIn(const std::string& Program, const std::string& Directory) {
  ::chmod(Directory.c_str(), 0755);
  const std::string Copy = Directory + "/" + std::filesystem::path(Program).filename().string();
  std::filesystem::copy_file(Program, Copy);
  ::chmod(Copy.c_str(), 0755);
  return Copy;
}

// What a run with a faulty table answers: its exit status, its standard error ("DIR" stands for
// the program's directory), and a jq filter of the JSON it prints with what that gives (no
// filter: it prints nothing).
struct FaultAnswer {
  int Status;
  std::string Err, Filter, Expected;
};

// Runs Program, which lies in Directory, with JSON output and Words ("DIR" as above),
// unprivileged when a table must be unreadable, and checks that it answers as Expected says.
inline void ExpectAnswer(const std::string& Program, const std::string& Directory,
                         const std::vector<std::string>& Words, bool Unprivileged,
                         const FaultAnswer& Expected) {
  std::vector<std::string> Arguments{"--format", "json"};
  for (const std::string& Word : Words)
    Arguments.push_back(Unprivileged ? Reachable(InDirectory(Word, Directory), Directory)
                                     : InDirectory(Word, Directory));
  const Finished Run = RunProgram({Program, Arguments, "", {{"NO_COLOR", {}}}, Unprivileged});
  EXPECT_EQ(Run.Status, Expected.Status);
  EXPECT_EQ(Run.Err, InDirectory(Expected.Err, Directory));
  if (Expected.Filter.empty()) {
    EXPECT_EQ(Run.Out, "");
    return;
  }
  EXPECT_EQ(JqValues(Expected.Filter, Run.Out), JsonValues(Expected.Expected)) << Run.Out;
}

// The fields of one CSV record (RFC 4180; no line breaks inside fields here).
inline std::vector<std::string> CsvFields(const std::string& Record) {
  std::vector<std::string> Fields(1);
  bool Quoted = false;
  for (std::size_t I = 0; I < Record.size(); ++I) {
    const char C = Record[I];
    if (Quoted && C == '"' && I + 1 < Record.size() && Record[I + 1] == '"') {
      Fields.back() += '"';
      ++I;
    } else if (C == '"') {
      Quoted = !Quoted;
    } else if (C == ',' && !Quoted) {
      Fields.emplace_back();
    } else {
      Fields.back() += C;
    }
  }
  return Fields;
}

}  // namespace velkora::testing_support
