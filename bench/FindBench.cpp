// SPDX-License-Identifier: MIT
// The window's whole Find of the last nuclide over the shipped tables (the mass table, the two
// reaction-energy tables, then NUBASE as well), beside the floor: a bare std::getline scan of
// the same files, and the same Find asked for by name. Prints the ratios.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/SystemFileInput.h"
#include "window/Form1.h"

namespace {

namespace fs = std::filesystem;

// Controls and services that keep nothing: only the reading and decoding are measured.
class NoWindow final : public velkora::FormControls,
                       public velkora::SheetPanels,
                       public velkora::MessageBox,
                       public velkora::Clipboard,
                       public velkora::ProgramEnd {
 public:
  std::string Text(velkora::ControlId Box) const override {
    // The boxes always hold 118 and 295, so every press of Find asks for the same nuclide that
    // FindLastByName names.
    if (Box.Name == velkora::ControlName::txtZ) return "118";
    if (Box.Name == velkora::ControlName::txtA) return "295";
    return "";
  }
  void SetText(velkora::ControlId, std::string_view) override {}
  void SetVisible(velkora::ControlId, bool) override {}
  void SetTextColour(velkora::ControlId, velkora::Rgb) override {}
  void SetToolTip(velkora::ControlId, std::string_view) override {}
  void SetFocus(velkora::ControlId) override {}
  void SetInputMode(velkora::ControlId, int) override {}
  void ShowEnergies(const velkora::EnergyPanelView&) override {}
  void ShowNubase(const velkora::NubasePanelView&) override {}
  void SelectState(int) override {}
  void ShowNuclideNamed(std::string_view) override {}
  void ShowNameProblem(std::string_view) override {}
  void ShowNameInBox(std::string_view) override {}
  void ShowStateNote(std::string_view) override {}
  // Any message makes the benchmark skip with an error, so times are reported only for Finds that
  // showed none.
  void ShowMessage(std::string_view, std::string_view, velkora::MessageIcon) override {
    Messages = true;
  }
  void ClearClipboard() override {}
  void SetClipboardText(std::string_view) override {}
  void EndProgram() override {}
  bool Messages = false;
};

struct Tables {
  std::string Directory;
  // Full paths of the copied tables, in copy order, which ScanLines reads.
  std::vector<std::string> Files;
};

// A program directory holding the shipped files under their names beside the program.
Tables ShippedTables(bool WithNubase) {
  // mkdtemp writes into the string's buffer, which data() makes writable.
  std::string Template = (fs::temp_directory_path() / "velkora-bench-XXXXXX").string();
  Tables Made{::mkdtemp(Template.data()), {}};
  std::vector<std::pair<const char*, const char*>> Names = {
      {"mass.mas20.txt", "MassTable.dat"},
      {"rct1.mas20.txt", "ReactionTable1.dat"},
      {"rct2_1.mas20.txt", "ReactionTable2.dat"}};
  // NUBASE is appended only on request, so the set without it has three files.
  if (WithNubase) Names.emplace_back("nubase_4.mas20.txt", "NubaseTable.dat");
  for (const auto& [Published, Name] : Names) {
    // The published files are copied from VELKORA_DATA_DIR under the names the program reads.
    fs::copy_file(fs::path(VELKORA_DATA_DIR) / Published, fs::path(Made.Directory) / Name);
    Made.Files.push_back(Made.Directory + "/" + Name);
  }
  return Made;
}

// The static map keeps one directory per flag, made on first use and shared by every benchmark and
// by main's cleanup.
const Tables& TablesOf(bool WithNubase) {
  static std::map<bool, Tables> Made;
  auto Found = Made.find(WithNubase);
  if (Found == Made.end()) Found = Made.emplace(WithNubase, ShippedTables(WithNubase)).first;
  return Found->second;
}

void FindLast(benchmark::State& State) {
  // range(0) is the 0 or 1 registered with Arg. Nonzero means the set that includes NUBASE.
  const Tables& T = TablesOf(State.range(0) != 0);
  NoWindow Window;
  velkora::SystemFileInput Files(T.Directory);
  // One NoWindow serves all five interfaces. The Form is built outside the timed loop.
  velkora::Form1 Form({Window, Window, Window, Window, Window, Files});
  for (auto _ : State) Form.FindButtonPressed();
  if (Window.Messages) State.SkipWithError("the Find showed a message");
}

void ScanLines(benchmark::State& State) {
  const Tables& T = TablesOf(State.range(0) != 0);
  for (auto _ : State) {
    std::size_t Lines = 0;
    for (const std::string& Path : T.Files) {
      std::ifstream In(Path, std::ios::binary);
      std::string Line;
      while (std::getline(In, Line)) ++Lines;
    }
    // Keeps the count alive, so the reading loop is not optimised away.
    benchmark::DoNotOptimize(Lines);
  }
}

// The same Find asked for by name, as the name box asks it.
void FindLastByName(benchmark::State& State) {
  // Always with NUBASE, to match FindLast/nubase:1 in main's ratio.
  const Tables& T = TablesOf(true);
  NoWindow Window;
  velkora::SystemFileInput Files(T.Directory);
  velkora::Form1 Form({Window, Window, Window, Window, Window, Files});
  for (auto _ : State) Form.NameEntered("Og-295");
  if (Window.Messages) State.SkipWithError("the Find showed a message");
}

// ArgName makes the run names "FindLast/nubase:0" and "FindLast/nubase:1", the keys main looks up.
BENCHMARK(FindLast)->ArgName("nubase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FindLastByName)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanLines)->ArgName("nubase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Seconds;
  // Only per-iteration runs are kept, not aggregates. Each keeps its adjusted real time, which is
  // in milliseconds here. The runs are still passed on to the console output.
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs)
      if (R.run_type == Run::RT_Iteration) Seconds[R.benchmark_name()] = R.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(Runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  KeepingReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  std::printf("\nFind of Og-295 / bare getline scan of the same files (target at most 0.70):\n");
  for (const char* Arg : {"0", "1"}) {
    // operator[] yields 0 for a name that did not run, and the Floor check then skips that line.
    // Both values are in the same unit, so the ratio has none.
    const double Find = Reporter.Seconds["FindLast/nubase:" + std::string(Arg)];
    const double Floor = Reporter.Seconds["ScanLines/nubase:" + std::string(Arg)];
    if (Floor > 0)
      std::printf("  %s: %.2f\n",
                  Arg[0] == '0' ? "mass and reaction tables (3 files)"
                                : "mass, reaction and NUBASE tables (4 files)",
                  Find / Floor);
  }
  const double Boxes = Reporter.Seconds["FindLast/nubase:1"];
  if (Boxes > 0)
    std::printf(
        "Find of Og-295 by name / by its Z and A in the boxes (target at most 1.02): %.2f\n",
        Reporter.Seconds["FindLastByName"] / Boxes);
  for (const bool WithNubase : {false, true}) fs::remove_all(TablesOf(WithNubase).Directory);
  return 0;
}
