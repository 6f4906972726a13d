// FindNuclide for the last record of generated tables in the published layout, beside the
// floor: a bare std::getline scan of the same file. Prints the ratios and the peak heap of
// one search.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>

#include "masstable/MassTable.h"
#include "platform/SystemFileInput.h"

namespace {

// Heap in use and its peak, counted by the replaced global operator new below.
std::size_t HeapInUse = 0;
std::size_t HeapPeak = 0;

}  // namespace

void* operator new(std::size_t Size) {
  void* Block = std::malloc(Size == 0 ? 1 : Size);
  if (Block == nullptr) throw std::bad_alloc();
  HeapInUse += malloc_usable_size(Block);
  HeapPeak = std::max(HeapPeak, HeapInUse);
  return Block;
}
void operator delete(void* Block) noexcept {
  if (Block == nullptr) return;
  HeapInUse -= malloc_usable_size(Block);
  std::free(Block);
}
void operator delete(void* Block, std::size_t) noexcept {
  operator delete(Block);
}

namespace {

struct Table {
  std::string Directory;
  velkora::NuclideKey Last;
};

// A record line of the published mass file, 123 characters.
std::string PublishedLine(int Z, int A) {
  char Line[160];
  const int N = A - Z;
  const int NMinusZ = std::clamp(N - Z, -99, 999);  // not read; kept to its three columns
  std::snprintf(Line, sizeof Line, "0%3d%5d%5d%5d %-3s%-4s %13s%11s%11s%9s %2s%11s%9s %3d %12s%11s",
                NMinusZ, N, Z, A, "Xx", "-nn", "-60607.082", "0.456", "8790.354", "0.008", "B-",
                "-4566.680", "0.456", A % 1000, "934935.617", "0.490");
  return Line;
}

Table MakeTable(int Records) {
  std::string Template = (std::filesystem::temp_directory_path() / "velkora-bench-XXXXXX").string();
  Table Made{::mkdtemp(Template.data()), {}};
  std::ofstream Out(Made.Directory + "/MassTable.dat", std::ios::binary);
  for (int Line = 0; Line < 39; ++Line)
    Out << "* header line of the published file, as long as its records are long............\n";
  int PreviousA = -1, Z = 0;
  for (int Record = 0; Record < Records; ++Record) {
    const int A = 1 + static_cast<int>(static_cast<long long>(Record) * 30000 / Records);
    Z = A == PreviousA ? Z + 1 : 0;
    PreviousA = A;
    Out << PublishedLine(Z, A) << '\n';
    Made.Last = {static_cast<std::int16_t>(Z), static_cast<std::int16_t>(A)};
  }
  return Made;
}

const Table& TableOf(int Records) {
  static std::map<int, Table> Tables;
  auto Found = Tables.find(Records);
  if (Found == Tables.end()) Found = Tables.emplace(Records, MakeTable(Records)).first;
  return Found->second;
}

void BM_FindNuclide(benchmark::State& State) {
  const Table& T = TableOf(static_cast<int>(State.range(0)));
  velkora::SystemFileInput Files(T.Directory);
  for (auto _ : State) {
    const auto Outcome = velkora::FindNuclide(T.Last, Files);
    if (Outcome.Kind != velkora::SearchKind::Found) State.SkipWithError("last record not found");
    benchmark::DoNotOptimize(Outcome.Line.data());
  }
}

void BM_GetlineScan(benchmark::State& State) {
  const Table& T = TableOf(static_cast<int>(State.range(0)));
  const std::string Path = T.Directory + "/MassTable.dat";
  for (auto _ : State) {
    std::ifstream In(Path, std::ios::binary);
    std::string Line;
    std::size_t Lines = 0;
    while (std::getline(In, Line)) ++Lines;
    benchmark::DoNotOptimize(Lines);
  }
}

BENCHMARK(BM_FindNuclide)->Arg(3500)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineScan)->Arg(3500)->Arg(1000000)->Unit(benchmark::kMillisecond);

class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Seconds;
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (R.run_type == Run::RT_Iteration && !R.error_occurred)
        Seconds[R.benchmark_name()] = R.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(Runs);
  }
};

std::size_t PeakHeapOfOneSearch(int Records) {
  const Table& T = TableOf(Records);
  velkora::SystemFileInput Files(T.Directory);
  const std::size_t Before = HeapInUse;
  HeapPeak = HeapInUse;
  const auto Outcome = velkora::FindNuclide(T.Last, Files);
  benchmark::DoNotOptimize(Outcome.Line.data());
  return HeapPeak - Before;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  KeepingReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  std::printf("\nsearch / bare getline scan of the same file (target at most 1.00):\n");
  for (const char* Size : {"3500", "1000000"}) {
    const double Search = Reporter.Seconds["BM_FindNuclide/" + std::string(Size)];
    const double Floor = Reporter.Seconds["BM_GetlineScan/" + std::string(Size)];
    if (Floor > 0) std::printf("  %8s records: %.2f\n", Size, Search / Floor);
  }
  const std::size_t Small = PeakHeapOfOneSearch(3500);
  const std::size_t Large = PeakHeapOfOneSearch(1000000);
  std::printf("\npeak heap of one search: %zu bytes (3500 records), %zu bytes (1000000 records)\n",
              Small, Large);
  std::printf("growth: %lld bytes (target under 1 MB)\n",
              static_cast<long long>(Large) - static_cast<long long>(Small));
  for (const int Records : {3500, 1000000}) std::filesystem::remove_all(TableOf(Records).Directory);
  return 0;
}
