// SPDX-License-Identifier: MIT
// The shipped editions: reading every edition's set against reading one (2020's, the largest),
// in this process; then velkora-lookup --editions with every name of the 2020 table through
// standard input against --edition 2020 --all, as whole processes. The repetitions of each pair
// alternate in one run; prints the medians and their ratios. Fails when all seven editions cost
// more than 8 times one, or --editions more than 10 times --all.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "editions/EditionCompare.h"
#include "editions/Editions.h"
#include "platform/SystemFileInput.h"

// posix_spawn is handed this process's environment, so each child runs under the same variables as
// the bench.
extern char** environ;

namespace {

// Largest allowed ratio of the median time to read every shipped edition's set to the median time
// to read the last edition's set alone. Past it, main exits with 1.
constexpr double ReadingLimit = 8;
// Largest allowed ratio of --editions, with every name on standard input, to --edition 2020 --all.
// Both are timed as whole processes.
constexpr double EditionsLimit = 10;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

// Takes its argument by value, so sorting leaves the caller's times in run order. With an even
// count it takes the upper middle value: for four values, index 2.
double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// Status stays -1 when the spawn fails or the child ends by a signal, and Milliseconds stays 0
// when the spawn fails. Callers test only Status against 0.
struct Outcome {
  double Milliseconds = 0;
  int Status = -1;
};

// One whole run, standard input from Input and standard output to Output.
Outcome Run(const std::string& Program, const std::vector<std::string>& Arguments,
            const std::string& Input, const std::string& Output) {
  // Words owns the strings, so the char pointers in Argv stay valid until posix_spawn has copied
  // them. The program path doubles as the child's argv[0].
  std::vector<std::string> Words{Program};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // These opens happen in the child before the exec, so the bench's own standard input and output
  // are untouched. Output is created with mode 0644 or truncated.
  posix_spawn_file_actions_addopen(&Actions, 0, Input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Outcome Result;
  // The clock starts before the spawn, so each time covers creating, loading and running the
  // process up to its exit.
  const auto Start = Clock::now();
  pid_t Child = 0;
  // posix_spawn does not search PATH, so Program must be a path to the binary.
  if (posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ) == 0) {
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    Result.Milliseconds = MillisecondsSince(Start);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  }
  // Reached whether or not the spawn succeeded, so the actions are always released.
  posix_spawn_file_actions_destroy(&Actions);
  return Result;
}

std::string FileText(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Prints the two medians and their ratio; true when the ratio is within Limit.
bool Compared(const char* One, const std::vector<double>& OneTimes, const char* Other,
              const std::vector<double>& OtherTimes, double Limit) {
  // For example, medians of 2.0 ms and 12.0 ms give a ratio of 6.00, which is within a limit of 8.
  const double Base = Median(OneTimes), Time = Median(OtherTimes);
  std::printf("%-48s %9.1f %7.2f\n", One, Base, 1.0);
  std::printf("%-48s %9.1f %7.2f   (limit %.0f)\n", Other, Time, Time / Base, Limit);
  return Time / Base <= Limit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: editions_bench VELKORA_LOOKUP [REPETITIONS]\n";
    return 2;
  }
  const std::string Program = argv[1];
  const int Repetitions = argc > 2 ? std::atoi(argv[2]) : 11;
  // The tables are read from the program's own directory. For "build/velkora-lookup" that is
  // "build".
  const std::string Directory = std::filesystem::path(Program).parent_path().string();

  // Reading, in this process: the sets are built and dropped each time.
  velkora::SystemFileInput Files(Directory);
  // Latest is whichever edition is last in ShippedEditions.
  const velkora::Edition& Latest = velkora::ShippedEditions.back();
  std::vector<double> OneTimes, AllTimes;
  std::vector<std::vector<double>> EachTimes(velkora::ShippedEditions.size());
  std::size_t Problems = 0;
  for (int Repetition = 0; Repetition < Repetitions; ++Repetition) {
    auto Start = Clock::now();
    // One, All and Each are locals of the loop body, so they are freed after their time has been
    // taken. Only the reading is timed.
    const velkora::TableSet One =
        velkora::ReadTableSet(Files, velkora::EditionSources(Files, Latest));
    OneTimes.push_back(MillisecondsSince(Start));
    Start = Clock::now();
    const velkora::ShippedSets All = velkora::ReadShippedEditions(Files);
    AllTimes.push_back(MillisecondsSince(Start));
    // Only the single read and the read of all editions are checked for problems. The per-edition
    // reads are not.
    Problems += One.Problems.size() + All.Problems.size();
    for (std::size_t I = 0; I < velkora::ShippedEditions.size(); ++I) {
      Start = Clock::now();
      const velkora::TableSet Each =
          velkora::ReadTableSet(Files, velkora::EditionSources(Files, velkora::ShippedEditions[I]));
      EachTimes[I].push_back(MillisecondsSince(Start));
    }
  }
  if (Problems > 0) {
    std::cerr << "editions_bench: the shipped editions beside " << Program
              << " cannot all be read\n";
    return 1;
  }

  // The whole command: every name of 2020's table, from --all's CSV.
  char Template[] = "/tmp/editions-bench-XXXXXX";
  // mkdtemp replaces the XXXXXX in Template in place and returns it, so Work is a fresh, unique
  // directory.
  const std::string Work = ::mkdtemp(Template);
  const std::string Names = Work + "/names", Out = Work + "/out";
  // This untimed run both proves the program works and gives the CSV the name list is built from.
  if (Run(Program, {"--edition", "2020", "--all", "--format", "csv"}, "/dev/null", Out).Status !=
      0) {
    std::cerr << "editions_bench: " << Program << " --edition 2020 --all failed\n";
    return 1;
  }
  std::size_t NameCount = 0;
  {
    std::istringstream Csv(FileText(Out));
    std::ofstream NameFile(Names);
    std::string Row;
    std::getline(Csv, Row);  // the header
    // A row's name is its first field, up to the first comma. A row with no comma is taken whole.
    for (; std::getline(Csv, Row); ++NameCount) NameFile << Row.substr(0, Row.find(',')) << '\n';
  }
  const std::vector<std::string> AllArguments{"--edition", "2020", "--all"};
  const std::vector<std::string> EditionsArguments{"--editions", "-"};
  // Checked once untimed, so a failing --editions stops the bench instead of being timed.
  if (Run(Program, EditionsArguments, Names, Out).Status != 0) {
    std::cerr << "editions_bench: " << Program << " --editions - failed\n";
    return 1;
  }
  std::vector<double> ListTimes, EditionsTimes;
  for (int Repetition = 0; Repetition < Repetitions; ++Repetition) {
    // Output goes to /dev/null, so writing to disk is not part of the times.
    ListTimes.push_back(Run(Program, AllArguments, "/dev/null", "/dev/null").Milliseconds);
    EditionsTimes.push_back(Run(Program, EditionsArguments, Names, "/dev/null").Milliseconds);
  }
  std::filesystem::remove_all(Work);

  std::cout << "The shipped editions beside " << Program << ", median of " << Repetitions
            << " alternating runs\n";
  std::printf("%-48s %9s %7s\n", "run", "time ms", "ratio");
  // Compared is called before && Within, so the second comparison is always printed even when the
  // first has already failed.
  bool Within = Compared("read 2020's set", OneTimes, "read all seven editions' sets", AllTimes,
                         ReadingLimit);
  // The per-edition medians are printed for information only, with no ratio or limit.
  for (std::size_t I = 0; I < EachTimes.size(); ++I)
    std::printf("  of which %-39s %9.1f\n",
                (std::string(velkora::ShippedEditions[I].Evaluation) + " alone").c_str(),
                Median(EachTimes[I]));
  std::printf("\n");
  const std::string EditionsName = "--editions, " + std::to_string(NameCount) + " names through -";
  Within = Compared("--edition 2020 --all (whole process)", ListTimes, EditionsName.c_str(),
                    EditionsTimes, EditionsLimit) &&
           Within;
  if (!Within) std::cout << "a ratio is beyond its limit\n";
  return Within ? 0 : 1;
}
