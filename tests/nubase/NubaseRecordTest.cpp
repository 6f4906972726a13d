// SPDX-License-Identifier: MIT
// Records of NUBASE2020 as published (fixtures/states.txt holds its header and a few dozen of its
// lines, unchanged), and damaged copies of them.
#include "nubase/NubaseRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace velkora {
namespace {

std::vector<std::string> FixtureLines() {
  // Opened in binary mode so the bytes reach the decoder unchanged and column positions match the
  // published lines. If the file cannot be opened, getline fails at once and the result is empty,
  // which the count checks in EveryRecordOfTheFixtureDecodes then report.
  std::ifstream In(VELKORA_NUBASE_FIXTURES "/states.txt", std::ios::binary);
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// The fixture's records by the name NUBASE gives their state.
const std::map<std::string, std::string>& FixtureRecords() {
  // Built once, on the first call, and shared by every test after that. Lines that fail
  // IsNubaseRecord or decode to a DamagedField are left out. emplace keeps the first line when two
  // states give the same name, so the size check in EveryRecordOfTheFixtureDecodes also shows that
  // every name is distinct.
  static const std::map<std::string, std::string> Records = [] {
    std::map<std::string, std::string> ByName;
    for (const std::string& Line : FixtureLines()) {
      if (!IsNubaseRecord(Line)) continue;
      const auto Decoded = DecodeNubaseRecord(Line);
      if (const auto* State = std::get_if<NubaseState>(&Decoded))
        ByName.emplace(PlainName(*State), Line);
    }
    return ByName;
  }();
  return Records;
}

// Decodes the fixture line again, so each test gets its own state to inspect. A missing name adds
// a non-fatal failure and returns a default-constructed state, so the calling test goes on and
// reports its other mismatches as well.
NubaseState Decoded(const std::string& Name) {
  const auto Found = FixtureRecords().find(Name);
  if (Found == FixtureRecords().end()) {
    ADD_FAILURE() << Name << " is not in the fixture";
    return {};
  }
  // std::get cannot throw here, since FixtureRecords stored only lines that had already decoded to
  // a NubaseState.
  return std::get<NubaseState>(DecodeNubaseRecord(Found->second));
}

TEST(NubaseRecordTest, EveryRecordOfTheFixtureDecodes) {
  int Records = 0;
  for (const std::string& Line : FixtureLines()) {
    // Lines starting with '#' are the fixture's header. Every other line must be a record, and the
    // ASSERT below stops the test at the first one that is not.
    if (Line.starts_with('#')) {
      EXPECT_FALSE(IsNubaseRecord(Line)) << Line;
      continue;
    }
    ASSERT_TRUE(IsNubaseRecord(Line)) << Line;
    const auto Result = DecodeNubaseRecord(Line);
    const auto* Damaged = std::get_if<DamagedField>(&Result);
    // Google Test builds the streamed message only when the expectation fails. At that point
    // Damaged is non-null, so dereferencing it is sound.
    EXPECT_FALSE(Damaged) << Line << ": " << Damaged->Quantity << " " << Damaged->Text;
    ++Records;
  }
  // Both counts must match: one for lines read and one for distinct names, each 47.
  EXPECT_EQ(Records, 47);                   // the lines copied
  EXPECT_EQ(FixtureRecords().size(), 47u);  // each under its own name
}

// One expected state per row. Index counts the isomer letters as the table shows: m is 1, n is 2,
// p is 3, q is 4, r is 5, x is 6, i is 8 and j is 9. Ground states expect an excitation of 0 with
// no uncertainty. States that do not exist expect no mass excess and no excitation.
struct StateCase {
  const char* Name;
  std::int16_t Z, A;
  int Index;
  const char* Letter;
  bool Exists;
  std::optional<double> MassExcess;
  std::optional<double> Excitation;  // keV
  std::optional<double> ExcitationUncertainty;
  QuantityStatus ExcitationStatus;
  // Lets Google Test print a case by its name rather than as raw bytes.
  friend void PrintTo(const StateCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StateTest : public testing::TestWithParam<StateCase> {};

TEST_P(StateTest, HasItsKeyLetterAndEnergies) {
  const StateCase& Case = GetParam();
  const NubaseState State = Decoded(Case.Name);
  EXPECT_EQ(State.Key.Z, Case.Z);
  EXPECT_EQ(State.Key.A, Case.A);
  EXPECT_EQ(State.StateIndex, Case.Index);
  EXPECT_EQ(State.Letter, Case.Letter);
  EXPECT_EQ(State.Exists, Case.Exists);
  // The presence check is an ASSERT so that the dereference on the next lines never touches an
  // empty optional.
  ASSERT_EQ(State.MassExcess.has_value(), Case.MassExcess.has_value());
  if (Case.MassExcess) {
    // Exact equality is intended: the decoded double must be the same value the identical decimal
    // literal gives.
    EXPECT_EQ(State.MassExcess->Value, *Case.MassExcess);
  }
  ASSERT_EQ(State.Excitation.has_value(), Case.Excitation.has_value());
  // With no excitation expected, its uncertainty and status are not compared.
  if (!Case.Excitation) return;
  EXPECT_EQ(State.Excitation->Value, *Case.Excitation);
  EXPECT_EQ(State.Excitation->Uncertainty, Case.ExcitationUncertainty);
  EXPECT_EQ(State.Excitation->Status, Case.ExcitationStatus);
}

// Short aliases keep the rows of the table below on one line each. None is the empty optional for
// fields that hold no value.
constexpr auto Experimental = QuantityStatus::Experimental;
constexpr auto Estimated = QuantityStatus::Estimated;
constexpr std::optional<double> None;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fixture, StateTest,
    testing::Values(
        StateCase{"1n", 0, 1, 0, "", true, 8071.3181, 0, None, Experimental},
        StateCase{"99Tc", 43, 99, 0, "", true, -87327.9, 0, None, Experimental},
        StateCase{"99mTc", 43, 99, 1, "m", true, -87185.2, 142.6836, 0.0011, Experimental},
        StateCase{"178nHf", 72, 178, 2, "n", true, -49989.3, 2446.09, 0.08, Experimental},
        StateCase{"178pHf", 72, 178, 3, "p", true, -49863.0, 2572.4, 0.3, Experimental},
        StateCase{"90qNb", 41, 90, 4, "q", true, -82280, 382.01, 0.25, Experimental},
        StateCase{"90rNb", 41, 90, 5, "r", true, -80782, 1880.21, 0.20, Experimental},
        StateCase{"98xY", 39, 98, 6, "x", true, -71108, 1181.50, 0.18, Experimental},
        StateCase{"11iB", 5, 11, 8, "i", true, 21228, 12560, 9, Experimental},
        StateCase{"8jBe", 4, 8, 9, "j", true, 32436.0, 27494.3, 2.0, Experimental},
        StateCase{"118nIn", 49, 118, 2, "n", true, -86990, 240, 50, Estimated},
        StateCase{"76mCu", 29, 76, 1, "m", false, None, None, None, Experimental},
        StateCase{"174mW", 74, 174, 1, "m", false, None, None, None, Experimental}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NubaseRecordTest, ExcitationKeepsItsPrintedDigits) {
  // The text fields keep the digits as printed, for example the trailing zero of "0.20" and the
  // '#' mark of an estimate, which the parsed doubles lose.
  const NubaseState Resonance = Decoded("90rNb");
  EXPECT_EQ(Resonance.ExcitationText, "1880.21");
  EXPECT_EQ(Resonance.ExcitationUncertaintyText, "0.20");
  const NubaseState Estimate = Decoded("118nIn");
  EXPECT_EQ(Estimate.ExcitationText, "240#");
  EXPECT_EQ(Estimate.ExcitationUncertaintyText, "50#");
  // A ground state, and a state that does not exist, both leave the excitation texts empty.
  for (const char* Name : {"99Tc", "76mCu"}) {
    EXPECT_EQ(Decoded(Name).ExcitationText, "") << Name;
    EXPECT_EQ(Decoded(Name).ExcitationUncertaintyText, "") << Name;
  }
}

TEST(NubaseRecordTest, MassExcessKeepsItsUncertaintyAndEstimate) {
  // 3Li carries an estimated mass excess of 28670 ± 2000. Tritium carries a measured 14949.81090 ±
  // 0.00008, compared exactly as a double.
  const NubaseState Lithium = Decoded("3Li");
  ASSERT_TRUE(Lithium.MassExcess);
  EXPECT_EQ(Lithium.MassExcess->Value, 28670);
  EXPECT_EQ(Lithium.MassExcess->Status, Estimated);
  EXPECT_EQ(Lithium.MassExcess->Uncertainty, 2000);
  const NubaseState Tritium = Decoded("3H");
  EXPECT_EQ(Tritium.MassExcess->Value, 14949.81090);
  EXPECT_EQ(Tritium.MassExcess->Status, Experimental);
  EXPECT_EQ(Tritium.MassExcess->Uncertainty, 0.00008);
}

// Following the table, a trailing '*' in the spin text sets Measured and a trailing '#' sets
// Estimated. Parenthesised spins and isospin notes set neither flag.
struct SpinCase {
  const char* Name;
  const char* Text;
  bool Measured, Estimated;
  friend void PrintTo(const SpinCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SpinTest : public testing::TestWithParam<SpinCase> {};

TEST_P(SpinTest, KeepsTheTextWithSingleBlanks) {
  const NubaseState State = Decoded(GetParam().Name);
  EXPECT_EQ(State.Spin.Text, GetParam().Text);
  EXPECT_EQ(State.Spin.Measured, GetParam().Measured);
  EXPECT_EQ(State.Spin.Estimated, GetParam().Estimated);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fixture, SpinTest,
    testing::Values(
        SpinCase{"3H", "1/2+*", true, false},
        SpinCase{"3Li", "3/2-#", false, true},
        SpinCase{"43Cr", "(3/2+)", false, false},
        SpinCase{"76mCu", "(1,3)", false, false},
        SpinCase{"174mW", "", false, false},
        SpinCase{"9iBe", "3/2- T=3/2", false, false},
        SpinCase{"8jBe", "0+ T=2", false, false},
        // The isospin spills into the half-life uncertainty's columns; it stays with the spin.
        SpinCase{"11iB", "T=3/2 1/2+,(3/2+)", false, false},
        SpinCase{"35iS", "T=5/2 (1/2:9/2)+", false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NubaseRecordTest, SpilledIsospinIsNoHalfLifeUncertainty) {
  // Even though the spin text reaches into the half-life uncertainty's columns, those states must
  // report a blank half-life with no uncertainty text and no limit.
  for (const char* Name : {"11iB", "35iS"}) {
    const NubaseState State = Decoded(Name);
    EXPECT_EQ(State.HalfLife.Kind, HalfLifeKind::Blank) << Name;
    EXPECT_EQ(State.HalfLife.UncertaintyText, "") << Name;
    EXPECT_FALSE(State.HalfLife.UncertaintyLimit) << Name;
  }
}

TEST(NubaseRecordTest, HalfLivesOfTheRecords) {
  // 43Si pairs the estimate "30#" ms with a lower limit ">260ns". The limit is converted to
  // seconds, so it is compared with EXPECT_DOUBLE_EQ: 260 ns gives 260e-9 s, and scaling by the
  // unit may not land on the exact literal.
  const NubaseState Silicon = Decoded("43Si");
  EXPECT_EQ(Silicon.HalfLife.ValueText, "30#");
  EXPECT_EQ(Silicon.HalfLife.Unit, "ms");
  EXPECT_EQ(Silicon.HalfLife.UncertaintyText, ">260ns");
  ASSERT_TRUE(Silicon.HalfLife.Value && Silicon.HalfLife.UncertaintyLimit);
  EXPECT_TRUE(Silicon.HalfLife.Value->Estimated);
  EXPECT_DOUBLE_EQ(Silicon.HalfLife.UncertaintyLimit->Seconds, 260e-9);

  // A limit can sit beside a Stable kind. It keeps its own unit, here "Py" from ">45 Py".
  const NubaseState Tantalum = Decoded("180mTa");
  EXPECT_EQ(Tantalum.HalfLife.Kind, HalfLifeKind::Stable);
  EXPECT_EQ(Tantalum.HalfLife.UncertaintyText, ">45 Py");
  ASSERT_TRUE(Tantalum.HalfLife.UncertaintyLimit);
  EXPECT_EQ(Tantalum.HalfLife.UncertaintyLimit->Unit, "Py");

  // 68Br has a blank half-life but still gives an uncertainty limit, whose relation is About.
  const NubaseState Bromine = Decoded("68Br");
  EXPECT_EQ(Bromine.HalfLife.Kind, HalfLifeKind::Blank);
  ASSERT_TRUE(Bromine.HalfLife.UncertaintyLimit);
  EXPECT_EQ(Bromine.HalfLife.UncertaintyLimit->Relation, NubaseRelation::About);

  EXPECT_EQ(Decoded("3Li").HalfLife.Kind, HalfLifeKind::ParticleUnstable);
  EXPECT_EQ(Decoded("56Fe").HalfLife.Kind, HalfLifeKind::Stable);
}

// Flattens a branch into plain values so that whole decay lists can be compared with the defaulted
// memberwise ==. operator<< is what Google Test prints on a mismatch; it writes the relation as a
// character and tags entries that were not understood with " whole".
struct EntryView {
  std::string Text, Mode;
  NubaseRelation Relation;
  std::string Intensity, Uncertainty;
  bool Understood;
  friend bool operator==(const EntryView&, const EntryView&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const EntryView& E) {
    return Out << '{' << E.Text << " | " << E.Mode << ' ' << static_cast<char>(E.Relation) << ' '
               << E.Intensity << " ± " << E.Uncertainty << (E.Understood ? "" : " whole") << '}';
  }
};

// A branch without an intensity shows empty intensity and uncertainty strings.
EntryView ViewOf(const NubaseBranch& Branch) {
  return {Branch.Text,
          Branch.Mode,
          Branch.Relation,
          Branch.Intensity ? Branch.Intensity->Text : "",
          Branch.Intensity ? Branch.Intensity->UncertaintyText : "",
          Branch.Understood};
}

std::vector<EntryView> DecaysOf(const NubaseState& State) {
  std::vector<EntryView> Views;
  for (const NubaseBranch& Branch : State.Decays) Views.push_back(ViewOf(Branch));
  return Views;
}

constexpr auto Equal = NubaseRelation::Equal;
constexpr auto About = NubaseRelation::About;
constexpr auto Below = NubaseRelation::Below;
constexpr auto Unknown = NubaseRelation::Unknown;

// FieldText is the whole decay field as kept in DecayText. Decays lists the expected entries in
// field order.
struct DecayCase {
  const char* Name;
  const char* FieldText;
  std::vector<EntryView> Decays;
  friend void PrintTo(const DecayCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class DecayFieldTest : public testing::TestWithParam<DecayCase> {};

// According to the table, "IS=" abundances never appear among the decays (232Th, 56Fe), and an
// empty entry between ";;" is dropped (235Np). An uncertainty is scaled to the last digit of its
// value: "0.0037 6" becomes "0.0006", "79.3 30" becomes "3.0", and "1.1e-9 4" becomes "0.4e-9".
// Asymmetric uncertainties, bracketed notes and several modes in one entry each give Unknown with
// no intensity and Understood false, while the whole text is still kept.
TEST_P(DecayFieldTest, ReadsEveryEntryInOrder) {
  const NubaseState State = Decoded(GetParam().Name);
  EXPECT_EQ(State.DecayText, GetParam().FieldText);
  EXPECT_EQ(DecaysOf(State), GetParam().Decays);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fixture, DecayFieldTest,
    testing::Values(
        DecayCase{"99mTc", "IT~100;B-=0.0037 6", {{"IT~100", "IT", About, "100", "", true}, {"B-=0.0037 6", "B-", Equal, "0.0037", "0.0006", true}}},
        DecayCase{"22Na", "B+=100;e+=90.57 8;EC=9.43 6", {{"B+=100", "B+", Equal, "100", "", true}, {"e+=90.57 8", "e+", Equal, "90.57", "0.08", true}, {"EC=9.43 6", "EC", Equal, "9.43", "0.06", true}}},
        DecayCase{"43Cr", "B+=100;B+p=79.3 30;B+2p=11.6 10;B+3p=0.13 +18-8;B+A ?", {{"B+=100", "B+", Equal, "100", "", true}, {"B+p=79.3 30", "B+p", Equal, "79.3", "3.0", true}, {"B+2p=11.6 10", "B+2p", Equal, "11.6", "1.0", true}, {"B+3p=0.13 +18-8", "B+3p", Unknown, "", "", false}, {"B+A ?", "B+A", Unknown, "", "", true}}},
        DecayCase{"90Pd", "B+ ?; B+p ? 2p ?", {{"B+ ?", "B+", Unknown, "", "", true}, {"B+p ? 2p ?", "B+p", Unknown, "", "", false}}},
        DecayCase{"90qNb", "IT=100[gs=0,m=100]", {{"IT=100[gs=0,m=100]", "IT", Unknown, "", "", false}}},
        DecayCase{"118nIn", "IT=98.6 3[gs=0,m=98.6];B-=1.4 3", {{"IT=98.6 3[gs=0,m=98.6]", "IT", Unknown, "", "", false}, {"B-=1.4 3", "B-", Equal, "1.4", "0.3", true}}},
        DecayCase{"235Np", "EC=99.99740 13;;A=0.00260 13", {{"EC=99.99740 13", "EC", Equal, "99.99740", "0.00013", true}, {"A=0.00260 13", "A", Equal, "0.00260", "0.00013", true}}},
        DecayCase{"111Xe", "B+=89.6 1.9;A=10.4 1.9;B+p ?", {{"B+=89.6 1.9", "B+", Equal, "89.6", "1.9", true}, {"A=10.4 1.9", "A", Equal, "10.4", "1.9", true}, {"B+p ?", "B+p", Unknown, "", "", true}}},
        DecayCase{"232Th", "IS=99.98 2;A=100;SF=1.1e-9 4;24Ne+26Ne<2.78e-10;2B- ?", {{"A=100", "A", Equal, "100", "", true}, {"SF=1.1e-9 4", "SF", Equal, "1.1e-9", "0.4e-9", true}, {"24Ne+26Ne<2.78e-10", "24Ne+26Ne", Below, "2.78e-10", "", true}, {"2B- ?", "2B-", Unknown, "", "", true}}},
        DecayCase{"8jBe", "n=39.4;d=27.0;3H=11.7;A=7.9;p=6.9;3He=6.6;IT=0.60", {{"n=39.4", "n", Equal, "39.4", "", true}, {"d=27.0", "d", Equal, "27.0", "", true}, {"3H=11.7", "3H", Equal, "11.7", "", true}, {"A=7.9", "A", Equal, "7.9", "", true}, {"p=6.9", "p", Equal, "6.9", "", true}, {"3He=6.6", "3He", Equal, "6.6", "", true}, {"IT=0.60", "IT", Equal, "0.60", "", true}}},
        DecayCase{"56Fe", "IS=91.754 106", {}},
        DecayCase{"11iB", "", {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NubaseRecordTest, AbundanceIsKeptApart) {
  // The "IS=91.754 106" of 56Fe becomes an abundance of 91.754 with uncertainty 0.106, kept both
  // as text and as a double. 180mTa has an abundance and 180Ta has none.
  const NubaseState Iron = Decoded("56Fe");
  ASSERT_TRUE(Iron.Abundance && Iron.Abundance->Intensity);
  EXPECT_EQ(Iron.Abundance->Intensity->Value, 91.754);
  EXPECT_EQ(Iron.Abundance->Intensity->UncertaintyText, "0.106");
  EXPECT_DOUBLE_EQ(*Iron.Abundance->Intensity->Uncertainty, 0.106);
  const NubaseState Tantalum = Decoded("180mTa");
  ASSERT_TRUE(Tantalum.Abundance && Tantalum.Abundance->Intensity);
  EXPECT_EQ(Tantalum.Abundance->Intensity->UncertaintyText, "0.00032");
  EXPECT_FALSE(Decoded("180Ta").Abundance);
}

TEST(NubaseRecordTest, OrderingFlagsAndDiscoveryYear) {
  // 70Co sets both ordering flags, while 118In sets only the uncertain one. A blank year decodes
  // to nullopt rather than to zero.
  const NubaseState Cobalt = Decoded("70Co");
  EXPECT_TRUE(Cobalt.OrderingUncertain);
  EXPECT_TRUE(Cobalt.OrderingReversed);
  const NubaseState Indium = Decoded("118In");
  EXPECT_TRUE(Indium.OrderingUncertain);
  EXPECT_FALSE(Indium.OrderingReversed);
  EXPECT_FALSE(Decoded("3H").OrderingUncertain);
  EXPECT_EQ(Decoded("3H").DiscoveryYear, 1934);
  EXPECT_EQ(Decoded("3Li").DiscoveryYear, std::nullopt);
}

TEST(NubaseRecordTest, DisplayNamePutsTheLetterBeforeTheSymbol) {
  // PlainName places the letter between the mass number and the symbol: Key {72, 178} with Name
  // "178Hf" and Letter "n" gives "178nHf". An empty letter leaves the name as it is, even for the
  // neutron, whose Z is 0.
  EXPECT_EQ(PlainName(Decoded("99mTc")), "99mTc");
  NubaseState State;
  State.Key = {72, 178};
  State.Name = "178Hf";
  State.Letter = "n";
  EXPECT_EQ(PlainName(State), "178nHf");
  State.Letter = "";
  EXPECT_EQ(PlainName(State), "178Hf");
  State.Key = {0, 1};
  State.Name = "1n";
  EXPECT_EQ(PlainName(State), "1n");
  State.Key = {5, 11};
  State.Name = "11B";
  State.Letter = "i";
  EXPECT_EQ(PlainName(State), "11iB");
}

TEST(NubaseRecordTest, CommentsAndShortLinesAreNoRecords) {
  // As these cases require, a record needs at least 8 characters. The first 3 hold the mass number
  // and the next 4 hold Z with the state digit, and a blank inside either field rejects the line.
  // "001 0000" is the shortest line accepted.
  EXPECT_FALSE(IsNubaseRecord("# Nubase2020 citation"));
  EXPECT_FALSE(IsNubaseRecord(""));
  EXPECT_FALSE(IsNubaseRecord("001 000"));
  EXPECT_FALSE(IsNubaseRecord("0 1 0000   1n"));
  EXPECT_FALSE(IsNubaseRecord("001 00 0   1n"));
  EXPECT_TRUE(IsNubaseRecord("001 0000"));
}

// Record is a fixture name. Place is given in 1-based columns, and both First and Last are
// included.
struct DamagedCase {
  const char* Name;
  const char* Record;  // a fixture record
  Columns Place;
  const char* Text;  // written into the columns, blank-padded
  const char* Quantity;
  const char* Field;  // as the damaged field names it  friend void PrintTo(const DamagedCase& Case,
                      // std::ostream* Out) { *Out << Case.Name; }
};

class DamagedRecordTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecordTest, NamesTheQuantityAndItsText) {
  const DamagedCase& Case = GetParam();
  // at() throws when Record is not a fixture name, which fails the case.
  std::string Line = FixtureRecords().at(Case.Record);
  // Worked example: columns 5 to 9 give Width 9 - 5 + 1 = 5. Text is then right-aligned by padding
  // blanks on its left, and it replaces the characters starting at zero-based offset First - 1.
  const std::size_t Width = Case.Place.Last - Case.Place.First + 1;
  std::string Field(Case.Text);
  Field.insert(0, Width - Field.size(), ' ');
  Line.replace(Case.Place.First - 1, Width, Field);
  const auto Result = DecodeNubaseRecord(Line);
  ASSERT_TRUE(std::holds_alternative<DamagedField>(Result)) << Line;
  const auto& Damaged = std::get<DamagedField>(Result);
  EXPECT_EQ(Damaged.Quantity, Case.Quantity);
  EXPECT_EQ(Damaged.Text, Case.Field);
  // The reported text has to be a piece of the damaged line itself, so that a reader can locate
  // the damage.
  EXPECT_NE(Line.find(Damaged.Text), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordTest,
    testing::Values(
        DamagedCase{"MassNumber", "3H", NubaseAColumns, "03 ", "mass number", "03"},
        DamagedCase{"AtomicNumber", "3H", NubaseZStateColumns, "001O", "atomic number and state", "001O"},
        DamagedCase{"MassExcess", "3H", NubaseMassExcessColumns.Value, "14949.8lO9O", "mass excess", "14949.8lO9O"},
        DamagedCase{"MassExcessWithBlank", "3H", NubaseMassExcessColumns.Value, "14949 81090", "mass excess", "14949 81090"},
        DamagedCase{"MassExcessBeyondRange", "3H", NubaseMassExcessColumns.Value, "1e999", "mass excess", "1e999"},
        DamagedCase{"MassExcessUncertainty", "3H", NubaseMassExcessColumns.Uncertainty, "0.0O008", "mass excess uncertainty", "0.0O008"},
        DamagedCase{"UncertaintyWithoutValue", "3H", NubaseMassExcessColumns.Value, "", "mass excess", ""},
        DamagedCase{"Excitation", "99mTc", NubaseExcitationColumns.Value, "142,6836", "excitation energy", "142,6836"},
        DamagedCase{"ExcitationWord", "99mTc", NubaseExcitationColumns.Value, "non-exists", "excitation energy", "non-exists"},
        DamagedCase{"ExcitationUncertainty", "99mTc", NubaseExcitationColumns.Uncertainty, "0.001l", "excitation energy uncertainty", "0.001l"},
        DamagedCase{"HalfLife", "3H", NubaseHalfLifeColumns, "12.32.1", "half-life", "12.32.1"},
        DamagedCase{"HalfLifeStable", "56Fe", NubaseHalfLifeColumns, "stable", "half-life", "stable"},
        DamagedCase{"HalfLifeUnit", "3H", NubaseHalfLifeUnitColumns, "yr", "half-life unit", "yr"},
        DamagedCase{"HalfLifeUncertainty", "3H", NubaseHalfLifeUncertaintyColumns, "0.02y", "half-life uncertainty", "0.02y"},
        DamagedCase{"HalfLifeLimit", "43Si", NubaseHalfLifeUncertaintyColumns, ">260", "half-life uncertainty", ">260"},
        DamagedCase{"DiscoveryYear", "3H", NubaseDiscoveryColumns, "19#4", "year of discovery", "19#4"},
        DamagedCase{"DiscoveryYearFraction", "3H", NubaseDiscoveryColumns, "19.5", "year of discovery", "19.5"},
        DamagedCase{"DiscoveryYearWord", "3H", NubaseDiscoveryColumns, "now", "year of discovery", "now"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NubaseRecordTest, ADecayEntryOutsideTheGrammarDamagesNothing) {
  // Overwrites six characters from zero-based offset 119 with a decay entry the grammar cannot
  // read. The record must still decode, with one branch marked as not understood, instead of
  // becoming a DamagedField.
  std::string Line = FixtureRecords().at("3H");
  Line.replace(119, 6, "B-=1x0");
  const auto Result = DecodeNubaseRecord(Line);
  ASSERT_TRUE(std::holds_alternative<NubaseState>(Result));
  ASSERT_EQ(std::get<NubaseState>(Result).Decays.size(), 1u);
  EXPECT_FALSE(std::get<NubaseState>(Result).Decays[0].Understood);
}

TEST(NubaseRecordTest, ALineCutShortKeepsWhatItHas) {
  // The first 88 characters keep everything up to the half-life uncertainty "0.02". Spin, decays
  // and discovery year are expected empty rather than damaged.
  const std::string Line = FixtureRecords().at("3H").substr(0, 88);
  const auto Result = DecodeNubaseRecord(Line);
  ASSERT_TRUE(std::holds_alternative<NubaseState>(Result));
  const auto& State = std::get<NubaseState>(Result);
  EXPECT_EQ(State.HalfLife.UncertaintyText, "0.02");
  EXPECT_EQ(State.Spin.Text, "");
  EXPECT_TRUE(State.Decays.empty());
  EXPECT_EQ(State.DiscoveryYear, std::nullopt);
}

}  // namespace
}  // namespace velkora
