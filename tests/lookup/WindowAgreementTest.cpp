// SPDX-License-Identifier: MIT
// The command shows, for every nuclide, exactly what the window's Find shows, uncertainties
// (the window's tooltips) included.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "lookup/ProgramRun.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"
#include "window/Form1.h"
#include "window/Recorder.h"

namespace velkora {
namespace {

using testing_support::Finished;
using testing_support::ProgramIn;
using testing_support::Recorder;
using testing_support::RunProgram;
using testing_support::Split;
using testing_support::TemporaryDirectory;

struct Shown {
  std::string Symbol;
  std::array<std::string, QuantitySlotCount> Texts;
  std::array<bool, QuantitySlotCount> Red{};
  std::array<std::string, QuantitySlotCount> ToolTips{};  // the uncertainties
  bool Note = false;  // the window's estimate note; the command's closing line
  friend bool operator==(const Shown&, const Shown&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const Shown& S) {
    Out << S.Symbol;
    for (int Slot = 0; Slot < QuantitySlotCount; ++Slot)
      Out << ' ' << S.Texts[Slot] << (S.Red[Slot] ? "(red)" : "") << " [" << S.ToolTips[Slot]
          << ']';
    return Out << (S.Note ? " note" : "");
  }
};

// Loads the window on the tables in Directory and finds Z and A in it; Window keeps what it
// was shown.
void FindIn(Recorder& Window, const std::string& Directory, int Z, int A) {
  SystemFileInput Files(Directory);
  Form1 Form({Window, Window, Window, Window, Window, Files});
  Form.WindowLoading();
  Window.Texts[{ControlName::txtZ, 0}] = std::to_string(Z);
  Window.Texts[{ControlName::txtA, 0}] = std::to_string(A);
  Form.FindButtonPressed();
}

// What the window shows after a Find of Z and A on the table in Directory, and its messages.
Shown FindInWindow(const std::string& Directory, int Z, int A, std::vector<std::string>& Messages) {
  Recorder Window;
  FindIn(Window, Directory, Z, A);
  Messages.clear();
  for (const std::string& Entry : Window.Log)
    if (Entry.find(": ") != std::string::npos) Messages.push_back(Entry);
  Shown Result{Window.Texts[{ControlName::Label8, 0}], {}, {}};
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    Result.Texts[Slot] = Window.Texts[{ControlName::txtValue, Slot}];
    Result.Red[Slot] = Window.Colours[{ControlName::txtValue, Slot}] == Red;
    Result.ToolTips[Slot] = Window.ToolTips[{ControlName::txtValue, Slot}];
  }
  Result.Note = Window.Visible[{ControlName::Label7, 0}];
  return Result;
}

Shown FindInWindow(const std::string& Directory, int Z, int A) {
  std::vector<std::string> Messages;
  const Shown Result = FindInWindow(Directory, Z, A, Messages);
  EXPECT_EQ(Messages, std::vector<std::string>{}) << Z << ',' << A;
  return Result;
}

// What the command's CSV row says, with "Not Calculable" where a value is empty; the note is
// the text format's closing line.
Shown FromCommand(const std::string& CsvRow, const std::string& Text) {
  const std::vector<std::string> Fields = Split(CsvRow, ",");
  Shown Result{Fields.at(4), {}, {}};
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    const std::string& Value = Fields.at(5 + 3 * static_cast<std::size_t>(Slot));
    Result.Texts[Slot] = Value.empty() ? "Not Calculable" : Value;
    Result.Red[Slot] = Fields.at(7 + 3 * static_cast<std::size_t>(Slot)) == "1";
    const std::string& Uncertainty = Fields.at(6 + 3 * static_cast<std::size_t>(Slot));
    if (!Uncertainty.empty())
      Result.ToolTips[Slot] = "± " + Uncertainty + (Slot == AtomicMass ? " u" : " MeV");
  }
  Result.Note = Text.ends_with("# estimated (not experimental) value\n");
  return Result;
}

