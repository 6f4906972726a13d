// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartData.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"

namespace velkora::testing_support {

inline const std::filesystem::path ChartFixtures = VELKORA_CHART_FIXTURES "/tables";

// Reads the whole file as bytes so that line endings reach the caller unchanged; Replace relies on
// this to count lines exactly.
inline std::string FileText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// A program directory holding the fixture's four tables, which a test may leave out or change.
class ChartTables {
 public:
  // Copies every fixture table into a fresh temporary directory, so a test that removes or edits a
  // table changes only its own copy and never the shared fixtures.
  ChartTables() {
    for (const auto& Table : std::filesystem::directory_iterator(ChartFixtures))
      std::filesystem::copy_file(Table.path(), Dir() / Table.path().filename());
  }

  std::filesystem::path Dir() const { return Directory_.Path(); }

  void Remove(std::string_view Table) { std::filesystem::remove(Dir() / Table); }

  // Replaces From, which must be in the table, by To; returns the 1-based number of its line.
  std::size_t Replace(std::string_view Table, std::string_view From, std::string_view To) {
    // Only the first occurrence of From is replaced. The returned line is one more than the
    // newlines before it: a match on the third line has two newlines before it and gives 3.
    std::string Text = FileText(Dir() / Table);
    const std::size_t At = Text.find(From);
    if (At == std::string::npos) {
      ADD_FAILURE() << From << " is not in " << Table;
      // A failure returns 0, a value no 1-based line can have.
      return 0;
    }
    Text.replace(At, From.size(), To);
    // The temporary stream truncates the file and closes at the end of this statement, so the next
    // Read sees the new text.
    std::ofstream(Dir() / Table, std::ios::binary | std::ios::trunc) << Text;
    return static_cast<std::size_t>(std::count(Text.begin(), Text.begin() + At, '\n')) + 1;
  }

  ChartData Read() const {
    SystemFileInput Files(Dir().string());
    return ReadChartData(Files);
  }

 private:
  TemporaryDirectory Directory_;
};

// A linear search that returns the first match. A missing nuclide is reported as a test failure
// but still returns null, so callers must check before they dereference.
inline const ChartNuclide* Nuclide(const ChartData& Data, int Z, int A) {
  for (const ChartNuclide& Each : Data.Nuclides)
    if (Each.Key.Z == Z && Each.Key.A == A) return &Each;
  ADD_FAILURE() << "no nuclide Z = " << Z << ", A = " << A;
  return nullptr;
}

}  // namespace velkora::testing_support
