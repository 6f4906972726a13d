// SPDX-License-Identifier: MIT
// velkora-lookup on one table: every nuclide asked for by name (through standard input, and as
// arguments) against --all, which lists them all. Times whole processes, the repetitions of the
// three alternating in one run, and prints the medians, their ratios to --all and the peak
// memory of each. Then 10,000 reactions through standard input beside 10,000 names through it.
// Fails when asking for every nuclide by name costs more than 1.5 times --all, or the reactions
// more than 1.5 times the names.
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double Limit = 1.5;
constexpr std::size_t ManyQueries = 10000;

struct Variant {
  std::string Name;
  std::vector<std::string> Arguments;
  std::string Input;
};

struct Outcome {
  double Milliseconds = 0;
  int Status = -1;
};

std::string FileText(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// One whole run, standard input from Input and standard output to Output.
Outcome Run(const std::string& Program, const std::vector<std::string>& Arguments,
            const std::string& Input, const std::string& Output) {
  std::vector<std::string> Words{Program};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 0, Input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  Outcome Result;
  const auto Start = std::chrono::steady_clock::now();
  pid_t Child = 0;
  if (posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&Actions);
    return Result;
  }
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  Result.Milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
  posix_spawn_file_actions_destroy(&Actions);
  Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Result;
}

