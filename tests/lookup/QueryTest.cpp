// SPDX-License-Identifier: MIT
#include "names/Query.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lookup/Command.h"
#include "lookup/NuclideTable.h"
#include "masstable/TestDoubles.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// Renders each alternative of the parse result as one line of text, so that EXPECT_EQ compares
// parses as strings and prints a readable difference when they disagree. The state and the isomer
// number are appended only when present. For example, "Tc-99m" gives "symbol Tc A 99 state m", and
// "56Fe" gives "symbol Fe A 56" with nothing after it.
std::string Describe(const ParsedQuery& Query) {
  std::ostringstream Out;
  // std::get_if yields null for any other alternative, so the chain tries SymbolAndA, then ZAndA.
  // The last branch reads NoNuclide with std::get, which throws std::bad_variant_access if the
  // variant holds anything else.
  if (const auto* Named = std::get_if<SymbolAndA>(&Query)) {
    Out << "symbol " << Named->Symbol << " A " << Named->A;
    if (Named->State) Out << " state " << *Named->State;
    if (Named->Isomer) Out << " isomer " << *Named->Isomer;
  } else if (const auto* Numbers = std::get_if<ZAndA>(&Query))
    Out << "Z " << Numbers->Z << " A " << Numbers->A;
  else
    Out << "no nuclide: " << std::get<NoNuclide>(Query).Reason;
  return Out.str();
}

// Covers parsing alone, with no table involved. The symbol and mass number may come in either
// order, with or without one hyphen. Leading zeros and surrounding spaces, tabs or a carriage
// return are accepted. The symbol is kept as typed, so "fe" stays lower case. "Z,A" pairs may have
// spaces around the comma. 32767 is the largest value accepted for either number, and 32768 is
// refused with a reason naming which number is out of range. A non-ASCII byte sequence in the
// symbol is refused as not a nuclide name.
TEST(QueryTest, SymbolAndMassNumberInEitherOrderOrZAndA) {
  const std::vector<std::pair<std::string, ParsedQuery>> Cases = {
      {"56Fe", SymbolAndA{"Fe", 56}},
      {"Fe56", SymbolAndA{"Fe", 56}},
      {"Fe-56", SymbolAndA{"Fe", 56}},
      {"fe-56", SymbolAndA{"fe", 56}},
      {"56-Fe", SymbolAndA{"Fe", 56}},
      {"1n", SymbolAndA{"n", 1}},
      {"n1", SymbolAndA{"n", 1}},
      {"295Og", SymbolAndA{"Og", 295}},
      {"0056Fe", SymbolAndA{"Fe", 56}},
      {"  Fe-56\t", SymbolAndA{"Fe", 56}},
      {"Fe56\r", SymbolAndA{"Fe", 56}},
      {"0Fe", SymbolAndA{"Fe", 0}},  // a name; the table has no such nuclide
      {"26,56", ZAndA{26, 56}},
      {" 26 , 56 ", ZAndA{26, 56}},
      {"0,1", ZAndA{0, 1}},
      {"32767,32767", ZAndA{32767, 32767}},
      {"", NoNuclide{"empty query"}},
      {"   ", NoNuclide{"empty query"}},
      {"Fe", NoNuclide{"no mass number"}},
      {"56", NoNuclide{"no element symbol"}},
      {"Fe-", NoNuclide{"not a nuclide name"}},
      {"-56Fe", NoNuclide{"not a nuclide name"}},
      {"Fe--56", NoNuclide{"not a nuclide name"}},
      {"Fe 56", NoNuclide{"not a nuclide name"}},
      {"Fe56Co", NoNuclide{"not a nuclide name"}},
      {"56Fe56", NoNuclide{"not a nuclide name"}},
      {"Fe5.6", NoNuclide{"not a nuclide name"}},
      {"Fe+56", NoNuclide{"not a nuclide name"}},
      {"F\xC3\xA9"
       "56",
       NoNuclide{"not a nuclide name"}},
      {"26,", NoNuclide{"not a nuclide name"}},
      {",56", NoNuclide{"not a nuclide name"}},
      {"26,56,1", NoNuclide{"not a nuclide name"}},
      {"-26,56", NoNuclide{"not a nuclide name"}},
      {"Fe,56", NoNuclide{"not a nuclide name"}},
      {"Fe32768", NoNuclide{"mass number out of range"}},
      {"99999999999999999999Fe", NoNuclide{"mass number out of range"}},
      {"32768,1", NoNuclide{"proton number out of range"}},
      {"1,32768", NoNuclide{"mass number out of range"}},
  };
  // The query text is quoted in the failure message so that cases differing only in whitespace,
  // such as the tab and carriage-return ones, can be told apart.
  for (const auto& [Text, Expected] : Cases)
    EXPECT_EQ(Describe(ParseQuery(Text)), Describe(Expected)) << '"' << Text << '"';
}

