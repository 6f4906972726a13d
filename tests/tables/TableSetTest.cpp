// SPDX-License-Identifier: MIT
// One set of tables: what each front end reads of a nuclide, and when the window's set is read
// again.
#include "tables/TableSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "masstable/TestDoubles.h"
#include "tables/TableSetCache.h"

namespace velkora {
namespace {

using testing_support::ScriptedFiles;
using Lines = std::vector<std::string>;

// Keys are {Z, A}, as the expected messages read "Z = 26, A = 56" for Iron. Iron57 comes after
// Iron in the mass table's A order, so it shows whether damage to one record reaches its
// neighbour.
constexpr NuclideKey Hydrogen{1, 1}, Iron{26, 56}, Iron57{26, 57}, Technetium{43, 99};

// Reads a published file from the data folder one line at a time; std::getline drops each '\n'. A
// file that cannot be opened gives an empty list, and the tests then fail on their counts rather
// than here.
Lines FileLines(const std::string& Published) {
  std::ifstream In(std::string(VELKORA_DATA_DIR) + "/" + Published);
  Lines Read;
  for (std::string Line; std::getline(In, Line);) Read.push_back(Line);
  return Read;
}

// The shipped 2020 tables, read once for every test.
const std::map<std::string, Lines>& Shipped() {
  // A function-local static is built on the first call only, so each of the four data files is
  // read from disk once for the whole test program. The keys are the paths that the scripted input
  // serves the tables under.
  static const std::map<std::string, Lines> Files = {
      {"/programs/MassTable.dat", FileLines("mass.mas20.txt")},
      {"/programs/ReactionTable1.dat", FileLines("rct1.mas20.txt")},
      {"/programs/ReactionTable2.dat", FileLines("rct2_1.mas20.txt")},
      {"/programs/NubaseTable.dat", FileLines("nubase_4.mas20.txt")}};
  return Files;
}

// Each test gets its own ScriptedFiles with a copy of the shipped lines, so a spoiler can edit its
// copy without changing what other tests read.
ScriptedFiles ShippedFiles() {
  ScriptedFiles Files;
  for (const auto& [Path, Contents] : Shipped()) Files.Tables[Path].Lines = Contents;
  return Files;
}

// The index of the line of a file that holds Text.
std::size_t LineWith(const Lines& Contents, std::string_view Text) {
  // A linear search that returns the first line holding Text, so Text must be specific enough to
  // match the intended record first.
  for (std::size_t I = 0; I < Contents.size(); ++I)
    if (Contents[I].find(Text) != std::string::npos) return I;
  // ADD_FAILURE marks the test as failed without leaving it, and 0 is returned so that the caller
  // still gets an index.
  ADD_FAILURE() << "no line holds " << Text;
  return 0;
}

// The leading blanks and the symbol tie the match to the one record with Z 26 and A 56. The mass
// excess is written as in the file: "-60607.163" is read as -60.607163, which is 1000 times
// smaller.
constexpr std::string_view IronRecord = "   26   56 Fe ";
constexpr std::string_view IronMassExcess = "-60607.163";

// Renders an optional problem as plain text, with "" for none, so that expectations can compare
// strings.
std::string Said(const std::optional<TableProblem>& Problem) {
  return Problem ? ProblemText(*Problem) : "";
}

// The table locations come from the same scripted input that is then read, so the reads, the opens
// and any spoiling all go through Files.
TableSet Read(ScriptedFiles& Files) {
  return ReadTableSet(Files, TablesBesideProgram(Files));
}

TEST(TableSetTest, EachFileIsReadOnceAndEveryTableAnswersFromIt) {
  ScriptedFiles Files = ShippedFiles();
  const TableSet Set = Read(Files);
  // Four opens, one per shipped file, and none left open afterwards.
  EXPECT_EQ(Files.Opens, 4);
  EXPECT_EQ(Files.OpenFiles, 0);
  EXPECT_TRUE(Set.Problems.empty());
  EXPECT_EQ(EditionMismatches(Set), Lines{});

  const TabledMasses Masses = MassesOf(Set, Iron);
  ASSERT_TRUE(Masses.Quantities);
  // The file's "-60607.163" divided by 1000.
  EXPECT_DOUBLE_EQ(Masses.Quantities->Value[0], -60.607163);
  EXPECT_EQ(Said(Masses.Problem), "");
  const TabledEnergies Energies = EnergiesOf(Set, Iron);
  EXPECT_EQ(Energies.Answers, (std::array{PartAnswer::Given, PartAnswer::Given}));
  ASSERT_TRUE(Energies.Values[NeutronSeparation]);
  // ReactionTable2 holds "11197.0596" for this record, which is shown as 11.1970596.
  EXPECT_DOUBLE_EQ(Energies.Values[NeutronSeparation]->Value, 11.1970596);
  ASSERT_TRUE(Set.Nubase);
  // Tc-99 has a ground state, letter "" at index 0, and one state "m" at index 1. Others returns
  // every state except the ground one, which here is only "m".
  const NuclideStates States = Set.Nubase->StatesOf(Technetium);
  EXPECT_EQ(Said(States.Problem), "");
  ASSERT_NE(States.Find("m"), nullptr);
  EXPECT_EQ(States.Find("m")->Letter, "m");
  EXPECT_EQ(States.Find("m")->StateIndex, 1);
  ASSERT_NE(States.Find(""), nullptr);
  EXPECT_EQ(States.Find("")->StateIndex, 0);
  EXPECT_EQ(States.Others(), std::vector<const NubaseState*>{States.Find("m")});
}

// One way of spoiling the shipped tables, the nuclide then asked for, and what the mass front end
// and the set are expected to say.
struct SpoiledCase {
  const char* Name;
  std::function<void(ScriptedFiles&)> Spoil;
  NuclideKey Asked;
  // The mass table's problem with the nuclide asked for, as said ("" for none), and whether
  // its values are there.
  std::string MassProblem;
  bool HasMasses;
  // Why a table is absent, as said; "" where every table was read.
  std::string Absent;
  // gtest calls PrintTo when it reports a case, so failures show the case's name instead of its
  // bytes.
  friend void PrintTo(const SpoiledCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// Returns a reference into the scripted mass table, so spoilers edit it in place. If the entry has
// been erased, map operator[] creates an empty one.
Lines& Masses(ScriptedFiles& Files) {
  return Files.Tables["/programs/MassTable.dat"].Lines;
}

// Three characters are replaced by three, "-60" becoming "-6O" with a letter O, so every column
// after it keeps its position and only this value fails to parse.
void DamageIron(ScriptedFiles& Files) {
  std::string& Line = Masses(Files)[LineWith(Masses(Files), IronRecord)];
  Line.replace(Line.find(IronMassExcess), 3, "-6O");
}

// Hydrogen again before ⁵⁵Fe, a record out of A order.
void HydrogenBeforeIron55(ScriptedFiles& Files) {
  // A copy of the H-1 line goes in at the index of Fe-55, so the line before it is still an A = 55
  // record. This yields "A = 1 after A = 55".
  Lines& Lines = Masses(Files);
  Lines.insert(Lines.begin() + static_cast<long>(LineWith(Lines, "   26   55 Fe ")),
               Lines[LineWith(Lines, "    1    1 H ")]);
}

// The line of ⁵⁵Fe cannot be read.
void UnreadableIron55(ScriptedFiles& Files) {
  Files.Tables["/programs/MassTable.dat"].FailingRead =
      static_cast<int>(LineWith(Masses(Files), "   26   55 Fe "));
}

// Cases come in pairs: one spoiling shows the nuclide it harms, and the same spoiling leaves a
// nuclide elsewhere intact.
const SpoiledCase SpoiledCases[] = {
    {"DamagedRecordSpoilsItsOwnNuclide", DamageIron, Iron,
     "MassTable.dat: line 546: The record of Z = 26, A = 56 is damaged: mass excess "
     "\"-6O607.163\"",
     false, ""},
    {"DamagedRecordSparesItsNeighbour", DamageIron, Iron57, "", true, ""},
    // The window's search, which stops at the first larger A, would reach it for iron.
    {"RecordOutOfOrderSpoilsWhatTheSearchReachesItFor", HydrogenBeforeIron55, Iron,
     "MassTable.dat: line 534: A = 1 after A = 55: records out of order", false, ""},
    {"RecordOutOfOrderSparesWhatComesBefore", HydrogenBeforeIron55, Hydrogen, "", true, ""},
    // The first record of a key is the one read, as the window's search finds it.
    {"RepeatedKeyGivesItsFirstRecord",
     [](ScriptedFiles& Files) {
       Lines& Lines = Masses(Files);
       const std::size_t At = LineWith(Lines, IronRecord);
       std::string Again = Lines[At];
       // The second Fe-56 record carries the same damage as DamageIron. The expectation of no
       // problem shows that only the first record with a key is ever decoded.
       Again.replace(Again.find(IronMassExcess), 3, "-6O");
       // At + 1 places the damaged copy directly after the intact record.
       Lines.insert(Lines.begin() + static_cast<long>(At) + 1, Again);
     },
     Iron, "", true, ""},
    {"LineThatCannotBeReadSpoilsThoseAfterIt", UnreadableIron55, Iron,
     "MassTable.dat: line 534: Device I/O error", false, ""},
    {"LineThatCannotBeReadSparesThoseBefore", UnreadableIron55, Hydrogen, "", true, ""},
    {"OptionalTableMissing",
     [](ScriptedFiles& Files) { Files.Tables.erase("/programs/NubaseTable.dat"); }, Iron, "", true,
     "NubaseTable.dat: File not found"},
    {"TableOfAnotherKindRefused",
     [](ScriptedFiles& Files) { Masses(Files) = Files.Tables["/programs/NubaseTable.dat"].Lines; },
     Iron, "", false,
     "MassTable.dat: this is a NUBASE table (half-lives, spins, decay modes, …), given as the "
     "mass table"},
};

class TableSetSpoiled : public testing::TestWithParam<SpoiledCase> {};

TEST_P(TableSetSpoiled, EveryFrontEndReadsTheSameAnswer) {
  const SpoiledCase& Case = GetParam();
  ScriptedFiles Files = ShippedFiles();
  // Each spoiling happens before Read, which takes in the files as they are at that moment.
  Case.Spoil(Files);
  const TableSet Set = Read(Files);
  const TabledMasses Masses = MassesOf(Set, Case.Asked);
  EXPECT_EQ(Said(Masses.Problem), Case.MassProblem);
  EXPECT_EQ(Masses.Quantities.has_value(), Case.HasMasses);
  // Only the set's first problem is compared, which is where a table that is missing or refused is
  // reported.
  EXPECT_EQ(Set.Problems.empty() ? "" : ProblemText(Set.Problems.front()), Case.Absent);
  if (Case.HasMasses) {
    // Where values exist, the mass front end must return the same record that the table's own Find
    // returns, which for a repeated key is the first one.
    EXPECT_EQ(Masses.Record, Set.Masses->Find(Case.Asked));
  }
}

// The name generator uses each case's Name, so names must be unique and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, TableSetSpoiled, testing::ValuesIn(SpoiledCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Changing "Ame2020" to "Ame2016" in one reaction table is enough to produce a mismatch. The 7 is
// the length of the text being replaced.
TEST(TableSetTest, TablesOfAnotherEditionAreNamed) {
  ScriptedFiles Files = ShippedFiles();
  for (std::string& Line : Files.Tables["/programs/ReactionTable1.dat"].Lines)
    if (const auto At = Line.find("Ame2020"); At != std::string::npos)
      Line.replace(At, 7, "Ame2016");
  // The message names the mass table's edition first, then the table that differs.
  EXPECT_EQ(EditionMismatches(Read(Files)),
            Lines{"MassTable.dat is AME2020, ReactionTable1.dat is AME2016"});
}

TEST(TableSetCacheTest, ReadAgainOnlyWhenAFileHasChanged) {
  ScriptedFiles Files = ShippedFiles();
  TableSetCache Cache;
  const TableSources Sources = TablesBesideProgram(Files);
  // The first look reads all four files.
  const auto First = Cache.Current(Files, Sources);
  EXPECT_EQ(Files.Opens, 4);
  // With no stamp changed, the cache hands back an equal result and opens nothing.
  EXPECT_EQ(Cache.Current(Files, Sources), First);
  EXPECT_EQ(Files.Opens, 4);

  // An edit between two looks is read.
  DamageIron(Files);
  // DamageIron changes the lines only. Touch gives the file a new stamp, and that stamp is what
  // the cache notices.
  Files.Touch("/programs/MassTable.dat");
  const auto Edited = Cache.Current(Files, Sources);
  EXPECT_NE(Edited, First);
  // Eight opens: after one file changed, all four were read again, not just MassTable.dat.
  EXPECT_EQ(Files.Opens, 8);
  EXPECT_FALSE(MassesOf(*Edited, Iron).Quantities);
  EXPECT_TRUE(MassesOf(*First, Iron).Quantities) << "a view keeps the set it shows";

  // A table that appears, or goes, is a change too.
  Files.Tables.erase("/programs/NubaseTable.dat");
  // Erasing a file without any Touch still counts as a change, because the set of files present is
  // different.
  EXPECT_FALSE(Cache.Current(Files, Sources)->Nubase);
}

TEST(TableSetCacheTest, AnInputThatCannotTellStampsIsReadEveryTime) {
  ScriptedFiles Files = ShippedFiles();
  // With no stamps to compare, every look must read the files again.
  Files.Stamped = false;
  TableSetCache Cache;
  const TableSources Sources = TablesBesideProgram(Files);
  const auto First = Cache.Current(Files, Sources);
  EXPECT_NE(Cache.Current(Files, Sources), First);
  // Two looks, four opens each.
  EXPECT_EQ(Files.Opens, 8);
}

}  // namespace
}  // namespace velkora
