// SPDX-License-Identifier: MIT
// FindNuclide for the last record of generated tables in the published layout and of the
// shipped 2020 file, beside the floor: a bare std::getline scan of the same file. Prints the
// ratios and the peak heap of one search.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>

#include "PublishedTable.h"
#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "platform/SystemFileInput.h"

namespace {

// Heap in use and its peak, counted by the replaced global operator new below.
std::size_t HeapInUse = 0;
// HeapPeak is the highest HeapInUse reached since it was last set; PeakHeapOfOneSearch resets it
// to the current use just before one search, so the difference after is that search's peak growth.
std::size_t HeapPeak = 0;

}  // namespace

// Each block is counted by malloc_usable_size, which can exceed Size, so the totals are what
// malloc actually handed out; a zero-byte request asks malloc for one byte so a distinct non-null
// block comes back.
void* operator new(std::size_t Size) {
  void* Block = std::malloc(Size == 0 ? 1 : Size);
  if (Block == nullptr) throw std::bad_alloc();
  HeapInUse += malloc_usable_size(Block);
  HeapPeak = std::max(HeapPeak, HeapInUse);
  return Block;
}
// Subtracts the same usable size that operator new added for this block, so HeapInUse returns to
// its earlier level once everything a search allocated is freed.
void operator delete(void* Block) noexcept {
  if (Block == nullptr) return;
  HeapInUse -= malloc_usable_size(Block);
  std::free(Block);
}
// Sized delete forwards to the unsized form so both paths keep the count balanced.
void operator delete(void* Block, std::size_t) noexcept {
  operator delete(Block);
}

namespace {

// A directory holding one MassTable.dat and the key of that file's last record, which FindLast
// searches for.
struct Table {
  std::string Directory;
  velkora::NuclideKey Last;
};

std::string MakeDirectory() {
  std::string Template = (std::filesystem::temp_directory_path() / "velkora-bench-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, creates the directory and returns the same buffer, so
  // the returned string is the new directory's path.
  return ::mkdtemp(Template.data());
}

Table MakeTable(int Records) {
  Table Made{MakeDirectory(), {}};
  // Out is flushed and closed when MakeTable returns, so the file is complete before any benchmark
  // reads it.
  std::ofstream Out(Made.Directory + "/MassTable.dat", std::ios::binary);
  const velkora::bench::LastRecord Last = velkora::bench::WritePublishedTable(Out, Records);
  // A is at most 30000, so both values fit in int16; for 1000000 records, the final 33 records
  // share A = 30000, giving a last key of Z 32, A 30000, while for 3500 records the last A is
  // 29992 with Z 0.
  Made.Last = {static_cast<std::int16_t>(Last.Z), static_cast<std::int16_t>(Last.A)};
  return Made;
}

const Table& TableOf(int Records) {
  // Each record count is generated once and kept for the whole run; map nodes never move, so the
  // returned references stay valid.
  static std::map<int, Table> Tables;
  auto Found = Tables.find(Records);
  if (Found == Tables.end()) Found = Tables.emplace(Records, MakeTable(Records)).first;
  return Found->second;
}

// The published 2020 evaluation as it ships, under the table's name; its last record is Og-295.
const Table& Published2020() {
  static const Table Copy = [] {
    Table Made{MakeDirectory(), {118, 295}};
    std::filesystem::copy_file(VELKORA_PUBLISHED_2020, Made.Directory + "/MassTable.dat");
    return Made;
  }();
  return Copy;
}

void FindLast(benchmark::State& State, const Table& T) {
  // The file input is built outside the timed loop, so only FindNuclide itself is timed.
  velkora::SystemFileInput Files(T.Directory);
  for (auto _ : State) {
    const auto Outcome = velkora::FindNuclide(T.Last, Files);
    // A failed run is dropped by KeepingReporter, so main prints no ratio for it.
    if (!Outcome.Found) State.SkipWithError("last record not found");
    benchmark::DoNotOptimize(Outcome.Line.data());
  }
}

// The baseline that main divides the search time by: reopen the same file each iteration and count
// its lines.
void ScanLines(benchmark::State& State, const Table& T) {
  const std::string Path = T.Directory + "/MassTable.dat";
  for (auto _ : State) {
    std::ifstream In(Path, std::ios::binary);
    std::string Line;
    std::size_t Lines = 0;
    while (std::getline(In, Line)) ++Lines;
    benchmark::DoNotOptimize(Lines);
  }
}

void BM_FindNuclide(benchmark::State& State) {
  FindLast(State, TableOf(static_cast<int>(State.range(0))));
}
void BM_GetlineScan(benchmark::State& State) {
  ScanLines(State, TableOf(static_cast<int>(State.range(0))));
}
void BM_FindNuclide2020(benchmark::State& State) {
  FindLast(State, Published2020());
}
void BM_GetlineScan2020(benchmark::State& State) {
  ScanLines(State, Published2020());
}

// The Args give the run names "BM_FindNuclide/3500" and "BM_FindNuclide/1000000" that main looks
// up.
BENCHMARK(BM_FindNuclide)->Arg(3500)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineScan)->Arg(3500)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNuclide2020)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineScan2020)->Unit(benchmark::kMillisecond);

// Google Benchmark 1.8 replaced a run's error flag by its skip state.
template <typename Run>
bool Failed(const Run& R) {
  // Reads error_occurred when this library's Run type has it, and otherwise its skipped state.
  if constexpr (requires { R.error_occurred; })
    return R.error_occurred;
  else
    return static_cast<bool>(R.skipped);
}

class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Seconds;
  // Stores the adjusted real time, in the run's own unit (milliseconds here), of each plain
  // iteration run that did not fail; aggregate rows are left out, and only ratios are printed, so
  // the unit cancels.
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (R.run_type == Run::RT_Iteration && !Failed(R))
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
    // operator[] yields 0 for a run that was filtered out or failed, so its ratio line is skipped.
    const double Search = Reporter.Seconds["BM_FindNuclide/" + std::string(Size)];
    const double Floor = Reporter.Seconds["BM_GetlineScan/" + std::string(Size)];
    if (Floor > 0) std::printf("  %8s records: %.2f\n", Size, Search / Floor);
  }
  const double Floor2020 = Reporter.Seconds["BM_GetlineScan2020"];
  if (Floor2020 > 0)
    std::printf("  published 2020 file (3558 records): %.2f\n",
                Reporter.Seconds["BM_FindNuclide2020"] / Floor2020);
  const std::size_t Small = PeakHeapOfOneSearch(3500);
  const std::size_t Large = PeakHeapOfOneSearch(1000000);
  std::printf("\npeak heap of one search: %zu bytes (3500 records), %zu bytes (1000000 records)\n",
              Small, Large);
  // The subtraction is signed, so a smaller peak for the large table prints as a negative number
  // instead of wrapping around.
  std::printf("growth: %lld bytes (target under 1 MB)\n",
              static_cast<long long>(Large) - static_cast<long long>(Small));
  for (const int Records : {3500, 1000000}) std::filesystem::remove_all(TableOf(Records).Directory);
  std::filesystem::remove_all(Published2020().Directory);
  return 0;
}