// A name that may name a state: as ParseQuery reads it, and what the index resolves it to.
struct StateCase {
  // Becomes the gtest parameter name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so it
  // must be unique within the suite and usable as a test name.
  std::string Name;
  std::string Text;
  std::string Parsed;    // as Describe gives it
  // Produced by the Describe overload for Answer, declared below.
  std::string Resolved;  // "Z 43 A 99 state m found", or "no nuclide: " and the reason
};

// A table with symbols that a state letter could be taken for or could precede.
const std::vector<NuclideRecord> StateRecords = {
    {0, 1, "n", "", 1},     {0, 16, "n", "", 2},     {7, 16, "N", "", 3},    {25, 56, "Mn", "", 4},
    {43, 99, "Tc", "", 5},  {50, 100, "Ab", "", 6},  {51, 100, "AB", "", 7}, {53, 130, "I", "", 8},
    {72, 178, "Hf", "", 9}, {73, 178, "Ta", "", 10},
};

// A NoNuclide answer shows only its reason. Any other answer shows Z, A and the state if there is
// one, then "found" only for Kind::Found and "not found" otherwise. For example, "Tc-98m" gives "Z
// 43 A 98 state m not found", because StateRecords holds technetium only at A = 99.
std::string Describe(const Answer& Found) {
  if (Found.What == Answer::Kind::NoNuclide) return "no nuclide: " + Found.Reason;
  std::string Text = "Z " + std::to_string(Found.Z) + " A " + std::to_string(Found.A);
  if (!Found.State.empty()) Text += " state " + Found.State;
  return Text + (Found.What == Answer::Kind::Found ? " found" : " not found");
}

class StateQueryTest : public testing::TestWithParam<StateCase> {};

// Checks the parser and the index separately. The parser leaves a letter typed before the symbol
// joined to it ("99mTc" is parsed as symbol "mTc"), and it is Resolve that splits such a letter
// off as the state.
TEST_P(StateQueryTest, ParsedAndResolved) {
  const StateCase& Case = GetParam();
  const ParsedQuery Parsed = ParseQuery(Case.Text);
  EXPECT_EQ(Describe(Parsed), Case.Parsed);
  // A fresh table is built from StateRecords for every case, so no case depends on another.
  const RecordTable Masses({"t", "t", false}, testing_support::RecordsOf(StateRecords));
  // Resolve is handed the raw text, not Parsed, so this line checks the whole path from text to
  // answer.
  EXPECT_EQ(Describe(NuclideIndex(Masses).Resolve(Case.Text)), Case.Resolved);
}