constexpr std::string_view Labels[QuantitySlotCount] = {"Mass excess", "Binding energy per nucleon",
                                                        "Binding energy", "Beta-decay energy",
                                                        "Atomic mass"};

TEST(WindowAgreementTest, CommandShowsTheWindowsTextsForTheSameNuclides) {
  TemporaryDirectory Directory;
  const std::string Table = Directory.Path() + "/MassTable.dat";
  std::filesystem::copy_file(VELKORA_SHIPPED_TABLE, Table);
  // The window's energy panel reads the reaction tables beside it: the command the same ones.
  const std::string Rct1 = Directory.Path() + "/ReactionTable1.dat",
                    Rct2 = Directory.Path() + "/ReactionTable2.dat";
  std::filesystem::copy_file(VELKORA_SHIPPED_RCT1, Rct1);
  std::filesystem::copy_file(VELKORA_SHIPPED_RCT2, Rct2);

  // Experimental, estimated, not calculable, zero, whole, the lightest and the heaviest.
  const std::pair<int, int> Nuclides[] = {{0, 1},    {1, 1},     {1, 3},    {2, 3},   {3, 3},
                                          {2, 4},    {6, 12},    {7, 14},   {26, 56}, {82, 208},
                                          {92, 238}, {118, 294}, {118, 295}};
  std::vector<std::string> Queries{"--table", Table, "--rct1",   Rct1,
                                   "--rct2",  Rct2,  "--format", "csv"};
  for (const auto& [Z, A] : Nuclides)
    Queries.push_back(std::to_string(Z) + "," + std::to_string(A));
  const Finished Csv = RunProgram({VELKORA_LOOKUP, Queries, "", {}});
  ASSERT_EQ(Csv.Status, 0) << Csv.Err;
  const std::vector<std::string> Rows = Split(Csv.Out, "\r\n");
  ASSERT_EQ(Rows.size(), std::size(Nuclides) + 2);  // the header, and nothing after the last end

  int Estimates = 0, NotCalculable = 0;
  for (std::size_t I = 0; I < std::size(Nuclides); ++I) {
    const auto [Z, A] = Nuclides[I];
    const std::string Query = std::to_string(Z) + "," + std::to_string(A);
    const Finished Text = RunProgram({VELKORA_LOOKUP,
                                      {"--table", Table, "--rct1", Rct1, "--rct2", Rct2, Query},
                                      "",
                                      {{"NO_COLOR", "1"}}});
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    const Shown Window = FindInWindow(Directory.Path(), Z, A);
    std::string Row = Rows[I + 1];
    ASSERT_TRUE(Row.starts_with('"' + Query + "\",")) << Row;
    Row = "q" + Row.substr(Query.size() + 2);
    EXPECT_EQ(FromCommand(Row, Text.Out), Window) << Query;

    // The text format shows the same texts, "#" after each estimate: the value stands after
    // the label, up to two blanks or the end of the row.
    const std::vector<std::string> Lines = Split(Text.Out, "\n");
    ASSERT_GE(Lines.size(), 6u) << Text.Out;
    for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
      const std::string& Line = Lines[1 + static_cast<std::size_t>(Slot)];
      ASSERT_TRUE(Line.starts_with("  " + std::string(Labels[Slot]) + " ")) << Line;
      const std::size_t Start = Line.find_first_not_of(' ', 2 + Labels[Slot].size());
      const std::string Value = Line.substr(Start, Line.find("  ", Start) - Start);
      EXPECT_EQ(Value, Window.Texts[Slot] + (Window.Red[Slot] ? "#" : "")) << Query;
      Estimates += Window.Red[Slot];
      NotCalculable += Window.Texts[Slot] == "Not Calculable";
    }
  }
  EXPECT_GT(Estimates, 0);
  EXPECT_GT(NotCalculable, 0);
}

const std::string Fixtures = VELKORA_LOOKUP_FIXTURES;
const std::string NotFoundMessage = "** Not Found **: Such nucleus is NOT Found !! (!)";

