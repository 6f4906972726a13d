// SPDX-License-Identifier: MIT
// What a person reads of the records of the published NUBASE2020 file.
#include "nubase/NubaseText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>

namespace velkora {
namespace {

// The published file's records by the name NUBASE gives their state: "99mTc".
const std::map<std::string, std::string>& PublishedRecords() {
  // Built on the first call and kept for the whole test program, so the file is read once however
  // many tests use it. If VELKORA_NUBASE_TABLE cannot be opened, getline fails at once and the map
  // stays empty, so every Decoded call then records a failure.
  static const std::map<std::string, std::string> Records = [] {
    std::map<std::string, std::string> ByName;
    std::ifstream In(VELKORA_NUBASE_TABLE, std::ios::binary);
    // Lines that IsNubaseRecord rejects are skipped before any decoding.
    for (std::string Line; std::getline(In, Line);) {
      if (!IsNubaseRecord(Line)) continue;
      const auto Decoded = DecodeNubaseRecord(Line);
      // Only lines whose decoding holds a NubaseState are kept, and lines that decode to any other
      // alternative are dropped. The raw line is stored rather than the state, so a failure can
      // print it; emplace keeps the first line if two records share a name.
      if (const auto* State = std::get_if<NubaseState>(&Decoded))
        ByName.emplace(PlainName(*State), Line);
    }
    return ByName;
  }();
  return Records;
}

// Decodes the named record again from its stored line. A name the file lacks is a non-fatal
// failure: the test goes on with a value-initialized state, so its later checks fail rather than
// crash.
NubaseState Decoded(const std::string& Name) {
  const auto Found = PublishedRecords().find(Name);
  if (Found == PublishedRecords().end()) {
    ADD_FAILURE() << Name << " is not in the published file";
    return {};
  }
  // Only lines that decoded to a NubaseState were stored, so this get is expected to succeed; if
  // it did not, std::get would throw std::bad_variant_access.
  return std::get<NubaseState>(DecodeNubaseRecord(Found->second));
}

// A test name of a state or mode: "99mTc", "Bminus", "24Neplus26Ne".
std::string Named(std::string_view Name) {
  // Builds a googletest parameter name, which may hold only letters, digits and underscores. Signs
  // are spelled out so that "B+" and "B-" give the distinct names "Bplus" and "Bminus"; any other
  // character, including each byte of a multi-byte UTF-8 character, becomes '_'.
  std::string Text;
  for (const char C : Name) {
    if (C == '+')
      Text += "plus";
    else if (C == '-')
      Text += "minus";
    else
      Text += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
  }
  return Text;
}

// One record's expected half-life: Name is its key in PublishedRecords, Text what HalfLifeText
// must return and Estimated what HalfLifeEstimated must report.
struct HalfLifeCase {
  const char* Name;
  const char* Text;
  bool Estimated;
  // Lets googletest print a failing case by its record name instead of by the raw bytes of the
  // struct.
  friend void PrintTo(const HalfLifeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HalfLifeTextTest : public testing::TestWithParam<HalfLifeCase> {};

// The state comes from the published file, so each case checks the decoder and the text together.
TEST_P(HalfLifeTextTest, ShowsTheRecordsHalfLife) {
  const NubaseState State = Decoded(GetParam().Name);
  EXPECT_EQ(HalfLifeText(State.HalfLife), GetParam().Text);
  EXPECT_EQ(HalfLifeEstimated(State.HalfLife), GetParam().Estimated);
}

// Each key becomes its test name through Named; "11iB" expects an empty text, as its half-life
// columns hold nothing to show.
INSTANTIATE_TEST_SUITE_P(
    Published, HalfLifeTextTest,
    testing::Values(
        HalfLifeCase{"3H", "12.32 ± 0.02 y", false}, HalfLifeCase{"1n", "609.8 ± 0.6 s", false},
        HalfLifeCase{"99Tc", "211.1 ± 1.2 ky", false},
        HalfLifeCase{"99mTc", "6.0066 ± 0.0002 h", false},
        HalfLifeCase{"178nHf", "31 ± 1 y", false},
        // Trailing zeros are digits of the file too.
        HalfLifeCase{"231Pa", "32.65 ± 0.20 ky", false}, HalfLifeCase{"48Ca", "56 ± 10 Ey", false},
        HalfLifeCase{"129mPr", "26 ± 11 µs", true}, HalfLifeCase{"56Fe", "stable", false},
        HalfLifeCase{"3Li", "particle unstable", false},
        // The estimate 30# with a limit in its own unit in the uncertainty field.
        HalfLifeCase{"43Si", "30 ms (> 260 ns)", true}, HalfLifeCase{"19Na", "> 1 as", false},
        HalfLifeCase{"170Re", "> 1 s", true}, HalfLifeCase{"90pNb", "< 1 µs", false},
        HalfLifeCase{"126nSb", "≈ 11 s", false},
        // A limit of a decay never seen; "E" of "Ey" is no exponent.
        HalfLifeCase{"40Ca", "stable (> 9.9 Zy)", false},
        HalfLifeCase{"70Zn", "stable (> 3.8 Ey)", false},
        HalfLifeCase{"130Ba", "stable (≈ 1 Zy)", false},
        HalfLifeCase{"180mTa", "stable (> 45 Py)", false},
        // No value, only the limit in the uncertainty's columns.
        HalfLifeCase{"21C", "< 30 ns", false}, HalfLifeCase{"68Br", "≈ 40 ns", false},
        HalfLifeCase{"11iB", "", false}),
    [](const auto& Info) { return Named(Info.param.Name); });

// Printed is the mode as the decay field spells it; Text is what DecayModeText must make of it.
struct ModeCase {
  const char* Printed;
  const char* Text;
  friend void PrintTo(const ModeCase& Case, std::ostream* Out) { *Out << Case.Printed; }
};

class DecayModeTextTest : public testing::TestWithParam<ModeCase> {};

// Takes the mode string alone, with no record from the file.
TEST_P(DecayModeTextTest, WritesTheModeAsPhysicistsDo) {
  // The cases expect each part of a compound mode translated, "B+pA" becoming "β⁺pα", while
  // cluster names such as "24Ne" and "3He" stay unchanged.
  EXPECT_EQ(DecayModeText(GetParam().Printed), GetParam().Text);
}

// Modes as the decay field prints them.
INSTANTIATE_TEST_SUITE_P(
    Published, DecayModeTextTest,
    testing::Values(ModeCase{"B-", "β⁻"}, ModeCase{"B+", "β⁺"}, ModeCase{"EC", "ε"},
                    ModeCase{"A", "α"}, ModeCase{"IT", "IT"}, ModeCase{"SF", "SF"},
                    ModeCase{"B-n", "β⁻n"}, ModeCase{"B-2n", "β⁻2n"}, ModeCase{"B+pA", "β⁺pα"},
                    ModeCase{"B+SF", "β⁺SF"}, ModeCase{"EC+B+", "ε+β⁺"}, ModeCase{"2B-", "2β⁻"},
                    ModeCase{"2B+", "2β⁺"}, ModeCase{"2p", "2p"}, ModeCase{"3He", "3He"},
                    ModeCase{"24Ne", "24Ne"}, ModeCase{"24Ne+26Ne", "24Ne+26Ne"},
                    ModeCase{"28Mg", "28Mg"}),
    [](const auto& Info) { return Named(Info.param.Printed); });

// One record's expected decay line: Text is what DecayModesText shows for its branches and
// Estimated what BranchesEstimated reports for them.
struct DecaysCase {
  const char* Name;
  const char* Text;
  bool Estimated;
  friend void PrintTo(const DecaysCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DecayModesTextTest : public testing::TestWithParam<DecaysCase> {};

TEST_P(DecayModesTextTest, ShowsEveryEntryWithItsIntensity) {
  const NubaseState State = Decoded(GetParam().Name);
  // Only the branches are passed, so "56Fe", whose field holds just its abundance, expects an
  // empty text.
  EXPECT_EQ(DecayModesText(State.Decays), GetParam().Text);
  EXPECT_EQ(BranchesEstimated(State.Decays), GetParam().Estimated);
}

// Branches appear in the file's order, joined by "; ", each with its intensity or "?" when the
// file gives none; the cases cover single branches, limits, estimates, powers of ten and entries
// kept exactly as printed.
INSTANTIATE_TEST_SUITE_P(
    Published, DecayModesTextTest,
    testing::Values(
        DecaysCase{"3H", "β⁻ 100 %", false},
        DecaysCase{"99mTc", "IT ≈ 100 %; β⁻ 0.0037(6) %", false},
        DecaysCase{"43S", "β⁻ 100 %; β⁻n 40(10) %", false},
        DecaysCase{"43Si", "β⁻ ?; β⁻n ?; β⁻2n ?", false},
        DecaysCase{"55Cu", "β⁺ 100 %; β⁺p ?", false},  // "B+p=?"
        DecaysCase{"56mSc", "β⁻ 100 %; β⁻n > 12 %; β⁻2n ?", false},
        DecaysCase{"76Ge", "2β⁻ 100 %", false}, DecaysCase{"48Ca", "2β⁻ ?; β⁻ ?", false},
        // The uncertainty printed with its own full stop stays in the intensity's unit; a small
        // branch printed with a power of ten is written as physicists write it, the uncertainty
        // in the same power.
        DecaysCase{"49Ni", "β⁺ 100 %; β⁺p 83.4(13.2) %", false},
        DecaysCase{"230Th", "α 100 %; SF < 4 × 10⁻¹² %; 24Ne (5.8 ± 1.3) × 10⁻¹¹ %", false},
        DecaysCase{"231Pa", "α 100 %; SF < 3 × 10⁻¹⁰ %; 24Ne (13.4 ± 1.7) × 10⁻¹⁰ %; 23F 9.9 × 10⁻¹³ %", false},
        DecaysCase{"8jBe", "n 39.4 %; d 27.0 %; 3H 11.7 %; α 7.9 %; p 6.9 %; 3He 6.6 %; IT 0.60 %",
                   false},
        // Entries outside the grammar are given as printed, among those that are not.
        DecaysCase{"24Ne", "B-=100[gs=0,m=100]", false},
        DecaysCase{"43Cr", "β⁺ 100 %; β⁺p 79.3(30) %; β⁺2p 11.6(10) %; B+3p=0.13 +18-8; β⁺α ?",
                   false},
        DecaysCase{"118nIn", "IT=98.6 3[gs=0,m=98.6]; β⁻ 1.4(3) %", false},
        DecaysCase{"113I", "β⁺ 100 %; α 3.310 × 10⁻⁵ %; β⁺α ?", true},
        DecaysCase{"38Si", "β⁻ 100 %; β⁻n 25(10) %", true},  // "B-=100#"
        DecaysCase{"56Fe", "", false}),                      // its abundance only
    [](const auto& Info) { return Named(Info.param.Name); });

// Name is the record key and Text what AbundanceText must show for its isotopic abundance.
struct AbundanceCase {
  const char* Name;
  const char* Text;
  friend void PrintTo(const AbundanceCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class AbundanceTextTest : public testing::TestWithParam<AbundanceCase> {};

TEST_P(AbundanceTextTest, ShowsTheIsotopicAbundance) {
  const NubaseState State = Decoded(GetParam().Name);
  // Stops the test when the state has no abundance, since dereferencing an empty optional below
  // would be undefined behaviour.
  ASSERT_TRUE(State.Abundance);
  EXPECT_EQ(AbundanceText(*State.Abundance), GetParam().Text);
}

// "231Pa" expects "100 %" with no uncertainty at all.
INSTANTIATE_TEST_SUITE_P(
    Published, AbundanceTextTest,
    testing::Values(AbundanceCase{"56Fe", "91.754(106) %"}, AbundanceCase{"1H", "99.9855(78) %"},
                    AbundanceCase{"3He", "0.0002(2) %"}, AbundanceCase{"178Hf", "27.28(28) %"},
                    AbundanceCase{"180mTa", "0.01201(32) %"}, AbundanceCase{"231Pa", "100 %"}),
    [](const auto& Info) { return Named(Info.param.Name); });

// Name is the record key; Shown is RaisedName's text, with the mass number and any state letter
// raised.
struct NameCase {
  const char* Name;
  const char* Shown;
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StateNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(StateNameTest, RaisesTheMassNumberAndTheLetter) {
  // Passes the decoded state, not the key, so the name is rebuilt from the record's own fields.
  EXPECT_EQ(RaisedName(Decoded(GetParam().Name)), GetParam().Shown);
}

// The cases expect "1n" shown as a bare "n", and the "q" of "90qNb" left on the line, a letter
// Unicode has no raised form for, while the other state letters are raised.
INSTANTIATE_TEST_SUITE_P(Published, StateNameTest,
                         testing::Values(NameCase{"1n", "n"}, NameCase{"1H", "¹H"},
                                         NameCase{"56Fe", "⁵⁶Fe"}, NameCase{"99mTc", "⁹⁹ᵐTc"},
                                         NameCase{"178nHf", "¹⁷⁸ⁿHf"}, NameCase{"178pHf", "¹⁷⁸ᵖHf"},
                                         NameCase{"90qNb", "⁹⁰qNb"}, NameCase{"90rNb", "⁹⁰ʳNb"},
                                         NameCase{"98xY", "⁹⁸ˣY"}, NameCase{"11iB", "¹¹ⁱB"},
                                         NameCase{"8jBe", "⁸ʲBe"}, NameCase{"295Og", "²⁹⁵Og"}),
                         [](const auto& Info) { return Named(Info.param.Name); });

// Keeps only ASCII digits. Raised digits are multi-byte UTF-8 and are dropped, so "(5.8 ± 1.3) ×
// 10⁻¹¹ %" gives "581310"; AsPrinted must turn the power back into "e-11" before digits are
// compared.
std::string DigitsOf(std::string_view Text) {
  std::string Digits;
  for (const char C : Text)
    if (C >= '0' && C <= '9') Digits += C;
  return Digits;
}

// A branch written with its power of ten, "(5.8 ± 1.3) × 10⁻¹¹ %", back in the order NUBASE prints
// its digits: "5.8e-11 13 %".
std::string AsPrinted(std::string Text) {
  // The separator after which raised characters form the exponent.
  static const std::string Times = " × 10";
  // Index 0 is the raised minus and index k the raised digit k-1, which the exponent arithmetic
  // below relies on.
  static const std::array<std::string, 11> Raised = {"⁻", "⁰", "¹", "²", "³", "⁴",
                                                      "⁵", "⁶", "⁷", "⁸", "⁹"};
  // Each pass rewrites the first remaining power of ten, so the next find, from the start again,
  // meets the next one.
  for (std::size_t At = Text.find(Times); At != std::string::npos; At = Text.find(Times)) {
    std::size_t End = At + Times.size();
    std::string Exponent = "e";
    // Repeats until no raised character follows: "⁻¹¹" yields '-', then '1', then '1', making
    // "e-11".
    for (bool Read = true; Read;) {
      Read = false;
      for (std::size_t Digit = 0; Digit < Raised.size(); ++Digit)
        if (Text.compare(End, Raised[Digit].size(), Raised[Digit]) == 0) {
          Exponent += Digit == 0 ? '-' : static_cast<char>('0' + Digit - 1);
          End += Raised[Digit].size();
          Read = true;
        }
    }
    // Mantissa is all the text before the separator, earlier branches included; only its tail
    // changes.
    std::string Mantissa = Text.substr(0, At), Uncertainty;
    // A closing parenthesis marks a value with its uncertainty, as in "(5.8 ± 1.3)".
    if (Mantissa.ends_with(')')) {
      const std::size_t Open = Mantissa.rfind('(');
      // The last '(' opens this branch's value, so parentheses in earlier branches are not taken.
      const std::size_t PlusMinus = Mantissa.find(" ± ", Open);
      // In units of the last digit, as printed: "0.4" is the "4" of "2.0e-5 4".
      Uncertainty = Mantissa.substr(PlusMinus + 4, Mantissa.size() - 1 - PlusMinus - 4);
      // The text between " ± ", four bytes in UTF-8, and the ')' loses its stop and leading zeros:
      // "1.3" becomes "13", "0.04" becomes "4".
      std::erase(Uncertainty, '.');
      Uncertainty = " " + Uncertainty.substr(Uncertainty.find_first_not_of('0'));
      // Drops the '(' and everything from " ± " on, so "24Ne (5.8 ± 1.3)" becomes "24Ne 5.8".
      Mantissa = Mantissa.substr(0, Open) + Mantissa.substr(Open + 1, PlusMinus - Open - 1);
    }
    // Worked: "24Ne 5.8" + "e-11" + " 13" + " %…" gives "24Ne 5.8e-11 13 %…".
    Text = Mantissa + Exponent + Uncertainty + Text.substr(End);
  }
  return Text;
}

// Checks the helper itself, on which the record test below depends; the second case has a limit
// before the parenthesis.
TEST(NubaseTextTest, APowerOfTenIsReadBackInThePrintedOrder) {
  EXPECT_EQ(AsPrinted("α 100 %; 24Ne (5.8 ± 1.3) × 10⁻¹¹ %; 23F 9.9 × 10⁻¹³ %"),
            "α 100 %; 24Ne 5.8e-11 13 %; 23F 9.9e-13 %");
  EXPECT_EQ(AsPrinted("β⁺α < (2.0 ± 0.4) × 10⁻⁵ %"), "β⁺α < 2.0e-5 4 %");
}

// Nothing the file says is lost or rounded: every text holds the digits of its fields, in their
// order, and no "#", which red stands for.
TEST(NubaseTextTest, EveryRecordShowsTheDigitsItPrints) {
  // Runs over every record kept in PublishedRecords, printing the raw line with each failure.
  for (const auto& [Name, Line] : PublishedRecords()) {
    const NubaseState State = Decoded(Name);
    const NubaseHalfLife& HalfLife = State.HalfLife;
    const std::string Shown = HalfLifeText(HalfLife);
    // Compares digit sequences, so a rounded, dropped or reordered digit fails: "32.65 ± 0.20 ky"
    // gives "32650020", the same as "32.65" followed by "0.20".
    EXPECT_EQ(DigitsOf(Shown), DigitsOf(HalfLife.ValueText + HalfLife.UncertaintyText)) << Line;
    EXPECT_EQ(Shown.find('#'), std::string::npos) << Line;

    // DecayText is the decay field as printed; the abundance entry is cut out of it because
    // DecayModesText shows only the branches.
    std::string Decays = State.DecayText;
    if (State.Abundance) {
      Decays.erase(Decays.find(State.Abundance->Text), State.Abundance->Text.size());
      // AsPrinted leaves a text without " × 10" unchanged, so it costs nothing when the abundance
      // has no power of ten.
      EXPECT_EQ(DigitsOf(AsPrinted(AbundanceText(*State.Abundance))), DigitsOf(State.Abundance->Text))
          << Line;
    }
    const std::string Modes = DecayModesText(State.Decays);
    // Worked: "24Ne (5.8 ± 1.3) × 10⁻¹¹ %" goes back to "24Ne 5.8e-11 13 %", whose digits match
    // the field's own; '#' and mode letters carry no digits to compare.
    EXPECT_EQ(DigitsOf(AsPrinted(Modes)), DigitsOf(Decays)) << Line;
    // An entry outside the grammar is shown as printed, its marks too.
    const bool AllUnderstood = std::all_of(State.Decays.begin(), State.Decays.end(),
                                           [](const NubaseBranch& B) { return B.Understood; });
    // A branch outside the grammar is shown as printed, so a '#' is forbidden only when every
    // branch was understood.
    if (AllUnderstood) {
      EXPECT_EQ(Modes.find('#'), std::string::npos) << Line;
    }
  }
}

}  // namespace
}  // namespace velkora
