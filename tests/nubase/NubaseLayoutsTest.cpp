// SPDX-License-Identifier: MIT
// Every published layout of NUBASE: the 1997/2003 one (nubtab03.asc), the 2012/2016 one
// (nubase2016.txt), both headerless, and 2020's (the shipped file). Fixtures hold a few records
// of each, cut unchanged from those files; the whole files are read too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "masstable/TableKinds.h"
#include "masstable/TestDoubles.h"
#include "nubase/NubaseFile.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::ScriptedFile;
using testing_support::ScriptedTable;

// Fixtures holds a few records per layout; Editions and VELKORA_NUBASE_TABLE hold whole published
// files. All the paths come from build definitions.
const std::string Fixtures = VELKORA_NUBASE_FIXTURES;
const std::string Editions = VELKORA_NUBASE_EDITIONS;
const std::string Fixture2003 = Fixtures + "/nubase2003.txt";
const std::string Fixture2016 = Fixtures + "/nubase2016.txt";
const std::string Fixture2020 = Fixtures + "/states.txt";
const std::string Published1997 = Editions + "/nubtab97.asc";
const std::string Published2003 = Editions + "/nubtab03.asc";
const std::string Published2012 = Editions + "/nubtab12.asc";
const std::string Published2016 = Editions + "/nubase2016.txt";
const std::string Published2020 = VELKORA_NUBASE_TABLE;

// Splits on newlines and drops a trailing carriage return, so CRLF and LF files give the same
// lines. Header and blank lines are kept, because the edited-line tests feed them back to the
// reader.
std::vector<std::string> LinesOf(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) {
    if (Line.ends_with('\r')) Line.pop_back();
    Lines.push_back(Line);
  }
  return Lines;
}

// Keeps only the lines IsNubaseRecord accepts. The tests expect one state per such line, in file
// order.
std::vector<std::string> RecordsOf(const std::string& Path) {
  std::vector<std::string> Records;
  for (const std::string& Line : LinesOf(Path))
    if (IsNubaseRecord(Line)) Records.push_back(Line);
  return Records;
}

// A failed open adds a non-fatal failure and returns a default outcome, so the caller's own
// expectations then fail and show what is missing.
NubaseOutcome ReadPath(const std::string& Path, NubasePolicy Policy) {
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  if (auto* Failure = std::get_if<FailureReport>(&Opened)) {
    ADD_FAILURE() << Path << ": " << Failure->Description;
    return {};
  }
  return ReadNubase(*std::get<std::unique_ptr<TextFile>>(Opened), Policy);
}

// Reads edited lines through the scripted test double instead of the file system. OpenFiles is the
// counter the double is built with.
NubaseOutcome ReadLines(const std::vector<std::string>& Lines, NubasePolicy Policy) {
  ScriptedTable Table;
  Table.Lines = Lines;
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  return ReadNubase(File, Policy);
}

// Every takes all states and GroundStates only those of index 0; both carry a value-initialised
// key. UpTo takes the states of one nuclide.
constexpr NubasePolicy Every{NubaseTake::Every, {}};
constexpr NubasePolicy GroundStates{NubaseTake::GroundStates, {}};
NubasePolicy UpTo(NuclideKey Key) {
  return {NubaseTake::UpToKey, Key};
}

std::vector<std::string> Names(const NubaseOutcome& Outcome) {
  std::vector<std::string> Shown;
  for (const NubaseState& State : Outcome.States) Shown.push_back(PlainName(State));
  return Shown;
}

// ---- one table of cases over the three layouts ----