// The command's CSV row for Z and A on Table, its query field replaced by "q"; empty when the
// command does not find it.
std::string CommandRow(const std::string& Table, int Z, int A) {
  const std::string Query = std::to_string(Z) + "," + std::to_string(A);
  const Finished Run =
      RunProgram({VELKORA_LOOKUP, {"--table", Table, "--format", "csv", Query}, "", {}});
  const std::vector<std::string> Rows = Split(Run.Out, "\r\n");
  if (Run.Status != 0 || Rows.size() != 3) return "";
  return "q" + Rows[1].substr(Query.size() + 2);
}

// A program directory with Table as its mass table and the shipped reaction tables, which the
// command reads beside itself, so that the window's note speaks of the same values.
void PlaceBesideReactionTables(const std::string& Table, const TemporaryDirectory& Directory) {
  std::filesystem::copy_file(Table, Directory.Path() + "/MassTable.dat");
  std::filesystem::copy_file(VELKORA_SHIPPED_RCT1, Directory.Path() + "/ReactionTable1.dat");
  std::filesystem::copy_file(VELKORA_SHIPPED_RCT2, Directory.Path() + "/ReactionTable2.dat");
}

// How a Find of the key ends, in the window and in the command alike; AfterTheBreak: the window's
// search stops before the record, which stands after one out of order, and says it is not found;
// the command, which reads the whole table, says the table is out of order.
enum class Ending { Found, NotFound, OutOfOrder, AfterTheBreak };

struct WindowCase {
  int Z, A;
  Ending End;
};

TEST(WindowAgreementTest, OnATableOutOfOrderBothAnswerWhatTheSearchDecidesBeforeTheRecord) {
  const std::string Table = Fixtures + "/unsorted/MassTable.dat";
  TemporaryDirectory Program;
  PlaceBesideReactionTables(Table, Program);
  const std::string& Directory = Program.Path();
  const std::string Cut = "line 16: A = 7 after A = 56: records out of order";

  // The window's search stops at the first larger A, so Li-7 and O-16 are not found there: Fe-56
  // stands before them. A search that gets past Fe-56 reaches Li-7, out of order, and cannot
  // decide.
  const WindowCase Cases[] = {
      {0, 1, Ending::Found},     {1, 1, Ending::Found},         {2, 4, Ending::Found},
      {26, 56, Ending::Found},   {3, 7, Ending::AfterTheBreak}, {8, 16, Ending::AfterTheBreak},
      {5, 10, Ending::NotFound}, {26, 57, Ending::OutOfOrder},  {82, 208, Ending::OutOfOrder}};
  for (const WindowCase& Case : Cases) {
    std::vector<std::string> Messages;
    const Shown Window = FindInWindow(Directory, Case.Z, Case.A, Messages);
    const std::string Key = std::to_string(Case.Z) + "," + std::to_string(Case.A);
    const Finished Text =
        RunProgram({VELKORA_LOOKUP, {"--table", Table, Key}, "", {{"NO_COLOR", "1"}}});
    switch (Case.End) {
      case Ending::Found: {
        EXPECT_EQ(Messages, std::vector<std::string>{}) << Key;
        EXPECT_EQ(Text.Status, 0) << Key;
        const std::string Row = CommandRow(Table, Case.Z, Case.A);
        ASSERT_NE(Row, "") << Key;
        EXPECT_EQ(FromCommand(Row, Text.Out), Window) << Key;
        break;
      }
      case Ending::NotFound:
        EXPECT_EQ(Messages, std::vector<std::string>{NotFoundMessage}) << Key;
        EXPECT_EQ(Window.Symbol, "") << Key;
        EXPECT_EQ(Text.Status, 1) << Key;
        break;
      case Ending::AfterTheBreak:
        EXPECT_EQ(Messages, std::vector<std::string>{NotFoundMessage}) << Key;
        EXPECT_EQ(Window.Symbol, "") << Key;
        EXPECT_EQ(Text.Status, 2) << Key;
        EXPECT_EQ(Text.Err, "velkora-lookup: " + Table + ": " + Cut + "\n") << Key;
        EXPECT_EQ(Text.Out, "") << Key;
        break;
      case Ending::OutOfOrder:
        EXPECT_EQ(Messages, std::vector<std::string>{"** Error **: MassTable.dat: " + Cut + " (!)"})
            << Key;
        EXPECT_EQ(Window.Symbol, "") << Key;
        EXPECT_EQ(Text.Status, 2) << Key;
        EXPECT_EQ(Text.Err, "velkora-lookup: " + Table + ": " + Cut + "\n") << Key;
        EXPECT_EQ(Text.Out, "") << Key;
        break;
    }
  }
}