// These cases show the rules that Resolve follows. After the number, only "m" is taken as a state
// letter, in either case, and it is stored lower case. Before the symbol, an exact symbol match
// wins: "1n" is the neutron, and "16mn" is state m of the neutron, not manganese. "m1" maps to
// state m and "m2" to state n. Any other isomer number is kept as "m" followed by its digits, as
// with "m3" and "m0". Symbols are checked against the element list, not the table, so the table's
// "Ab" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateQueryTest,
    testing::Values(
        StateCase{"LetterBeforeSymbol", "99mTc", "symbol mTc A 99", "Z 43 A 99 state m found"},
        StateCase{"LetterAfterHyphenatedNumber", "Tc-99m", "symbol Tc A 99 state m",
                  "Z 43 A 99 state m found"},
        StateCase{"LetterAfterNumber", "Tc99m", "symbol Tc A 99 state m",
                  "Z 43 A 99 state m found"},
        StateCase{"LetterAfterNumberInCapitals", "Tc-99M", "symbol Tc A 99 state m",
                  "Z 43 A 99 state m found"},
        StateCase{"SecondIsomer", "178nTa", "symbol nTa A 178", "Z 73 A 178 state n found"},
        StateCase{"GroundStateOfTheSameA", "178Hf", "symbol Hf A 178", "Z 72 A 178 found"},
        // The symbol as typed comes first: "n" is the neutron's.
        StateCase{"NeutronStaysTheNeutron", "1n", "symbol n A 1", "Z 0 A 1 found"},
        StateCase{"IsomerOfNitrogen", "16mN", "symbol mN A 16", "Z 7 A 16 state m found"},
        StateCase{"SecondIsomerOfIodine", "130nI", "symbol nI A 130", "Z 53 A 130 state n found"},
        // Typed exactly after a letter comes before any case: "mn" is not manganese.
        StateCase{"LetterAndNeutronBeforeManganese", "16mn", "symbol mn A 16",
                  "Z 0 A 16 state m found"},
        StateCase{"WholeSymbolRegardlessOfCase", "56MN", "symbol MN A 56", "Z 25 A 56 found"},
        StateCase{"LetterAndSymbolRegardlessOfCase", "99mtc", "symbol mtc A 99",
                  "Z 43 A 99 state m found"},
        StateCase{"CapitalLetterBeforeSymbol", "99MTc", "symbol MTc A 99",
                  "Z 43 A 99 state m found"},
        StateCase{"StateOfANuclideNotInTheTable", "Tc-98m", "symbol Tc A 98 state m",
                  "Z 43 A 98 state m not found"},
        // The table's "Ab" and "AB" are no IUPAC symbols.
        StateCase{"TableSymbolAfterTheLetter", "100mab", "symbol mab A 100",
                  "no nuclide: unknown element symbol \"mab\""},
        StateCase{"UnknownWithALetter", "16mXx", "symbol mXx A 16",
                  "no nuclide: unknown element symbol \"mXx\""},
        StateCase{"LetterAlone", "99m", "symbol m A 99",
                  "no nuclide: unknown element symbol \"m\""},
        StateCase{"LetterOfNoState", "Tc-99a", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"TwoLettersAfterNumber", "Tc-99mm", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"LetterAfterHyphen", "Tc-99-m", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"NumbersTakeNoLetter", "43,99m", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        // Isomers numbered as physicists write them: m1 is NUBASE's m, m2 its n; no symbol
        // holds a digit, so the number ends the letter wherever it stands.
        StateCase{"SecondIsomerBeforeSymbol", "178m2Hf", "symbol Hf A 178 isomer 2",
                  "Z 72 A 178 state n found"},
        StateCase{"SecondIsomerAfterHyphenatedNumber", "Hf-178m2", "symbol Hf A 178 isomer 2",
                  "Z 72 A 178 state n found"},
        StateCase{"SecondIsomerAfterNumber", "Hf178m2", "symbol Hf A 178 isomer 2",
                  "Z 72 A 178 state n found"},
        StateCase{"FirstIsomerInCapitals", "178M1HF", "symbol HF A 178 isomer 1",
                  "Z 72 A 178 state m found"},
        StateCase{"FirstIsomerAfterHyphen", "178-m1Ta", "symbol Ta A 178 isomer 1",
                  "Z 73 A 178 state m found"},
        StateCase{"IsomerOfTheNeutronsSymbol", "16m1n", "symbol n A 16 isomer 1",
                  "Z 0 A 16 state m found"},
        // NUBASE gives a third isomer no fixed letter: the number stays, to be refused.
        StateCase{"ThirdIsomer", "178m3Hf", "symbol Hf A 178 isomer 3",
                  "Z 72 A 178 state m3 found"},
        StateCase{"IsomerNumberZero", "Tc-99m0", "symbol Tc A 99 isomer 0",
                  "Z 43 A 99 state m0 found"},
        StateCase{"IsomerOfANuclideNotInTheTable", "98m1Tc", "symbol Tc A 98 isomer 1",
                  "Z 43 A 98 state m not found"},
        StateCase{"IsomerOfAnUnknownSymbol", "16m2Xx", "symbol Xx A 16 isomer 2",
                  "no nuclide: unknown element symbol \"Xx\""},
        StateCase{"IsomerNumberWithoutSymbol", "178m2", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"IsomerNumberAndLetter", "Hf-178m2m", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"IsomerNumberBeforeNumber", "Hf-m2178", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"IsomerNumberBeyondRange", "Hf-178m99999", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"},
        StateCase{"OtherLetterWithNumber", "178n2Hf", "no nuclide: not a nuclide name",
                  "no nuclide: not a nuclide name"}),
    [](const testing::TestParamInfo<StateCase>& Info) { return Info.param.Name; });

// The plain name is the mass number followed directly by the symbol, with no separator, including
// for the neutron.
TEST(QueryTest, NameIsMassNumberThenSymbol) {
  EXPECT_EQ(PlainName(56, "Fe"), "56Fe");
  EXPECT_EQ(PlainName(1, "n"), "1n");
}

struct ArgumentCase {
  std::vector<std::string> Arguments;
  // Holds either the options rendered by Brief or "error: " followed by the usage message.
  std::string Expected;  // the options in brief, or "error: " and the message
};

// Compresses the parsed options into one comparable line. The table prints as "-" when unset, and
// nubase appears only when given. Any format other than Text or Csv prints as "json". Each nuclide
// is shown in brackets, so that a "-" nuclide remains visible.
std::string Brief(const std::variant<LookupOptions, UsageError>& Parsed) {
  if (const auto* Error = std::get_if<UsageError>(&Parsed)) return "error: " + Error->Message;
  const auto& O = std::get<LookupOptions>(Parsed);
  std::string Text = "table=" + O.Table.value_or("-") +
                     (O.Nubase ? " nubase=" + *O.Nubase : std::string()) + " format=" +
                     (O.Format == OutputFormat::Text  ? "text"
                      : O.Format == OutputFormat::Csv ? "csv"
                                                      : "json");
  if (O.All) Text += " all";
  if (O.Help) Text += " help";
  if (O.Version) Text += " version";
  for (const std::string& Nuclide : O.Nuclides) Text += " [" + Nuclide + "]";
  return Text;
}

// Options may stand before, between or after nuclides. Values may be given as "--opt value" or
// "--opt=value", and the short forms -f, -t, -a, -h and -V are accepted, as is the abbreviation
// "--form". "--" makes the rest nuclides, and a lone "-" is a nuclide. "-h" does not stop a later
// unknown option from failing. Combined short flags are read one by one, so "-ax" fails on "x". A
// missing value is reported under the long name even when "-t" was typed.
TEST(QueryTest, CommandLines) {
  const std::vector<ArgumentCase> Cases = {
      {{"Fe-56"}, "table=- format=text [Fe-56]"},
      {{"--format", "json", "56Fe", "4He"}, "table=- format=json [56Fe] [4He]"},
      {{"--format=csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"-f", "csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"--form", "csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"56Fe", "--table", "/t/M.dat"}, "table=/t/M.dat format=text [56Fe]"},
      {{"--table=/t/M.dat", "-"}, "table=/t/M.dat format=text [-]"},
      {{"-t", "x", "-a"}, "table=x format=text all"},
      {{"--nubase", "/t/N.dat", "99mTc"}, "table=- nubase=/t/N.dat format=text [99mTc]"},
      {{"99mTc", "--nubase"}, "error: option --nubase FILE needs a value"},
      {{"--all", "--format", "json"}, "table=- format=json all"},
      {{"--", "--all"}, "table=- format=text [--all]"},
      {{"-", "56Fe", "-"}, "table=- format=text [-] [56Fe] [-]"},
      {{"--help"}, "table=- format=text help"},
      {{"-h", "--bogus-later"}, "error: unknown option '--bogus-later'"},
      {{"--version"}, "table=- format=text version"},
      {{"-V", "56Fe"}, "table=- format=text version [56Fe]"},
      {{}, "error: no NUCLIDE given"},
      {{"--format", "csv"}, "error: no NUCLIDE given"},
      {{"--all", "56Fe"}, "error: --all takes no NUCLIDE"},
      {{"--format", "xml", "56Fe"}, "error: unknown format 'xml': text, csv or json"},
      {{"56Fe", "--format"}, "error: option --format text|csv|json needs a value"},
      {{"56Fe", "--table"}, "error: option --table FILE needs a value"},
      {{"56Fe", "-t"}, "error: option --table FILE needs a value"},
      {{"--bogus", "56Fe"}, "error: unknown option '--bogus'"},
      {{"--all=yes"}, "error: unknown option '--all=yes'"},
      {{"-x", "56Fe"}, "error: unknown option '-x'"},
      {{"-ax"}, "error: unknown option '-x'"},
  };
  for (const ArgumentCase& Case : Cases) {
    std::string Shown;
    // Joins the arguments into a single line so that a failing case can be identified in the
    // output.
    for (const std::string& Argument : Case.Arguments) Shown += " " + Argument;
    EXPECT_EQ(Brief(ParseArguments(Case.Arguments)), Case.Expected) << Shown;
  }
}

}  // namespace
}  // namespace velkora