struct StateCase {
  const char* Name;
  const std::string* Fixture;
  const char* State;  // as NUBASE names it: "99mTc"
  // Index is StateIndex: 0 for the ground state, higher for isomers, e.g. 3 for 90pNb, whose
  // letter is p.
  int Z, A, Index;
  const char* Letter;
  const char* StateName;   // the name as 2020 prints it
  const char* MassExcess;  // printed back: "-87180.4", "28670#"; "" for none
  // Compared verbatim with ExcitationText, then printed back from the decoded number.
  const char* Excitation;  // as printed
  HalfLifeKind Kind;
  // The half-life text as printed, with any relation sign or '#', e.g. "<1" or "15#".
  const char* HalfLife;
  const char* Unit;
  // May be a limit with its own unit, e.g. ">260ns"; empty when none is printed.
  const char* Uncertainty;
  const char* Spin;
  const char* Decays;
  // Counts the decoded branches plus one if an abundance was decoded, e.g. 2 for 99mTc's
  // "IT~100;B-=0.0037 6".
  std::size_t Branches;
  // False for states reported but not existing; these cases expect no mass excess for them.
  bool Exists;
  // Lets gtest show a failing case by its name.
  friend void PrintTo(const StateCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// A value written with as many decimals as Like has, "#" where Like has it: -87180.4, 28670#,
// 8.3#, 12#5.
std::string PrintedLike(double Value, bool Estimated, std::string_view Like) {
  std::string_view Number = Like;
  // A trailing '#' counts as a mark only when it is the only '#'. For "28670#" this holds, so the
  // number is "28670"; for "12#5" it does not.
  const bool MarkAfter = Number.ends_with('#') && Number.find('#') == Number.size() - 1;
  if (MarkAfter) Number.remove_suffix(1);
  // A '#' inside the number stands where the decimal point would be, so it marks the decimals too.
  // For "12#5", Point is 2 and Decimals 1.
  const std::size_t Point = Number.find_first_of(".#");
  const int Decimals =
      Point == std::string_view::npos ? 0 : static_cast<int>(Number.size() - Point - 1);
  char Text[64];
  // For "-87180.4", Point is 6 of 8 characters, so one decimal: -87180.4 prints as "-87180.4".
  std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
  std::string Printed = Text;
  if (Point != std::string_view::npos && Number[Point] == '#') {
    // This branch is only reached with at least one decimal, so snprintf's output has a point to
    // replace: 12.5 becomes "12#5".
    Printed[Printed.find('.')] = '#';
  } else if (Point != std::string_view::npos && Decimals == 0) {
    // For "100.", Decimals is 0 and "%.0f" gives "100", so the point is added back.
    Printed += '.';  // "100." as the older files print a whole percentage
  }
  // The mark is printed only if the value is estimated. A measured value compared with "28670#"
  // prints "28670", and the comparison fails.
  if (Estimated && MarkAfter) Printed += '#';
  return Printed;
}

std::string PrintedMass(const std::optional<MeasuredValue>& Energy, std::string_view Like) {
  // An absent value prints as "", which matches the cases that give "" for no mass excess.
  if (!Energy) return "";
  return PrintedLike(Energy->Value, Energy->Status == QuantityStatus::Estimated, Like);
}

// Each call rereads the whole file with Every and returns the first state whose PlainName matches.
// A missing name fails non-fatally and returns a default state.
NubaseState StateOf(const std::string& Path, std::string_view Name) {
  const NubaseOutcome Outcome = ReadPath(Path, Every);
  for (const NubaseState& State : Outcome.States)
    if (PlainName(State) == Name) return State;
  ADD_FAILURE() << Name << " is not in " << Path;
  return {};
}

class LayoutStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(LayoutStateTest, DecodesEveryFieldAsPrinted) {
  const StateCase& Case = GetParam();
  const NubaseState State = StateOf(*Case.Fixture, Case.State);
  EXPECT_EQ(State.Key.Z, Case.Z);
  EXPECT_EQ(State.Key.A, Case.A);
  EXPECT_EQ(State.StateIndex, Case.Index);
  EXPECT_EQ(State.Letter, Case.Letter);
  EXPECT_EQ(State.Name, Case.StateName);
  // Printing the decoded mass with the case's own pattern checks the number, its decimals and its
  // estimate flag in one comparison.
  EXPECT_EQ(PrintedMass(State.MassExcess, Case.MassExcess), Case.MassExcess);
  EXPECT_EQ(State.ExcitationText, Case.Excitation);
  if (!State.ExcitationText.empty()) {
    // The excitation's own text is the pattern, so its decoded number must give back exactly the
    // printed digits.
    EXPECT_EQ(PrintedMass(State.Excitation, State.ExcitationText), Case.Excitation);
  }
  EXPECT_EQ(State.HalfLife.Kind, Case.Kind);
  EXPECT_EQ(State.HalfLife.ValueText, Case.HalfLife);
  EXPECT_EQ(State.HalfLife.Unit, Case.Unit);
  EXPECT_EQ(State.HalfLife.UncertaintyText, Case.Uncertainty);
  EXPECT_EQ(State.Spin.Text, Case.Spin);
  EXPECT_EQ(State.DecayText, Case.Decays);
  // Decays and abundance are counted together, since a case's count does not say which one an
  // "IS=" entry fills.
  EXPECT_EQ(State.Decays.size() + (State.Abundance ? 1 : 0), Case.Branches);
  EXPECT_EQ(State.Exists, Case.Exists);
}

// Short aliases keep the table rows on one line.
constexpr auto Timed = HalfLifeKind::Timed;
constexpr auto Stable = HalfLifeKind::Stable;
constexpr auto Unstable = HalfLifeKind::ParticleUnstable;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LayoutStateTest,
    testing::Values(
        // A ground state.
        StateCase{"Tritium2003", &Fixture2003, "3H", 1, 3, 0, "", "3H", "14949.8060", "", Timed, "12.32", "y", "0.02", "1/2+", "B-=100", 1, true},
        StateCase{"Tritium2016", &Fixture2016, "3H", 1, 3, 0, "", "3H", "14949.8099", "", Timed, "12.32", "y", "0.02", "1/2+", "B-=100", 1, true},
        StateCase{"Tritium2020", &Fixture2020, "3H", 1, 3, 0, "", "3H", "14949.81090", "", Timed, "12.32", "y", "0.02", "1/2+*", "B-=100", 1, true},
        // An isomer: the older layouts join its letter to the name, 2020 gives it a column.
        StateCase{"Technetium2003", &Fixture2003, "99mTc", 43, 99, 1, "m", "99Tc", "-87180.4", "142.6832", Timed, "6.015", "h", "0.009", "1/2-", "IT~100;B-=0.0037 6", 2, true},
        StateCase{"Technetium2016", &Fixture2016, "99mTc", 43, 99, 1, "m", "99Tc", "-87185.2", "142.6832", Timed, "6.0067", "h", "0.0005", "1/2-", "IT~100;B-=0.0037 6", 2, true},
        StateCase{"Technetium2020", &Fixture2020, "99mTc", 43, 99, 1, "m", "99Tc", "-87185.2", "142.6836", Timed, "6.0066", "h", "0.0002", "1/2-*", "IT~100;B-=0.0037 6", 2, true},
        // A limit for its uncertainty, a value from systematics.
        StateCase{"Silicon2003", &Fixture2003, "43Si", 14, 43, 0, "", "43Si", "26700#", "", Timed, "15#", "ms", ">260ns", "3/2-#", "B- ?;B-n ?", 2, true},
        StateCase{"Silicon2016", &Fixture2016, "43Si", 14, 43, 0, "", "43Si", "23100#", "", Timed, "15#", "ms", ">260ns", "3/2-#", "B- ?;B-n=40#;B-2n=30#", 3, true},
        StateCase{"Silicon2020", &Fixture2020, "43Si", 14, 43, 0, "", "43Si", "24330#", "", Timed, "30#", "ms", ">260ns", "3/2-#", "B- ?;B-n ?;B-2n ?", 3, true},
        // A limit for its value.
        StateCase{"NiobiumP2003", &Fixture2003, "90pNb", 41, 90, 3, "p", "90Nb", "-82485", "171.10", Timed, "<1", "us", "", "7+", "IT=100", 1, true},
        StateCase{"NiobiumP2016", &Fixture2016, "90pNb", 41, 90, 3, "p", "90Nb", "-82491", "171.10", Timed, "<1", "us", "", "7+", "IT=100", 1, true},
        StateCase{"NiobiumP2020", &Fixture2020, "90pNb", 41, 90, 3, "p", "90Nb", "-82491", "171.10", Timed, "<1", "us", "", "7+", "IT=100", 1, true},
        // Estimates: the mass excess and its uncertainty with "#".
        StateCase{"Lithium2003", &Fixture2003, "3Li", 3, 3, 0, "", "3Li", "28670#", "", Unstable, "p-unst", "", "", "", "p ?", 1, true},
        StateCase{"Lithium2016", &Fixture2016, "3Li", 3, 3, 0, "", "3Li", "28670#", "", Unstable, "p-unst", "", "", "", "p ?", 1, true},
        StateCase{"Lithium2020", &Fixture2020, "3Li", 3, 3, 0, "", "3Li", "28670#", "", Unstable, "p-unst", "", "", "3/2-#", "p ?", 1, true},
        // Stable, with its abundance.
        StateCase{"Iron2003", &Fixture2003, "56Fe", 26, 56, 0, "", "56Fe", "-60605.4", "", Stable, "stbl", "", "", "0+", "IS=91.754 36", 1, true},
        StateCase{"Iron2016", &Fixture2016, "56Fe", 26, 56, 0, "", "56Fe", "-60607.1", "", Stable, "stbl", "", "", "0+", "IS=91.754 36", 1, true},
        StateCase{"Iron2020", &Fixture2020, "56Fe", 26, 56, 0, "", "56Fe", "-60607.16", "", Stable, "stbl", "", "", "0+", "IS=91.754 106", 1, true},
        // A state reported but not existing.
        StateCase{"Zirconium2003", &Fixture2003, "83nZr", 40, 83, 2, "n", "83Zr", "", "", Timed, "8", "s", "1", "high", "B+=100;B+p=?", 2, false},
        StateCase{"Lanthanum2016", &Fixture2016, "117mLa", 57, 117, 1, "m", "117La", "", "", Timed, "10", "ms", "5", "(9/2+)", "", 0, false},
        StateCase{"Copper2020", &Fixture2020, "76mCu", 29, 76, 1, "m", "76Cu", "", "", Timed, "1.27", "s", "0.30", "(1,3)", "B-=100", 1, false},
        // A list of decays.
        StateCase{"Thorium2003", &Fixture2003, "232Th", 90, 232, 0, "", "232Th", "35448.3", "", Timed, "14.05", "Gy", "0.06", "0+", "IS=100.;A=100;SF=11e-10 3;24Ne+26Ne<2.78e-10;2B- ?", 5, true},
        StateCase{"Thorium2016", &Fixture2016, "232Th", 90, 232, 0, "", "232Th", "35446.8", "", Timed, "14.0", "Gy", "0.1", "0+", "IS=100.;A=100;SF=1.1e-9 4;24Ne+26Ne<2.78e-10;2B- ?", 5, true},
        StateCase{"Sodium2020", &Fixture2020, "22Na", 11, 22, 0, "", "22Na", "-5181.39", "", Timed, "2.6019", "y", "0.0006", "3+*", "B+=100;e+=90.57 8;EC=9.43 6", 3, true},
        // What only the older layouts print: "p-unst#", a name with a blank ("1 n"), a letter
        // marked "x" ("8Bxi"), words a column off their fields.
        StateCase{"BoronUnstableEstimate2003", &Fixture2003, "6B", 5, 6, 0, "", "6B", "43600#", "", Unstable, "p-unst#", "", "", "2-#", "2p ?", 1, true},
        StateCase{"Neutron2016", &Fixture2016, "1n", 0, 1, 0, "", "1n", "8071.3171", "", Timed, "613.9", "s", "0.6", "1/2+", "B-=100", 1, true},
        StateCase{"BoronAnalogue2016", &Fixture2016, "8iB", 5, 8, 8, "i", "8B", "33546", "10624", HalfLifeKind::Blank, "", "", "", "0+ T=2", "", 0, true},
        StateCase{"AntimonyJoinedSpin2003", &Fixture2003, "125Sb", 51, 125, 0, "", "125Sb", "-88255.5", "", Timed, "2.75856", "y", "0.00025", "7/2+", "B-=100", 1, true},
        StateCase{"SilverStrayUncertainty2003", &Fixture2003, "94nAg", 47, 94, 2, "n", "94Ag", "-46800#", "6500#", Timed, "300", "ms", "200", "(21+)", "B+=100;B+p=?", 2, true},
        StateCase{"BromineStrayUnit2016", &Fixture2016, "92Br", 35, 92, 0, "", "92Br", "-56233", "", Timed, "0.314", "s", "0.016", "(2-)", "B-=100;B-n=33.1 25;B-2n=0.01#", 3, true},
        StateCase{"MercuryStraySpin2016", &Fixture2016, "204mHg", 80, 204, 1, "m", "204Hg", "-20301.4", "4388.7", Timed, "29", "ns", "2", "14+", "IT=100", 1, true},
        StateCase{"MercuryStraySpinAlone2016", &Fixture2016, "204nHg", 80, 204, 2, "n", "204Hg", "-17464.0", "7226.1", Timed, ">480", "ns", "", "22+", "IT=100", 1, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(LayoutStateTest, TheOlderLayoutsMarksAreKept) {
  const NubaseState Nitrogen = StateOf(Fixture2016, "11mN");
  EXPECT_EQ(Nitrogen.Name, "11N");
  EXPECT_EQ(Nitrogen.LetterMark, "x");
  EXPECT_EQ(Nitrogen.IndexMark, "W");
  // Only the 2016 fixture carries an index mark for 11mN; the 2003 one gives "" below.
  EXPECT_EQ(Nitrogen.Reference, "96Ax01etj");
  EXPECT_EQ(Nitrogen.DiscoveryYear, 1974);
  EXPECT_EQ(Nitrogen.EnsdfYear, "12");
  EXPECT_EQ(StateOf(Fixture2003, "11mN").LetterMark, "x");
  EXPECT_EQ(StateOf(Fixture2003, "11mN").IndexMark, "");
  const NubaseState Tantalum = StateOf(Fixture2003, "180mTa");
  EXPECT_EQ(Tantalum.Origin, "RQ");
  EXPECT_EQ(Tantalum.HalfLife.UncertaintyText, ">1.2Py");
  EXPECT_EQ(StateOf(Fixture2003, "1n").Reference, "02PaDGt");
  // The neutron's 2003 record gives a reference but no discovery year, so DiscoveryYear is nullopt
  // rather than a number.
  EXPECT_EQ(StateOf(Fixture2003, "1n").DiscoveryYear, std::nullopt);
  EXPECT_EQ(StateOf(Fixture2020, "1n").EnsdfYear, "06");
  const NubaseState Indium = StateOf(Fixture2003, "118mIn");
  EXPECT_TRUE(Indium.OrderingUncertain);
  // 118mIn's excitation is estimated and printed with no decimals, so it prints back as "100#".
  EXPECT_EQ(PrintedMass(Indium.Excitation, "100#"), "100#");
}

TEST(LayoutStateTest, AMixtureOfStatesKeepsItsRatio) {
  for (const std::string* Fixture : {&Fixture2003, &Fixture2016}) {
    // In both older fixtures the mixture's ratio and kind fill the half-life and spin columns, so
    // the half-life decodes as Blank and the spin as empty.
    const NubaseState Rubidium = StateOf(*Fixture, "90xRb");
    ASSERT_TRUE(Rubidium.Mixture) << *Fixture;
    EXPECT_EQ(Rubidium.Mixture->Ratio, "R=2 ~ ~ 1");
    EXPECT_EQ(Rubidium.Mixture->Kind, "fsmix");
    EXPECT_EQ(Rubidium.HalfLife.Kind, HalfLifeKind::Blank);
    EXPECT_EQ(Rubidium.Spin.Text, "");
    EXPECT_EQ(Rubidium.ExcitationText, "71");
  }
  // A mixture whose ratio column holds a word and whose kind column is blank; only the 2016
  // fixture has this record.
  const NubaseState Francium = StateOf(Fixture2016, "224xFr");
  ASSERT_TRUE(Francium.Mixture);
  EXPECT_EQ(Francium.Mixture->Ratio, "contamntn");
  EXPECT_EQ(Francium.Mixture->Kind, "");
  EXPECT_EQ(Francium.Origin, "MD");
}

// ---- the whole published files ----

// Whether Text stands in the line as a field's text: within Slack columns of the field's, and
// not part of a longer word but where the field's own columns end (fields the layout joins).
bool PrintedAt(std::string_view Line, Columns Place, std::string_view Text, std::size_t Slack = 2) {
  // An empty text counts as present, so fields a record leaves blank pass.
  if (Text.empty()) return true;
  // Tries every occurrence, so an equal substring elsewhere in the line cannot hide the one in the
  // field.
  for (std::size_t At = Line.find(Text); At != std::string_view::npos;
       At = Line.find(Text, At + 1)) {
    // First and Last are 1-based columns, like Columns. Text of size 3 at index 8 spans columns 9
    // to 11, which overlaps a field of columns 10 to 14 within the slack.
    const std::size_t First = At + 1, Last = At + Text.size();
    const bool Overlaps = First <= Place.Last + Slack && Last + Slack >= Place.First;
    // A match may start right after a non-blank only at the field's first column, where the layout
    // joins it to the previous field; the end is checked the same way.
    const bool StartsWord = At == 0 || Line[At - 1] == ' ' || First == Place.First;
    const bool EndsWord = Last == Line.size() || Line[Last] == ' ' || Last == Place.Last;
    if (Overlaps && StartsWord && EndsWord) return true;
  }
  return false;
}

// The field's text with blanks trimmed, as the decoded text fields are compared.
std::string_view Trimmed(std::string_view Line, Columns Place) {
  return TrimBlanks(NubaseField(Line, Place));
}

// What each decoded value gives printed back, against the record's own digits and marks.
void ExpectTrueToTheLine(const NubaseState& State, std::string_view Line,
                         const NubaseLayout& Layout) {
  // A zero First means the layout has no letter column: the older files print name, mark and
  // letter together in the name column.
  if (Layout.Letter.First != 0) {
    EXPECT_EQ(State.Name, Trimmed(Line, Layout.Name));
    EXPECT_EQ(State.Letter, Trimmed(Line, Layout.Letter));
  } else {
    std::string Joined;
    for (const char C : NubaseField(Line, Layout.Name))
      if (C != ' ') Joined += C;
    // Blanks are removed before comparing, so "1 n" reads as "1n" and "8Bxi" splits into "8B", "x"
    // and "i".
    EXPECT_EQ(State.Name + State.LetterMark + State.Letter, Joined);
    // In those layouts a letter is printed exactly when the state is not the ground state.
    EXPECT_EQ(State.Letter.empty(), State.StateIndex == 0);
  }
  EXPECT_EQ(State.IndexMark, Trimmed(Line, Layout.IndexMark));
  if (State.MassExcess) {
    // The mass printed with the field's own text as pattern must reproduce that text and stand in
    // the mass column.
    const std::string Mass = PrintedMass(State.MassExcess, Trimmed(Line, Layout.MassExcess.Value));
    EXPECT_TRUE(PrintedAt(Line, Layout.MassExcess.Value, Mass)) << Mass;
    if (State.MassExcess->Uncertainty) {
      // The uncertainty takes its '#' from the mass's estimate status, as a printed pair is
      // estimated or measured together.
      const std::string Uncertainty = PrintedLike(
          *State.MassExcess->Uncertainty, State.MassExcess->Status == QuantityStatus::Estimated,
          Trimmed(Line, Layout.MassExcess.Uncertainty));
      EXPECT_TRUE(PrintedAt(Line, Layout.MassExcess.Uncertainty, Uncertainty)) << Uncertainty;
    }
  }
  if (!State.ExcitationText.empty()) {
    EXPECT_TRUE(PrintedAt(Line, Layout.Excitation.Value, State.ExcitationText));
    std::string_view Number = State.ExcitationText;
    // A relation character before the excitation is checked against the decoded relation and
    // dropped, so only the number is printed back.
    if (State.ExcitationRelation != NubaseRelation::Equal) {
      EXPECT_EQ(RelationOf(Number.front()), State.ExcitationRelation);
      Number.remove_prefix(1);
    }
    EXPECT_EQ(PrintedMass(State.Excitation, Number), Number);
  }
  if (!State.ExcitationUncertaintyText.empty()) {
    EXPECT_TRUE(PrintedAt(Line, Layout.Excitation.Uncertainty, State.ExcitationUncertaintyText));
    const auto& Excitation = *State.Excitation;
    EXPECT_EQ(PrintedLike(*Excitation.Uncertainty, Excitation.Status == QuantityStatus::Estimated,
                          State.ExcitationUncertaintyText),
              State.ExcitationUncertaintyText);
  }
  const NubaseHalfLife& HalfLife = State.HalfLife;
  EXPECT_TRUE(PrintedAt(Line, Layout.HalfLife, HalfLife.ValueText)) << HalfLife.ValueText;
  EXPECT_TRUE(PrintedAt(Line, Layout.HalfLifeUnit, HalfLife.Unit)) << HalfLife.Unit;
  EXPECT_TRUE(PrintedAt(Line, Layout.HalfLifeUncertainty, HalfLife.UncertaintyText))
      << HalfLife.UncertaintyText;
  // A decoded half-life value exists exactly for Timed kinds; stable, unstable and blank ones have
  // none.
  EXPECT_EQ(HalfLife.Value.has_value(), HalfLife.Kind == HalfLifeKind::Timed);
  if (HalfLife.Value) {
    std::string_view Number = HalfLife.ValueText;
    // A leading relation character, as in "<1", is dropped before the number is printed back.
    if (RelationOf(Number.front())) Number.remove_prefix(1);
    EXPECT_EQ(PrintedLike(HalfLife.Value->Value, HalfLife.Value->Estimated, Number), Number);
    // The value converted to seconds must be positive for every timed state in every edition.
    EXPECT_GT(HalfLife.Value->Seconds, 0);
  }
  if (HalfLife.Uncertainty) {
    // The uncertainty's estimate flag comes from a trailing '#' on its own text.
    EXPECT_EQ(PrintedLike(*HalfLife.Uncertainty, HalfLife.UncertaintyText.ends_with('#'),
                          HalfLife.UncertaintyText),
              HalfLife.UncertaintyText);
  }
  // The isospin may stand in the half-life uncertainty's columns.
  const std::size_t Spilled = Layout.Spin.First - Layout.HalfLifeUncertainty.First;
  std::istringstream Words(State.Spin.Text);
  // Each blank-separated word is checked on its own, as the parts of a spin may stand apart.
  for (std::string Word; Words >> Word;)
    EXPECT_TRUE(PrintedAt(Line, Layout.Spin, Word, Spilled)) << Word;
  if (State.Mixture) {
    // A mixture's ratio stands in the half-life columns and its kind in the spin columns, and only
    // states with letter "x" carry one.
    EXPECT_TRUE(PrintedAt(Line, Layout.HalfLife, State.Mixture->Ratio));
    EXPECT_TRUE(PrintedAt(Line, Layout.Spin, State.Mixture->Kind));
    EXPECT_EQ(State.Letter, "x");
  }
  EXPECT_EQ(State.DecayText, Trimmed(Line, Layout.Decay));
  EXPECT_EQ(State.EnsdfYear, Trimmed(Line, Layout.EnsdfYear));
  EXPECT_EQ(State.Reference, Trimmed(Line, Layout.Reference));
  // A missing discovery year must match a blank field; a present one its four digits.
  EXPECT_EQ(State.DiscoveryYear ? std::to_string(*State.DiscoveryYear) : "",
            Trimmed(Line, Layout.Discovery));
  // Each branch's text must be a substring of the decay text it was split from.
  for (const NubaseBranch& Branch : State.Decays)
    EXPECT_NE(State.DecayText.find(Branch.Text), std::string::npos);
}

// How a reading of one nuclide ends where the file holds records past it: stopped there in a file
// with a header, read to the end for the years in one without.
ReadEnd PastKey(bool Headed) {
  // Used wherever a test reads one nuclide from a file that holds records after it.
  return Headed ? ReadEnd::Stopped : ReadEnd::End;
}

struct PublishedCase {
  const char* Name;
  const std::string* Path;
  // Compared by address with the outcome's layout, so the reader must pick one of the shared
  // layout objects.
  const NubaseLayout* Layout;
  const char* Evaluation;
  // Only the 2020 file has a header; the older ones are recognised from their records alone.
  bool Headed;
  friend void PrintTo(const PublishedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PublishedNubaseTest : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedNubaseTest, EveryRecordDecodesToItsOwnDigits) {
  const PublishedCase& Case = GetParam();
  const NubaseOutcome Outcome = ReadPath(*Case.Path, Every);
  EXPECT_EQ(Outcome.End, ReadEnd::End);
  EXPECT_TRUE(Outcome.Damaged.empty());
  ASSERT_EQ(Outcome.Layout, Case.Layout);
  const std::vector<std::string> Records = RecordsOf(*Case.Path);
  // One state per record, in file order, so the state at each index belongs to the line at that
  // index.
  ASSERT_EQ(Outcome.States.size(), Records.size());
  for (std::size_t I = 0; I < Records.size(); ++I) {
    // A failing check also prints the record it was checking.
    SCOPED_TRACE(Records[I]);
    ExpectTrueToTheLine(Outcome.States[I], Records[I], *Case.Layout);
  }
}

TEST_P(PublishedNubaseTest, TheEditionIsFoundWhateverIsRead) {
  const PublishedCase& Case = GetParam();
  EXPECT_EQ(ReadPath(*Case.Path, Every).Evaluation, Case.Evaluation);
  EXPECT_EQ(ReadPath(*Case.Path, GroundStates).Evaluation, Case.Evaluation);
  // The first nuclide: a reading that stops past it still reads the whole file's years.
  const NubaseOutcome Neutron = ReadPath(*Case.Path, UpTo({0, 1}));
  EXPECT_EQ(Neutron.End, PastKey(Case.Headed));
  EXPECT_FALSE(Neutron.States.empty());
  EXPECT_TRUE(Neutron.Damaged.empty());
  EXPECT_EQ(Neutron.Evaluation, Case.Evaluation);
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(*Case.Path);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TextFile>>(Opened));
  // ReadNubaseEvaluation on a fresh file must give the same edition as the full readings.
  EXPECT_EQ(ReadNubaseEvaluation(*std::get<std::unique_ptr<TextFile>>(Opened)),
            OrFailure<std::string>(Case.Evaluation));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Editions, PublishedNubaseTest,
    testing::Values(
        PublishedCase{"Nubase1997", &Published1997, &Nubase2003Layout, "NUBASE1997", false},
        PublishedCase{"Nubase2003", &Published2003, &Nubase2003Layout, "NUBASE2003", false},
        PublishedCase{"Nubase2012", &Published2012, &Nubase2016Layout, "NUBASE2012", false},
        PublishedCase{"Nubase2016", &Published2016, &Nubase2016Layout, "NUBASE2016", false},
        PublishedCase{"Nubase2020", &Published2020, &Nubase2020Layout, "Nubase2020", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// ---- the edition of a file without a header ----

// The file's records with the years they cite set to Year: the ENSDF year, the reference's and
// the discovery's, where the layout has them and the record gives them.
std::vector<std::string> CitingOnly(const std::vector<std::string>& Records,
                                    const NubaseLayout& Layout, int Year) {
  // Each record is copied, so Records stays unchanged.
  std::vector<std::string> Lines;
  for (std::string Line : Records) {
    // Put overwrites the start of a field only if the layout has that field, the line is long
    // enough, and the span is not all blank. Records that give no year stay without one.
    const auto Put = [&Line](Columns Place, const std::string& Text) {
      // Columns are 1-based; a zero First returns before the subtraction is used.
      if (Place.First == 0 || Line.size() < Place.First - 1 + Text.size()) return;
      if (Line.substr(Place.First - 1, Text.size()).find_first_not_of(' ') == std::string::npos)
        return;
      Line.replace(Place.First - 1, Text.size(), Text);
    };
    // The last two digits: 2012 gives "12". A reference such as "96Ax01etj" becomes "12Ax01etj".
    const std::string TwoDigits = std::to_string(Year).substr(2);
    Put(Layout.EnsdfYear, TwoDigits);
    Put(Layout.Reference, TwoDigits);
    // The discovery field takes all four digits.
    Put(Layout.Discovery, std::to_string(Year));
    Lines.push_back(Line);
  }
  return Lines;
}

struct HeaderlessCase {
  const char* Name;
  std::vector<std::string> Lines;
  const char* Evaluation;
  friend void PrintTo(const HeaderlessCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HeaderlessEditionTest : public testing::TestWithParam<HeaderlessCase> {};

TEST_P(HeaderlessEditionTest, IsTheLayoutsEditionOfTheLatestYearCitedOrUnknown) {
  // The cases below give 2012 as NUBASE2012, 2013 and 2017 as NUBASE2016, and 2018 as unknown: a
  // year past the layout's edition gives "".
  EXPECT_EQ(ReadLines(GetParam().Lines, Every).Evaluation, GetParam().Evaluation);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderlessEditionTest,
    testing::Values(
        // NUBASE2020 without its header cites 2021, the year it was published.
        HeaderlessCase{"Nubase2020WithoutItsHeader", RecordsOf(Published2020), "NUBASE2020"},
        HeaderlessCase{"Layout2020CitingAYearLater", CitingOnly(RecordsOf(Fixture2020), Nubase2020Layout, 2022), ""},
        HeaderlessCase{"Layout2016Citing2012", CitingOnly(RecordsOf(Fixture2016), Nubase2016Layout, 2012), "NUBASE2012"},
        HeaderlessCase{"Layout2016Citing2013", CitingOnly(RecordsOf(Fixture2016), Nubase2016Layout, 2013), "NUBASE2016"},
        HeaderlessCase{"Layout2016Citing2017", CitingOnly(RecordsOf(Fixture2016), Nubase2016Layout, 2017), "NUBASE2016"},
        HeaderlessCase{"Layout2016CitingAYearLater", CitingOnly(RecordsOf(Fixture2016), Nubase2016Layout, 2018), ""},
        HeaderlessCase{"Layout2003Citing1997", CitingOnly(RecordsOf(Fixture2003), Nubase2003Layout, 1997), "NUBASE1997"},
        HeaderlessCase{"Layout2003Citing2003", CitingOnly(RecordsOf(Fixture2003), Nubase2003Layout, 2003), "NUBASE2003"},
        HeaderlessCase{"Layout2003CitingAYearLater", CitingOnly(RecordsOf(Fixture2003), Nubase2003Layout, 2004), ""},
        HeaderlessCase{"NoYearCited", {"003 0030   3Li     28670#    2000#                      RN   p-unst                                          p ?"}, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// ---- the policies ----

struct FixtureCase {
  const char* Name;
  const std::string* Path;
  bool Headed;
  friend void PrintTo(const FixtureCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PolicyTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(PolicyTest, TakesWhatItSays) {
  const std::string& Path = *GetParam().Path;
  const std::vector<std::string> Records = RecordsOf(Path);

  const NubaseOutcome All = ReadPath(Path, Every);
  EXPECT_EQ(All.End, ReadEnd::End);
  EXPECT_TRUE(All.Damaged.empty());
  // No damage and one state per record in the unedited fixtures.
  EXPECT_EQ(All.States.size(), Records.size());

  const NubaseOutcome Ground = ReadPath(Path, GroundStates);
  std::vector<std::string> Expected;
  for (const NubaseState& State : All.States)
    if (State.StateIndex == 0) Expected.push_back(PlainName(State));
  EXPECT_EQ(Names(Ground), Expected);
  // Strictly fewer shows each fixture holds isomers that GroundStates left out.
  EXPECT_LT(Ground.States.size(), All.States.size());

  const NubaseOutcome Niobium = ReadPath(Path, UpTo({41, 90}));
  EXPECT_EQ(Niobium.End, PastKey(GetParam().Headed));
  EXPECT_TRUE(Niobium.Damaged.empty());
  // Exactly the six states of 90Nb in file order, ground state first; no state of a neighbouring
  // nuclide.
  EXPECT_EQ(Names(Niobium),
            (std::vector<std::string>{"90Nb", "90mNb", "90nNb", "90pNb", "90qNb", "90rNb"}));
  // 42,90 lies within the file, so a headed file stops past it; 100,300 lies beyond the last
  // record, so every reading reaches the end. Neither gives states or damage.
  for (const auto& [Key, End] : {std::pair(NuclideKey{42, 90}, PastKey(GetParam().Headed)),
                                 std::pair(NuclideKey{100, 300}, ReadEnd::End)}) {
    const NubaseOutcome Absent = ReadPath(Path, UpTo(Key));
    EXPECT_EQ(Absent.End, End) << Key.Z << "," << Key.A;
    EXPECT_TRUE(Absent.States.empty()) << Key.Z << "," << Key.A;
    EXPECT_TRUE(Absent.Damaged.empty()) << Key.Z << "," << Key.A;
  }
}

// A damaged record in the middle: its nuclide's states go, those before it too; every other
// record is read.
TEST_P(PolicyTest, ADamagedRecordSpoilsItsNuclideOnly) {
  std::vector<std::string> Lines = LinesOf(*GetParam().Path);
  std::size_t Isomer = 0;
  while (!Lines[Isomer].starts_with("099 0431")) ++Isomer;
  // In " 6.0" the zero is three characters after the blank; an O there makes the isomer's
  // half-life unreadable.
  const std::size_t At = Lines[Isomer].find(" 6.0");
  ASSERT_NE(At, std::string::npos);
  Lines[Isomer].replace(At + 3, 1, "O");

  const NubaseOutcome All = ReadLines(Lines, Every);
  EXPECT_EQ(All.End, ReadEnd::End);
  ASSERT_EQ(All.Damaged.size(), 1u);
  // LineNumber is 1-based, one more than the line's index.
  EXPECT_EQ(All.Damaged[0].LineNumber, Isomer + 1);
  EXPECT_EQ(All.Damaged[0].Key.Z, 43);
  EXPECT_EQ(All.Damaged[0].Key.A, 99);
  EXPECT_EQ(All.Damaged[0].Field.Quantity, "half-life");
  // Two records fewer: the damaged 99mTc and the 99Tc ground state read before it are both lost.
  EXPECT_EQ(All.States.size(), RecordsOf(*GetParam().Path).size() - 2);
  const std::vector<std::string> Read = Names(All);
  const std::set<std::string> Kept(Read.begin(), Read.end());
  EXPECT_FALSE(Kept.contains("99Tc"));
  EXPECT_FALSE(Kept.contains("99mTc"));
  EXPECT_TRUE(Kept.contains("90rNb"));  // before it
  EXPECT_TRUE(Kept.contains("118In"));  // after it

  // Reading only the damaged nuclide gives no states but reports the damage.
  const NubaseOutcome Technetium = ReadLines(Lines, UpTo({43, 99}));
  EXPECT_EQ(Technetium.End, PastKey(GetParam().Headed));
  EXPECT_FALSE(Technetium.Damaged.empty());
  EXPECT_TRUE(Technetium.States.empty());
  // A nuclide after the damaged one reads as if nothing were damaged.
  const NubaseOutcome Indium = ReadLines(Lines, UpTo({49, 118}));
  EXPECT_EQ(Indium.End, PastKey(GetParam().Headed));
  EXPECT_FALSE(Indium.States.empty());
  EXPECT_TRUE(Indium.Damaged.empty());
  // The ground states do not decode the isomer.
  const NubaseOutcome Ground = ReadLines(Lines, GroundStates);
  EXPECT_EQ(Ground.End, ReadEnd::End);
  EXPECT_FALSE(Ground.States.empty());
  EXPECT_TRUE(Ground.Damaged.empty());
}

// The first record out of A order ends the reading there, with what was read before it.
TEST_P(PolicyTest, ARecordOutOfOrderEndsTheReading) {
  std::vector<std::string> Lines = LinesOf(*GetParam().Path);
  std::size_t Tritium = 0, Iron = 0;
  while (!Lines[Tritium].starts_with("003 0010")) ++Tritium;
  while (!Lines[Iron].starts_with("056 0260")) ++Iron;
  // The erase comes first, so 56Fe moves down one and the insert at Iron puts 3H just after it.
  // The moved line then has index Iron, hence line number Iron + 1 in the message.
  const std::string Moved = Lines[Tritium];
  Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(Tritium));
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(Iron), Moved);  // after 56Fe

  const NubaseOutcome All = ReadLines(Lines, Every);
  EXPECT_EQ(All.End, ReadEnd::OutOfOrder);
  EXPECT_EQ(All.Failure,
            (FailureReport{OutOfOrderNumber, "line " + std::to_string(Iron + 1) +
                                                 ": A = 3 after A = 56: records out of order"}));
  ASSERT_FALSE(All.States.empty());
  // The reading ends at the moved record, so the last state kept is the one before it.
  EXPECT_EQ(PlainName(All.States.back()), "56Fe");
  // A reading that stops past its nuclide before the record answers as ever; one that meets
  // the record first stops there, with the states read before.
  const NubaseOutcome Sodium = ReadLines(Lines, UpTo({11, 22}));
  EXPECT_EQ(Sodium.End, PastKey(GetParam().Headed));
  EXPECT_FALSE(Sodium.States.empty());
  EXPECT_TRUE(Sodium.Damaged.empty());
  // 56Fe's states are kept, and the reading ends OutOfOrder at the record just after it.
  const NubaseOutcome Iron56 = ReadLines(Lines, UpTo({26, 56}));
  EXPECT_EQ(Iron56.End, ReadEnd::OutOfOrder);
  EXPECT_EQ(Names(Iron56), std::vector<std::string>{"56Fe"});
  // 99Tc lies after the moved record, so this reading returns no states and the same failure.
  const NubaseOutcome Later = ReadLines(Lines, UpTo({43, 99}));
  EXPECT_EQ(Later.End, ReadEnd::OutOfOrder);
  EXPECT_EQ(Later.Failure, All.Failure);
  EXPECT_TRUE(Later.States.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, PolicyTest,
    testing::Values(FixtureCase{"Nubase2003", &Fixture2003, false}, FixtureCase{"Nubase2016", &Fixture2016, false},
                    FixtureCase{"Nubase2020", &Fixture2020, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(PolicyTest, AFileWithAHeaderStopsPastTheKey) {
  std::vector<std::string> Lines = LinesOf(Fixture2020);
  ScriptedTable Table;
  Table.Lines = Lines;
  std::size_t Tritium = 0;
  while (!Lines[Tritium].starts_with("003 0030")) ++Tritium;
  // A read this far into the file fails. A Stopped end shows the reading of 1,3 ended at the first
  // record past its key, before that read.
  Table.FailingRead = static_cast<int>(Tritium + 2);  // the second record past 3H
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  const NubaseOutcome Outcome = ReadNubase(File, UpTo({1, 3}));
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped);
  EXPECT_FALSE(Outcome.States.empty());
  EXPECT_TRUE(Outcome.Damaged.empty());
  // The edition comes from the header, so it is known even though the reading stopped early.
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");
}

// A file without a header read to where it cannot be read: the records before are kept, its
// edition is not known.
TEST(PolicyTest, AReadFailureKeepsTheRecordsBefore) {
  ScriptedTable Table;
  Table.Lines = LinesOf(Fixture2003);
  // The fourth read fails. The 2003 fixture has no header, so its first lines are the four records
  // kept.
  Table.FailingRead = 4;
  int OpenFiles = 0;
  ScriptedFile File(Table, OpenFiles);
  const NubaseOutcome Outcome = ReadNubase(File, Every);
  EXPECT_EQ(Outcome.End, ReadEnd::Unreadable);
  // The double's failure reaches the outcome unchanged.
  EXPECT_EQ(Outcome.Failure, Table.Failure);
  EXPECT_EQ(Names(Outcome), (std::vector<std::string>{"1n", "3H", "3Li", "6B"}));
  // Years after the failed read are never seen, so the edition stays unknown.
  EXPECT_EQ(Outcome.Evaluation, "");
}

// ---- files that are not NUBASE ----

struct RefusedCase {
  const char* Name;
  std::string Path;
  ReadEnd End;
  FailureReport Failure;
  friend void PrintTo(const RefusedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, IsRefusedWithTheReason) {
  // Every policy must refuse the file the same way, so recognising the file does not depend on
  // what is taken.
  for (const NubasePolicy Policy : {Every, GroundStates, UpTo({26, 56})}) {
    const NubaseOutcome Outcome = ReadPath(GetParam().Path, Policy);
    EXPECT_EQ(Outcome.End, GetParam().End);
    EXPECT_EQ(Outcome.Failure, GetParam().Failure);
    EXPECT_TRUE(Outcome.States.empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedCase{"MassTable2020", VELKORA_DATA_DIR "/mass.mas20.txt", ReadEnd::WrongKind, WrongKind(TableKind::MassTable, TableKind::Nubase)},
        RefusedCase{"MassTable1995", Editions + "/mass_exp.mas95", ReadEnd::WrongKind, WrongKind(TableKind::MassTable, TableKind::Nubase)},
        RefusedCase{"ReactionsPart1", VELKORA_DATA_DIR "/rct1.mas20.txt", ReadEnd::WrongKind, WrongKind(TableKind::ReactionPart1, TableKind::Nubase)},
        RefusedCase{"ReactionsPart2", VELKORA_DATA_DIR "/rct2_1.mas20.txt", ReadEnd::WrongKind, WrongKind(TableKind::ReactionPart2, TableKind::Nubase)},
        RefusedCase{"ReactionsPart2Of1983", Editions + "/rct2.mas83", ReadEnd::WrongKind, WrongKind(TableKind::ReactionPart2, TableKind::Nubase)},
        RefusedCase{"Text", Editions + "/README.md", ReadEnd::NoRecord, NotATable()}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(RefusedFileTest, TheMessagesSayWhatTheFileIs) {
  // WrongKind names the file's own kind first, then the kind it was given as.
  EXPECT_EQ(WrongKind(TableKind::MassTable, TableKind::Nubase).Description,
            "this is a mass table (mass excess, binding energy, …), given as the NUBASE table");
  EXPECT_EQ(WrongKind(TableKind::ReactionPart1, TableKind::Nubase).Description,
            "this is part 1 of the reaction energies (S(2n), S(2p), …), given as the NUBASE table");
  EXPECT_EQ(NotATable().Description, "not a table of the evaluation");
}

}  // namespace
}  // namespace velkora