// A program directory holding Masses as the mass table and the shipped tables of the panels, or
// Nubase in place of NUBASE's.
void PlaceWithPanels(const std::string& Masses, const TemporaryDirectory& Directory,
                     const std::string& Nubase = VELKORA_SHIPPED_NUBASE) {
  PlaceBesideReactionTables(Masses, Directory);
  std::filesystem::copy_file(Nubase, Directory.Path() + "/NubaseTable.dat");
}

// The tables whose headings the window draws red after loading, and those the command warns of,
// in the window's order: ReactionTable1.dat, ReactionTable2.dat, NubaseTable.dat.
struct MixedEditions {
  bool Energies = false, Nubase = false;
  friend bool operator==(const MixedEditions&, const MixedEditions&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const MixedEditions& M) {
    return Out << "energies " << M.Energies << ", nubase " << M.Nubase;
  }
};

MixedEditions InWindow(const std::string& Directory) {
  Recorder Window;
  SystemFileInput Files(Directory);
  Form1 Form({Window, Window, Window, Window, Window, Files});
  Form.WindowLoading();
  return {Window.Energies->Heading.Colour == Red, Window.Nubase->Heading.Colour == Red};
}

MixedEditions InCommand(const std::string& Directory) {
  const Finished Run = RunProgram({ProgramIn(VELKORA_LOOKUP, Directory), {"56Fe"}, "", {}});
  const auto Warned = [&Run](const std::string& Table) {
    return Run.Err.find(", " + Table + " is ") != std::string::npos;
  };
  return {Warned("ReactionTable1.dat") || Warned("ReactionTable2.dat"), Warned("NubaseTable.dat")};
}

struct EditionsCase {
  std::string Name;
  std::string Masses, Nubase;
  MixedEditions Expected;
};

class EditionsAgreementTest : public testing::TestWithParam<EditionsCase> {};

// Whichever line of a file names its edition, and whatever the edition, the window and the
// command warn of the same tables.
TEST_P(EditionsAgreementTest, WindowAndCommandWarnOfTheSameTables) {
  TemporaryDirectory Program;
  PlaceWithPanels(GetParam().Masses, Program, GetParam().Nubase);
  EXPECT_EQ(InWindow(Program.Path()), GetParam().Expected);
  EXPECT_EQ(InCommand(Program.Path()), GetParam().Expected);
}

const std::string Editions = VELKORA_EDITIONS_DIR;

INSTANTIATE_TEST_SUITE_P(
    Cases, EditionsAgreementTest,
    testing::Values(
        EditionsCase{"Shipped", VELKORA_SHIPPED_TABLE, VELKORA_SHIPPED_NUBASE, {false, false}},
        // The demonstration table names AME2016 in a comment line.
        EditionsCase{
            "DemonstrationTable", VELKORA_DEMO_TABLE, VELKORA_SHIPPED_NUBASE, {true, true}},
        // Neither names its evaluation: one by its date, the other by its latest year.
        EditionsCase{"Of1983", Editions + "/mass.mas83", VELKORA_SHIPPED_NUBASE, {true, true}},
        EditionsCase{
            "NubaseOf2016", VELKORA_SHIPPED_TABLE, Editions + "/nubase2016.txt", {false, true}}),
    [](const auto& Info) { return Info.param.Name; });

