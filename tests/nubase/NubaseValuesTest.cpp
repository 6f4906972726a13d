// SPDX-License-Identifier: MIT
// Half-lives and decay entries, field by field, in the forms NUBASE2020 prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "nubase/NubaseValues.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

// Year is 365.2422 days, 31556926.08 s, the same number the unit cases give for "y", so the
// expected seconds below agree with them.
constexpr double Day = 86400;
constexpr double Year = 365.2422 * Day;

// Seconds is the unit's length in seconds, or nullopt when the unit must be refused.
struct UnitCase {
  const char* Unit;
  std::optional<double> Seconds;
  friend void PrintTo(const UnitCase& Case, std::ostream* Out) { *Out << Case.Unit; }
};

class HalfLifeUnitTest : public testing::TestWithParam<UnitCase> {};

// Checks the unit lookup and the scaled conversion together; both must refuse exactly the same
// units.
TEST_P(HalfLifeUnitTest, GivesSecondsOrNothing) {
  const UnitCase& Case = GetParam();
  const auto Seconds = HalfLifeUnitSeconds(Case.Unit);
  ASSERT_EQ(Seconds.has_value(), Case.Seconds.has_value());
  if (Seconds) {
    EXPECT_DOUBLE_EQ(*Seconds, *Case.Seconds);
  }
  // Scaling by 2.5 shows the value is multiplied by the unit's length: "m" gives 150 s.
  const auto Scaled = HalfLifeSeconds(2.5, Case.Unit);
  ASSERT_EQ(Scaled.has_value(), Case.Seconds.has_value());
  if (Scaled) {
    // EXPECT_DOUBLE_EQ allows four units in the last place, so the product may round apart from
    // the expected 2.5 × Seconds.
    EXPECT_DOUBLE_EQ(*Scaled, 2.5 * *Case.Seconds);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Units, HalfLifeUnitTest,
    testing::Values(
        UnitCase{"ys", 1e-24}, UnitCase{"zs", 1e-21}, UnitCase{"as", 1e-18}, UnitCase{"fs", 1e-15},
        UnitCase{"ps", 1e-12}, UnitCase{"ns", 1e-9}, UnitCase{"us", 1e-6}, UnitCase{"ms", 1e-3},
        UnitCase{"s", 1}, UnitCase{"m", 60}, UnitCase{"h", 3600}, UnitCase{"d", 86400},
        UnitCase{"y", 31556926.08}, UnitCase{"ky", 31556926.08e3}, UnitCase{"My", 31556926.08e6},
        UnitCase{"Gy", 31556926.08e9}, UnitCase{"Ty", 31556926.08e12},
        UnitCase{"Py", 31556926.08e15}, UnitCase{"Ey", 31556926.08e18},
        UnitCase{"Zy", 31556926.08e21}, UnitCase{"Yy", 31556926.08e24},
        // Not NUBASE's units: the unit is named exactly.
        UnitCase{"", std::nullopt}, UnitCase{"S", std::nullopt}, UnitCase{"Y", std::nullopt},
        UnitCase{"MS", std::nullopt}, UnitCase{"min", std::nullopt}, UnitCase{"yr", std::nullopt},
        UnitCase{"µs", std::nullopt}, UnitCase{" s", std::nullopt}),
    [](const auto& Info) {
      // Test names must be non-empty letters, digits and '_'; a unit of ASCII letters is its own
      // name, the rest take "Other" and their index, so "" is Other21, "µs" Other27 and " s"
      // Other28.
      const std::string Unit = Info.param.Unit;
      const bool Plain = !Unit.empty() && std::all_of(Unit.begin(), Unit.end(), [](char C) {
        return std::isalpha(static_cast<unsigned char>(C));
      });
      return Plain ? Unit : "Other" + std::to_string(Info.index);
    });
// clang-format on

struct HalfLifeCase {
  // Value, Unit and Uncertainty are the three field texts before padding. This HalfLifeCase is not
  // the one of the text tests: each sits in an unnamed namespace of its own source file, so the
  // names do not clash.
  const char* Name;
  const char* Value;
  const char* Unit;
  const char* Uncertainty;
  // Kind, Time, UncertaintySeconds and Limit are what ReadHalfLife must give; Limit is a bound
  // written in the uncertainty field with its own unit.
  HalfLifeKind Kind;
  std::optional<NubaseTime> Time;
  std::optional<double> UncertaintySeconds;
  std::optional<NubaseTime> Limit;
  friend void PrintTo(const HalfLifeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// Aggregate initialization, so the arguments follow NubaseTime's member order: relation, value,
// estimate mark, unit text, seconds.
NubaseTime Time(NubaseRelation Relation, double Value, bool Estimated, const char* Unit,
                double Seconds) {
  return {Relation, Value, Estimated, Unit, Seconds};
}

// A failing ASSERT here returns only from this helper; the calling test goes on with its other
// checks.
void ExpectSameTime(const std::optional<NubaseTime>& Got, const std::optional<NubaseTime>& Want) {
  ASSERT_EQ(Got.has_value(), Want.has_value());
  // Both empty: nothing more to compare.
  if (!Got) return;
  EXPECT_EQ(Got->Relation, Want->Relation);
  // Value is compared exactly, while the derived Seconds gets DOUBLE_EQ's tolerance.
  EXPECT_EQ(Got->Value, Want->Value);
  EXPECT_EQ(Got->Estimated, Want->Estimated);
  EXPECT_EQ(Got->Unit, Want->Unit);
  EXPECT_DOUBLE_EQ(Got->Seconds, Want->Seconds);
}

class ReadHalfLifeTest : public testing::TestWithParam<HalfLifeCase> {};

TEST_P(ReadHalfLifeTest, KeepsThePrintedTextsAndGivesSeconds) {
  // Worked: "12.32" gets four blanks in front, making nine characters, and "0.02" becomes " 0.02
  // "; the expected texts are unpadded, so ReadHalfLife must trim every field.
  const HalfLifeCase& Case = GetParam();
  // The fields as wide as their columns, right-aligned as the file has them.
  const auto Read =
      ReadHalfLife(std::string(9 - std::string_view(Case.Value).size(), ' ') + Case.Value,
                   Case.Unit, std::string(" ") + Case.Uncertainty + "  ");
  // A DamagedField result ends the test here.
  ASSERT_TRUE(std::holds_alternative<NubaseHalfLife>(Read));
  const auto& HalfLife = std::get<NubaseHalfLife>(Read);
  EXPECT_EQ(HalfLife.Kind, Case.Kind);
  // ValueText keeps its marks as printed, such as "30#" or ">187", without blanks.
  EXPECT_EQ(HalfLife.ValueText, Case.Value);
  // The unit is compared with its trimmed text, so "  " means an empty unit.
  EXPECT_EQ(HalfLife.Unit, std::string(TrimBlanks(Case.Unit)));
  EXPECT_EQ(HalfLife.UncertaintyText, Case.Uncertainty);
  ExpectSameTime(HalfLife.Value, Case.Time);
  // A limit in the uncertainty field gives no UncertaintySeconds, only UncertaintyLimit.
  ASSERT_EQ(HalfLife.UncertaintySeconds.has_value(), Case.UncertaintySeconds.has_value());
  if (Case.UncertaintySeconds) {
    EXPECT_DOUBLE_EQ(*HalfLife.UncertaintySeconds, *Case.UncertaintySeconds);
  }
  ExpectSameTime(HalfLife.UncertaintyLimit, Case.Limit);
}

// Short names that keep each case of the table on one line.
constexpr auto Equal = NubaseRelation::Equal;
constexpr auto Above = NubaseRelation::Above;
constexpr auto Below = NubaseRelation::Below;
constexpr auto About = NubaseRelation::About;
// Worked from the cases: "<1.4" in " m" gives 84 s, ">9.9Zy" after "stbl" is a limit with no
// value, and a blank value with "<52ns" keeps Kind Blank yet carries the limit.
constexpr std::optional<NubaseTime> NoTime;
constexpr std::optional<double> NoSeconds;

// Every form of the half-life columns that NUBASE2020 prints, from its records.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FromTheFile, ReadHalfLifeTest,
    testing::Values(
        HalfLifeCase{"Tritium", "12.32", " y", "0.02", HalfLifeKind::Timed, Time(Equal, 12.32, false, "y", 12.32 * Year), 0.02 * Year, NoTime},
        HalfLifeCase{"Neutron", "609.8", " s", "0.6", HalfLifeKind::Timed, Time(Equal, 609.8, false, "s", 609.8), 0.6, NoTime},
        HalfLifeCase{"Tc99Ground", "211.1", "ky", "1.2", HalfLifeKind::Timed, Time(Equal, 211.1, false, "ky", 211.1e3 * Year), 1.2e3 * Year, NoTime},
        HalfLifeCase{"EstimateAndLimitInNanoseconds", "30#", "ms", ">260ns", HalfLifeKind::Timed, Time(Equal, 30, true, "ms", 0.03), NoSeconds, Time(Above, 260, false, "ns", 260e-9)},
        HalfLifeCase{"EstimatedUncertainty", "26#", "us", "11#", HalfLifeKind::Timed, Time(Equal, 26, true, "us", 26e-6), 11e-6, NoTime},
        HalfLifeCase{"EstimateWithFraction", "1.8#", " s", "", HalfLifeKind::Timed, Time(Equal, 1.8, true, "s", 1.8), NoSeconds, NoTime},
        HalfLifeCase{"LowerLimit", ">187", "ns", "", HalfLifeKind::Timed, Time(Above, 187, false, "ns", 187e-9), NoSeconds, NoTime},
        HalfLifeCase{"UpperLimitWithFraction", "<1.4", " m", "", HalfLifeKind::Timed, Time(Below, 1.4, false, "m", 84), NoSeconds, NoTime},
        HalfLifeCase{"About", "~200", "ms", "", HalfLifeKind::Timed, Time(About, 200, false, "ms", 0.2), NoSeconds, NoTime},
        HalfLifeCase{"EstimatedLimit", ">1#", "us", "", HalfLifeKind::Timed, Time(Above, 1, true, "us", 1e-6), NoSeconds, NoTime},
        HalfLifeCase{"Yoctoseconds", "139", "ys", "10", HalfLifeKind::Timed, Time(Equal, 139, false, "ys", 139e-24), 10e-24, NoTime},
        HalfLifeCase{"StableWithLimit", "stbl", "  ", ">9.9Zy", HalfLifeKind::Stable, NoTime, NoSeconds, Time(Above, 9.9, false, "Zy", 9.9e21 * Year)},
        HalfLifeCase{"StableWithBlankBeforeUnit", "stbl", "  ", ">45 Py", HalfLifeKind::Stable, NoTime, NoSeconds, Time(Above, 45, false, "Py", 45e15 * Year)},
        HalfLifeCase{"StableAboutAZettayear", "stbl", "  ", "~1Zy", HalfLifeKind::Stable, NoTime, NoSeconds, Time(About, 1, false, "Zy", 1e21 * Year)},
        HalfLifeCase{"Stable", "stbl", "  ", "", HalfLifeKind::Stable, NoTime, NoSeconds, NoTime},
        HalfLifeCase{"ParticleUnstable", "p-unst", "  ", "", HalfLifeKind::ParticleUnstable, NoTime, NoSeconds, NoTime},
        HalfLifeCase{"OnlyAnUpperLimit", "", "  ", "<52ns", HalfLifeKind::Blank, NoTime, NoSeconds, Time(Below, 52, false, "ns", 52e-9)},
        HalfLifeCase{"OnlyAnUpperLimitWithBlank", "", "  ", "<26 ns", HalfLifeKind::Blank, NoTime, NoSeconds, Time(Below, 26, false, "ns", 26e-9)},
        HalfLifeCase{"Blank", "", "  ", "", HalfLifeKind::Blank, NoTime, NoSeconds, NoTime}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct DamagedHalfLifeCase {
  // Quantity names the refused field and Text its trimmed text: "  stable " is reported as
  // "stable", an empty unit as "".
  const char* Name;
  const char* Value;
  const char* Unit;
  const char* Uncertainty;
  const char* Quantity;
  const char* Text;
  friend void PrintTo(const DamagedHalfLifeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DamagedHalfLifeTest : public testing::TestWithParam<DamagedHalfLifeCase> {};

TEST_P(DamagedHalfLifeTest, NamesTheField) {
  const DamagedHalfLifeCase& Case = GetParam();
  // The fields go in unpadded here, unlike the readable cases above.
  const auto Read = ReadHalfLife(Case.Value, Case.Unit, Case.Uncertainty);
  ASSERT_TRUE(std::holds_alternative<DamagedField>(Read));
  // Worked from the cases: "1e300" fits a double, but 1e300 yottayears in seconds does not, so it
  // is refused like "1e400"; "260ns" is refused, whereas ">260ns" is read as a limit.
  EXPECT_EQ(std::get<DamagedField>(Read).Quantity, Case.Quantity);
  EXPECT_EQ(std::get<DamagedField>(Read).Text, Case.Text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHalfLifeTest,
    testing::Values(
        DamagedHalfLifeCase{"Word", "  stable ", " y", "", "half-life", "stable"},
        DamagedHalfLifeCase{"CommaForStop", " 12,32", " y", "0.02", "half-life", "12,32"},
        DamagedHalfLifeCase{"LimitWithoutNumber", "   >", "ms", "", "half-life", ">"},
        DamagedHalfLifeCase{"EqualsSign", "=5", "ms", "", "half-life", "=5"},
        DamagedHalfLifeCase{"TwoLimits", "<>5", "ms", "", "half-life", "<>5"},
        DamagedHalfLifeCase{"BeyondTheDoubleRange", "1e400", " s", "", "half-life", "1e400"},
        DamagedHalfLifeCase{"SecondsBeyondTheDoubleRange", "1e300", "Yy", "", "half-life", "1e300"},
        DamagedHalfLifeCase{"NoUnit", "5", "  ", "", "half-life unit", ""},
        DamagedHalfLifeCase{"UnknownUnit", "5", "yr", "", "half-life unit", "yr"},
        DamagedHalfLifeCase{"LimitWithoutUnit", "5", "ms", ">260", "half-life uncertainty", ">260"},
        DamagedHalfLifeCase{"LimitInUnknownUnit", "5", "ms", ">260sec", "half-life uncertainty", ">260sec"},
        DamagedHalfLifeCase{"PlainNumberWithUnit", "5", "ms", "260ns", "half-life uncertainty", "260ns"},
        DamagedHalfLifeCase{"UncertaintyWord", "stbl", "  ", "long", "half-life uncertainty", "long"},
        DamagedHalfLifeCase{"UncertaintySecondsBeyondRange", "1", "Yy", "1e300", "half-life uncertainty", "1e300"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct PlacedCase {
  // Number is the intensity as printed, Digits the uncertainty in units of its last decimal, and
  // Placed that uncertainty written at its place.
  const char* Name;
  const char* Number;
  const char* Digits;
  const char* Placed;
  friend void PrintTo(const PlacedCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PlacedUncertaintyTest : public testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedUncertaintyTest, PutsTheDigitsAtTheLastDecimals) {
  // Worked from the cases: "17.5" has one decimal, so "30" becomes "3.0"; "1.1e-9" keeps its
  // exponent, "4" giving "0.4e-9"; a '#' is skipped, but in place of the stop it counts as one, so
  // "12#5" with "3" gives "0.3"; "007" loses its leading zeros.
  EXPECT_EQ(PlacedUncertainty(GetParam().Number, GetParam().Digits), GetParam().Placed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedUncertaintyTest,
    testing::Values(PlacedCase{"FewerDigitsThanDecimals", "0.0037", "6", "0.0006"},
                    PlacedCase{"AsManyDigitsAsDecimals", "91.754", "106", "0.106"},
                    PlacedCase{"WholeNumber", "40", "10", "10"},
                    PlacedCase{"MoreDigitsThanDecimals", "17.5", "30", "3.0"},
                    PlacedCase{"TrailingZeroKept", "99.99740", "13", "0.00013"},
                    PlacedCase{"Exponent", "1.1e-9", "4", "0.4e-9"},
                    PlacedCase{"ExponentTwoDigits", "1.28e-7", "25", "0.25e-7"},
                    PlacedCase{"WholeMantissaExponent", "7e-9", "2", "2e-9"},
                    PlacedCase{"EstimateMark", "8.3#", "2", "0.2"},
                    PlacedCase{"EstimateAfterExponent", "3.310e-5#", "12", "0.012e-5"},
                    PlacedCase{"MarkInPlaceOfStop", "12#5", "3", "0.3"},
                    PlacedCase{"LeadingZerosOfDigits", "5", "007", "7"},
                    PlacedCase{"ManyDigitsAfterWhole", "1.5", "1234", "123.4"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Entry is the decay entry as printed; Mode, Relation and Understood are what ReadBranch must
// give, and the intensity fields are checked only when Intensity is set.
struct BranchCase {
  const char* Name;
  const char* Entry;
  const char* Mode;
  NubaseRelation Relation;
  const char* Intensity;  // nullptr: none
  // Value is the number of Intensity without its mark: "8.3#" reads 8.3.
  double Value;
  bool Estimated;
  const char* Uncertainty;  // "" for none
  bool Understood;
  friend void PrintTo(const BranchCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ReadBranchTest : public testing::TestWithParam<BranchCase> {};

TEST_P(ReadBranchTest, ReadsTheEntry) {
  const BranchCase& Case = GetParam();
  // ReadBranch gives a branch for every entry, read or not, so the tests below check fields rather
  // than a failure.
  const NubaseBranch Branch = ReadBranch(Case.Entry);
  // Text is the entry without surrounding blanks.
  EXPECT_EQ(Branch.Text, std::string(TrimBlanks(Case.Entry)));
  EXPECT_EQ(Branch.Mode, Case.Mode);
  EXPECT_EQ(Branch.Relation, Case.Relation);
  EXPECT_EQ(Branch.Understood, Case.Understood);
  // With no intensity expected, the test ends after this check.
  ASSERT_EQ(Branch.Intensity.has_value(), Case.Intensity != nullptr);
  if (!Branch.Intensity) return;
  EXPECT_EQ(Branch.Intensity->Text, Case.Intensity);
  EXPECT_EQ(Branch.Intensity->Value, Case.Value);
  EXPECT_EQ(Branch.Intensity->Estimated, Case.Estimated);
  EXPECT_EQ(Branch.Intensity->UncertaintyText, Case.Uncertainty);
  if (*Case.Uncertainty == '\0') {
    EXPECT_FALSE(Branch.Intensity->Uncertainty);
  } else {
    ASSERT_TRUE(Branch.Intensity->Uncertainty);
    // The expected placed text is read back with stod, so "0.4e-9" must match 4e-10 within
    // DOUBLE_EQ's tolerance.
    EXPECT_DOUBLE_EQ(*Branch.Intensity->Uncertainty, std::stod(Case.Uncertainty));
  }
}

// The relation of a "?" entry and of any entry outside the grammar. From the cases: in "B->99.3"
// the minus ends the mode before '>', "?" entries still count as understood, and a stop in the
// uncertainty is read in "A=10.4 1.9" but refused in "SF=1.1e-9 0.4".
constexpr auto Unknown = NubaseRelation::Unknown;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FromTheFile, ReadBranchTest,
    testing::Values(
        BranchCase{"Whole", "B-=100", "B-", Equal, "100", 100, false, "", true},
        BranchCase{"About", "IT~100", "IT", About, "100", 100, false, "", true},
        BranchCase{"SmallWithUncertainty", "B-=0.0037 6", "B-", Equal, "0.0037", 0.0037, false, "0.0006", true},
        BranchCase{"WholeWithUncertainty", "B-n=63 1", "B-n", Equal, "63", 63, false, "1", true},
        BranchCase{"Abundance", "IS=91.754 106", "IS", Equal, "91.754", 91.754, false, "0.106", true},
        BranchCase{"UncertaintyWithStop", "A=10.4 1.9", "A", Equal, "10.4", 10.4, false, "1.9", true},
        BranchCase{"Exponent", "SF=1.1e-9 4", "SF", Equal, "1.1e-9", 1.1e-9, false, "0.4e-9", true},
        BranchCase{"Below", "B-n<22", "B-n", Below, "22", 22, false, "", true},
        BranchCase{"AboveAfterMinus", "B->99.3", "B-", Above, "99.3", 99.3, false, "", true},
        BranchCase{"BelowWithUncertainty", "B+A<2.0e-5 4", "B+A", Below, "2.0e-5", 2.0e-5, false, "0.4e-5", true},
        BranchCase{"ClusterSum", "24Ne+26Ne<2.78e-10", "24Ne+26Ne", Below, "2.78e-10", 2.78e-10, false, "", true},
        BranchCase{"TwoModesJoined", "EC+B+=2.92 7", "EC+B+", Equal, "2.92", 2.92, false, "0.07", true},
        BranchCase{"EstimateWhole", "B-=100#", "B-", Equal, "100#", 100, true, "", true},
        BranchCase{"EstimateFraction", "B+=8.3#", "B+", Equal, "8.3#", 8.3, true, "", true},
        BranchCase{"EstimateExponent", "A=3.310e-5#", "A", Equal, "3.310e-5#", 3.310e-5, true, "", true},
        BranchCase{"UnknownAfterBlank", "B- ?", "B-", Unknown, nullptr, 0, false, "", true},
        BranchCase{"UnknownAfterEquals", "B+p=?", "B+p", Unknown, nullptr, 0, false, "", true},
        BranchCase{"UnknownAfterEqualsAndBlank", "B+= ?", "B+", Unknown, nullptr, 0, false, "", true},
        BranchCase{"BlanksAround", " IT ?  ", "IT", Unknown, nullptr, 0, false, "", true},
        // Outside the grammar: kept whole, nothing read into numbers.
        BranchCase{"ShareOfStates", "IT=100[gs=0,m=100]", "IT", Unknown, nullptr, 0, false, "", false},
        BranchCase{"ShareAfterUncertainty", "IT=98.6 3[gs=0,m=98.6]", "IT", Unknown, nullptr, 0, false, "", false},
        BranchCase{"AsymmetricUncertainty", "B+3p=0.13 +18-8", "B+3p", Unknown, nullptr, 0, false, "", false},
        BranchCase{"TwoModesWithoutSeparator", " B+p ? 2p ?", "B+p", Unknown, nullptr, 0, false, "", false},
        // Made up.
        BranchCase{"NoRelation", "B-", "B-", Unknown, nullptr, 0, false, "", false},
        BranchCase{"NoMode", "=100", "", Unknown, nullptr, 0, false, "", false},
        BranchCase{"SignFirst", "+=100", "+", Unknown, nullptr, 0, false, "", false},
        BranchCase{"NoNumber", "B-=", "B-", Unknown, nullptr, 0, false, "", false},
        BranchCase{"BlankBeforeNumber", "B-= 100", "B-", Unknown, nullptr, 0, false, "", false},
        BranchCase{"BeyondTheDoubleRange", "B-=1e999", "B-", Unknown, nullptr, 0, false, "", false},
        BranchCase{"UncertaintyBeyondRange", "B-=1e300 1e999", "B-", Unknown, nullptr, 0, false, "", false},
        BranchCase{"StopUncertaintyOnExponent", "SF=1.1e-9 0.4", "SF", Unknown, nullptr, 0, false, "", false},
        BranchCase{"ThreeNumbers", "B-=40 10 2", "B-", Unknown, nullptr, 0, false, "", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ReadDecaysTest, PassesOverEmptyEntriesAndKeepsTheOrder) {
  // ';' splits the entries; empty and blank-only ones are skipped and the rest keep their order.
  const NubaseDecays Decays = ReadDecays("EC=99.99740 13;;A=0.00260 13;   ;");
  ASSERT_EQ(Decays.Branches.size(), 2u);
  EXPECT_EQ(Decays.Branches[0].Text, "EC=99.99740 13");
  // "13" placed against "99.99740": the trailing zero counts as a decimal, giving "0.00013".
  EXPECT_EQ(Decays.Branches[0].Intensity->UncertaintyText, "0.00013");
  EXPECT_EQ(Decays.Branches[1].Text, "A=0.00260 13");
  // There is no "IS" entry, so there is no abundance.
  EXPECT_FALSE(Decays.Abundance);
}

TEST(ReadDecaysTest, TheAbundanceIsNoDecay) {
  // The "IS" entry becomes the abundance and is left out of Branches; its "1" placed against
  // "0.11" gives "0.01".
  const NubaseDecays Decays = ReadDecays("IS=0.11 1;2B+ ?");
  ASSERT_TRUE(Decays.Abundance);
  EXPECT_EQ(Decays.Abundance->Intensity->Text, "0.11");
  EXPECT_EQ(Decays.Abundance->Intensity->UncertaintyText, "0.01");
  ASSERT_EQ(Decays.Branches.size(), 1u);
  EXPECT_EQ(Decays.Branches[0].Mode, "2B+");
}

TEST(ReadDecaysTest, AnEntryOutsideTheGrammarIsKeptInItsPlace) {
  // Entries that do not read stay as branches at their own index, trimmed: " B+p ? 2p ?" is kept
  // as "B+p ? 2p ?".
  const NubaseDecays Decays = ReadDecays("B+ ?; B+p ? 2p ?;IT=100[gs=0,m=100];IS=5[x]");
  ASSERT_EQ(Decays.Branches.size(), 4u);
  EXPECT_TRUE(Decays.Branches[0].Understood);
  EXPECT_EQ(Decays.Branches[1].Text, "B+p ? 2p ?");
  EXPECT_EQ(Decays.Branches[2].Text, "IT=100[gs=0,m=100]");
  EXPECT_EQ(Decays.Branches[3].Text, "IS=5[x]");
  EXPECT_FALSE(Decays.Abundance);  // an abundance that does not read is not one
}

TEST(ReadDecaysTest, ABlankFieldHasNoEntry) {
  // A field of blanks gives neither branches nor an abundance.
  const NubaseDecays Decays = ReadDecays("          ");
  EXPECT_TRUE(Decays.Branches.empty());
  EXPECT_FALSE(Decays.Abundance);
}

}  // namespace
}  // namespace velkora