// The peak resident memory of one run, as /usr/bin/time sees it: the rusage of a child this
// program started would count this program's own pages, shared until the exec.
long PeakKiB(const std::string& Program, const Variant& V, const std::string& Work) {
  const std::string Report = Work + "/peak";
  std::vector<std::string> Arguments{"-f", "%M", "-o", Report, Program};
  Arguments.insert(Arguments.end(), V.Arguments.begin(), V.Arguments.end());
  if (Run("/usr/bin/time", Arguments, V.Input, "/dev/null").Status != 0) return -1;
  return std::atol(FileText(Report).c_str());
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lookup_bench PROGRAM TABLE [REPETITIONS]\n";
    return 2;
  }
  const std::string Program = argv[1], Table = argv[2];
  const int Repetitions = argc > 3 ? std::atoi(argv[3]) : 31;
  char Template[] = "/tmp/lookup-bench-XXXXXX";
  const std::string Work = ::mkdtemp(Template);
  const std::string Names = Work + "/names", Out = Work + "/out";

  // Every nuclide's name, from the first field of the CSV rows.
  if (Run(Program, {"--table", Table, "--all", "--format", "csv"}, "/dev/null", Out).Status != 0) {
    std::cerr << "lookup_bench: " << Program << " --all failed\n";
    return 1;
  }
  std::vector<std::string> NameList;
  std::map<std::pair<int, int>, std::string> NameOf;
  {
    std::istringstream Csv(FileText(Out));
    std::ofstream NameFile(Names);
    std::string Row;
    std::getline(Csv, Row);  // the header
    while (std::getline(Csv, Row)) {
      NameList.push_back(Row.substr(0, Row.find(',')));
      NameFile << NameList.back() << '\n';
      std::istringstream Fields(Row);
      std::string Query, Found, Z, A;
      std::getline(Fields, Query, ',');
      std::getline(Fields, Found, ',');
      std::getline(Fields, Z, ',');
      std::getline(Fields, A, ',');
      NameOf[{std::stoi(Z), std::stoi(A)}] = Query;
    }
  }

  std::vector<Variant> Variants;
  Variants.push_back({"--all", {"--table", Table, "--all"}, "/dev/null"});
  Variants.push_back({std::to_string(NameList.size()) + " names through - (standard input)",
                      {"--table", Table, "-"},
                      Names});
  std::size_t ArgumentBytes = Program.size() + Table.size() + 16;
  for (const std::string& Name : NameList) ArgumentBytes += Name.size() + 1 + sizeof(char*);
  if (ArgumentBytes < static_cast<std::size_t>(::sysconf(_SC_ARG_MAX)) / 2) {
    Variant ByArguments{
        std::to_string(NameList.size()) + " names as arguments", {"--table", Table}, "/dev/null"};
    ByArguments.Arguments.insert(ByArguments.Arguments.end(), NameList.begin(), NameList.end());
    Variants.push_back(std::move(ByArguments));
  } else {
    std::cout << "(the names do not fit on one command line: not run as arguments)\n";
  }

  // The same output from each, or the comparison means nothing.
  std::string Expected;
  for (Variant& V : Variants) {
    if (Run(Program, V.Arguments, V.Input, Out).Status != 0) {
      std::cerr << "lookup_bench: " << V.Name << " failed\n";
      return 1;
    }
    if (Expected.empty()) Expected = FileText(Out);
    if (FileText(Out) != Expected) {
      std::cerr << "lookup_bench: " << V.Name << " prints other than --all\n";
      return 1;
    }
  }

  std::vector<std::vector<double>> Milliseconds(Variants.size());
  for (int Repetition = 0; Repetition < Repetitions; ++Repetition)
    for (std::size_t I = 0; I < Variants.size(); ++I)
      Milliseconds[I].push_back(
          Run(Program, Variants[I].Arguments, Variants[I].Input, "/dev/null").Milliseconds);
  std::vector<long> Peaks;
  for (const Variant& V : Variants) Peaks.push_back(PeakKiB(Program, V, Work));

  // Neutron capture and (d,p) on every nuclide whose neighbour with one neutron more the table
  // holds, taken in turn up to ManyQueries, and as many names.
  std::vector<std::string> Reactions;
  for (const auto& [Key, Name] : NameOf)
    if (const auto Heavier = NameOf.find({Key.first, Key.second + 1}); Heavier != NameOf.end())
      for (const char* Particles : {"(n,g)", "(d,p)"})
        Reactions.push_back(Name + Particles + Heavier->second);
  const std::string ManyNames = Work + "/many-names", ManyReactions = Work + "/many-reactions";
  {
    std::ofstream NameFile(ManyNames), ReactionFile(ManyReactions);
    for (std::size_t I = 0; I < ManyQueries; ++I) {
      NameFile << NameList[I % NameList.size()] << '\n';
      ReactionFile << Reactions[I % Reactions.size()] << '\n';
    }
  }
  const Variant Many[] = {
      {std::to_string(ManyQueries) + " names through -", {"--table", Table, "-"}, ManyNames},
      {std::to_string(ManyQueries) + " reactions through -",
       {"--table", Table, "--reaction", "-"},
       ManyReactions}};
  for (const Variant& V : Many)
    if (Run(Program, V.Arguments, V.Input, "/dev/null").Status != 0) {
      std::cerr << "lookup_bench: " << V.Name << " failed\n";
      return 1;
    }
  std::vector<double> ManyMilliseconds[2];
  for (int Repetition = 0; Repetition < Repetitions; ++Repetition)
    for (std::size_t I = 0; I < 2; ++I)
      ManyMilliseconds[I].push_back(
          Run(Program, Many[I].Arguments, Many[I].Input, "/dev/null").Milliseconds);
  std::filesystem::remove_all(Work);

  std::cout << "velkora-lookup on " << std::filesystem::path(Table).filename().string() << ": "
            << NameList.size() << " nuclides, median of " << Repetitions
            << " alternating runs of the whole process\n";
  std::printf("%-42s %9s %7s %9s\n", "run", "time ms", "ratio", "peak KiB");
  const double Base = Median(Milliseconds[0]);
  bool Over = false;
  for (std::size_t I = 0; I < Variants.size(); ++I) {
    const double Time = Median(Milliseconds[I]);
    std::printf("%-42s %9.1f %7.2f %9ld\n", Variants[I].Name.c_str(), Time, Time / Base, Peaks[I]);
    Over = Over || Time / Base > Limit;
  }
  if (Over)
    std::cout << "asking for every nuclide by name costs more than " << Limit << " times --all\n";

  const double NameTime = Median(ManyMilliseconds[0]), ReactionTime = Median(ManyMilliseconds[1]);
  std::printf("\n%-42s %9.1f %7.2f\n", Many[0].Name.c_str(), NameTime, 1.0);
  std::printf("%-42s %9.1f %7.2f\n", Many[1].Name.c_str(), ReactionTime, ReactionTime / NameTime);
  if (ReactionTime / NameTime > Limit) {
    std::cout << "reactions cost more than " << Limit << " times as many names\n";
    Over = true;
  }
  return Over ? 1 : 0;
}