TEST(WindowAgreementTest, ADamagedNubaseRecordIsNamedForItsNuclideAlone) {
  TemporaryDirectory Tables;
  PlaceWithPanels(VELKORA_SHIPPED_TABLE, Tables, Fixtures + "/nubase/damaged.dat");
  const std::string& Directory = Tables.Path();
  const std::string Program = ProgramIn(VELKORA_LOOKUP, Directory);
  const std::string Damage =
      "line 4: The record of Z = 26, A = 56 is damaged: mass excess \"-6O607.16\"";
  // Both show the masses and name the damage for Fe-56, and say nothing of it for Tc-99.
  for (const auto& [Z, A, Damaged] : {std::tuple{26, 56, true}, std::tuple{43, 99, false}}) {
    Recorder Window;
    FindIn(Window, Directory, Z, A);
    const std::string Status = Window.Nubase->Status.Text;
    const std::string Key = std::to_string(Z) + "," + std::to_string(A);
    const Finished Run = RunProgram({Program, {Key}, "", {}});
    EXPECT_NE((Window.Texts[{ControlName::txtValue, 0}]), "") << Key;
    EXPECT_EQ(Status == "NubaseTable.dat: " + Damage, Damaged) << Status;
    EXPECT_EQ(Run.Err == "velkora-lookup: " + Directory + "/NubaseTable.dat: " + Damage + "\n",
              Damaged)
        << Run.Err;
    EXPECT_EQ(Run.Status, Damaged ? 2 : 0) << Key;
    EXPECT_NE(Run.Out.find("Mass excess"), std::string::npos) << Key;
  }
}

TEST(WindowAgreementTest, AKeyWrittenWithAFractionIsFoundByNeither) {
  const std::string Table = Fixtures + "/fractional-key/MassTable.dat";
  TemporaryDirectory Program;
  PlaceBesideReactionTables(Table, Program);
  const std::string& Directory = Program.Path();
  // Fe-56 has Z "26.0", Ni-58 has A "58.0": neither finds them, and both go on past them. The
  // command, which reads every line, says that the line has a record's values but no key that
  // reads.
  const struct {
    int Z, A;
    std::string Damage;
  } Fractional[] = {
      {26, 56, R"(line 14: the record's Z, A or symbol cannot be read: "26.0   56 Fe")"},
      {28, 58, R"(line 16: the record's Z, A or symbol cannot be read: "28 58.0 Ni")"}};
  for (const auto& [Z, A, Damage] : Fractional) {
    const std::string Key = std::to_string(Z) + "," + std::to_string(A);
    const Finished Run = RunProgram({VELKORA_LOOKUP, {"--table", Table, Key}, "", {}});
    EXPECT_EQ(Run.Status, 2) << Key;
    EXPECT_EQ(Run.Err, "velkora-lookup: " + Table + ": " + Damage + "\n");
    std::vector<std::string> Messages;
    const Shown Window = FindInWindow(Directory, Z, A, Messages);
    EXPECT_EQ(Messages, std::vector<std::string>{NotFoundMessage}) << Key;
    EXPECT_EQ(Window.Symbol, "") << Key;
  }
  for (const auto& [Z, A] : {std::pair{26, 57}, std::pair{28, 60}}) {
    const std::string Key = std::to_string(Z) + "," + std::to_string(A);
    const Finished Text =
        RunProgram({VELKORA_LOOKUP, {"--table", Table, Key}, "", {{"NO_COLOR", "1"}}});
    const std::string Row = CommandRow(Table, Z, A);
    ASSERT_NE(Row, "") << Key;
    EXPECT_EQ(FromCommand(Row, Text.Out), FindInWindow(Directory, Z, A)) << Key;
  }
}

}  // namespace
}  // namespace velkora
