// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace velkora::testing_support
