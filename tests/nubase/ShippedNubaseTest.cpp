// SPDX-License-Identifier: MIT
// The published NUBASE2020 file, every record of it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "nubase/NubaseFile.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

// Reads the table at the build-configured path as raw lines split on line feeds. A file that
// cannot be opened yields no lines, and the size check in EveryRecordDecodes then reports it.
std::vector<std::string> PublishedLines() {
  std::ifstream In(VELKORA_NUBASE_TABLE, std::ios::binary);
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// Gives the printed text of one fixed column range of a record with only the blanks around it
// removed, so decoded texts can be compared with exactly what the line shows.
std::string_view Field(std::string_view Line, Columns Place) {
  return TrimBlanks(ColumnText(Line, Place));
}

// An absent energy passes. A present one without an uncertainty is checked as if its uncertainty
// were zero, so only a stored infinity or NaN fails.
bool Finite(const std::optional<MeasuredValue>& Energy) {
  return !Energy ||
         (std::isfinite(Energy->Value) && std::isfinite(Energy->Uncertainty.value_or(0)));
}

// What a decoded record must show of its line: the printed texts, finite numbers.
void ExpectTrueToTheLine(const NubaseState& State, std::string_view Line) {
  EXPECT_EQ(State.Name, Field(Line, NubaseNameColumns));
  EXPECT_TRUE(Finite(State.MassExcess) && Finite(State.Excitation));
  const NubaseHalfLife& HalfLife = State.HalfLife;
  // The half-life is held both as printed texts and as numbers. The texts must match their columns
  // exactly, and the numbers need only be finite.
  EXPECT_EQ(HalfLife.ValueText, Field(Line, NubaseHalfLifeColumns));
  EXPECT_EQ(HalfLife.Unit, Field(Line, NubaseHalfLifeUnitColumns));
  // An empty decoded uncertainty text is not compared with its column, which may then be
  // non-blank; the 11iB test below expects such an empty text.
  if (!HalfLife.UncertaintyText.empty()) {
    EXPECT_EQ(HalfLife.UncertaintyText, Field(Line, NubaseHalfLifeUncertaintyColumns));
  }
  // A numeric half-life exists exactly for the Timed kind, so the stable and particle-unstable
  // kinds carry texts only.
  EXPECT_EQ(HalfLife.Value.has_value(), HalfLife.Kind == HalfLifeKind::Timed);
  if (HalfLife.Value) {
    EXPECT_TRUE(std::isfinite(HalfLife.Value->Seconds));
    EXPECT_GT(HalfLife.Value->Seconds, 0);
  }
  // Seconds for the uncertainty exist exactly when both the value and the uncertainty were read,
  // so an uncertainty is only converted alongside a value.
  EXPECT_EQ(HalfLife.UncertaintySeconds.has_value(),
            HalfLife.Value.has_value() && HalfLife.Uncertainty.has_value());
  if (HalfLife.UncertaintySeconds) {
    EXPECT_TRUE(std::isfinite(*HalfLife.UncertaintySeconds));
  }
  // A limit such as ">260ns" in the uncertainty column is kept apart from the plain uncertainty,
  // and it must also convert to finite seconds.
  if (HalfLife.UncertaintyLimit) {
    EXPECT_TRUE(std::isfinite(HalfLife.UncertaintyLimit->Seconds));
  }
  EXPECT_EQ(State.DecayText, Field(Line, NubaseDecayColumns));
  for (const NubaseBranch& Branch : State.Decays) {
    // Each branch is a piece of the decay text, so its own text must appear there verbatim.
    EXPECT_NE(State.DecayText.find(Branch.Text), std::string::npos);
    // An "IS=" entry is never a decay branch. The last check requires it to appear as the
    // Abundance instead, exactly when the decay text holds it.
    EXPECT_NE(Branch.Mode, "IS");
    if (Branch.Intensity) {
      EXPECT_TRUE(std::isfinite(Branch.Intensity->Value));
    }
  }
  EXPECT_EQ(State.Abundance.has_value(), State.DecayText.find("IS=") != std::string::npos);
}

TEST(ShippedNubaseTest, EveryRecordDecodes) {
  const std::vector<std::string> Lines = PublishedLines();
  // A short or empty read points to a wrong table path, so the path is printed with the failure.
  ASSERT_GT(Lines.size(), 5000u) << VELKORA_NUBASE_TABLE;
  int Records = 0;
  std::set<std::string> Whole;  // entries kept whole, outside the grammar
  for (const std::string& Line : Lines) {
    // Every line that is not a record must be a comment line starting with '#', so no record can
    // be skipped silently.
    if (!IsNubaseRecord(Line)) {
      EXPECT_TRUE(Line.starts_with('#')) << Line;
      continue;
    }
    ++Records;
    const auto Decoded = DecodeNubaseRecord(Line);
    // A field that fails to decode names its quantity and text. The record is still counted, but
    // there is no state to check further.
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      ADD_FAILURE() << Damaged->Quantity << " \"" << Damaged->Text << "\": " << Line;
      continue;
    }
    const auto& State = std::get<NubaseState>(Decoded);
    // Attaches the line to every failure raised while checking this record, including those inside
    // ExpectTrueToTheLine.
    SCOPED_TRACE(Line);
    ExpectTrueToTheLine(State, Line);
    // Branches the decoder marks as not understood are kept whole and gathered as plain name, a
    // blank, then the branch text, the same form as the expected set below.
    for (const NubaseBranch& Branch : State.Decays)
      if (!Branch.Understood) Whole.insert(PlainName(State) + " " + Branch.Text);
  }
  EXPECT_EQ(Records, 5843);  // every line of the published file below its header
  // The file's only entries outside the grammar: shares between the states, an asymmetric
  // uncertainty, two modes without a separator.
  const std::set<std::string> Odd = {"24Ne B-=100[gs=0,m=100]",
                                     "77Ga B-=100[gs=12,m=88]",
                                     "90qNb IT=100[gs=0,m=100]",
                                     "109nIn IT=100[gs=100,m=0]",
                                     "114nIn IT=100[gs=0,m=100]",
                                     "116nIn IT=100[gs=0,m=100]",
                                     "118nIn IT=98.6 3[gs=0,m=98.6]",
                                     "124nSb IT=100[gs=0,m=100]",
                                     "126nSb IT=100[gs=0,m=100]",
                                     "148nHo IT=100[gs=0,m=100]",
                                     "150nTm IT=100[gs=0,m=100]",
                                     "43Cr B+3p=0.13 +18-8",
                                     "90Pd B+p ? 2p ?"};
  // The sets are compared both ways. A branch that newly fails the grammar breaks this test, and
  // so does a listed one that becomes understood.
  EXPECT_EQ(Whole, Odd);
}

TEST(ShippedNubaseTest, ReadingEveryRecordAgreesWithTheLines) {
  SystemFileInput Files;
  // OpenForInput gives a variant that holds the opened TextFile on success; anything else stops
  // this test.
  auto Opened = Files.OpenForInput(VELKORA_NUBASE_TABLE);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TextFile>>(Opened));
  const NubaseOutcome Outcome = ReadNubaseRecords(*std::get<std::unique_ptr<TextFile>>(Opened));
  // End means the reader went through to the file's end rather than stopping early.
  EXPECT_EQ(Outcome.End, ReadEnd::End);
  EXPECT_TRUE(Outcome.Damaged.empty());
  // The evaluation's name must be read as well as the records.
  EXPECT_EQ(Outcome.Evaluation, "Nubase2020");
  std::vector<std::string> Expected;
  // Expected names come from the raw lines in file order. Comparing whole vectors therefore checks
  // the count, the order and each name of the read states at once.
  for (const std::string& Line : PublishedLines())
    if (IsNubaseRecord(Line)) Expected.push_back(std::string(Field(Line, NubaseNameColumns)));
  std::vector<std::string> Read;
  for (const NubaseState& State : Outcome.States) Read.push_back(State.Name);
  EXPECT_EQ(Read, Expected);
}

// Opens the table anew on each call. If opening fails, the outcome is default-constructed, so its
// States are empty and the callers' size and presence checks fail.
NubaseOutcome Find(NuclideKey Key) {
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(VELKORA_NUBASE_TABLE);
  if (!std::holds_alternative<std::unique_ptr<TextFile>>(Opened)) return {};
  return FindNubaseStates(Key, *std::get<std::unique_ptr<TextFile>>(Opened));
}

// The state of that name among the nuclide's states.
std::optional<NubaseState> Found(NuclideKey Key, std::string_view Name) {
  const NubaseOutcome Outcome = Find(Key);
  // The shipped table has a header: the reading stops past the nuclide.
  EXPECT_EQ(Outcome.End, ReadEnd::Stopped) << Name;
  EXPECT_FALSE(Outcome.States.empty()) << Name;
  EXPECT_TRUE(Outcome.Damaged.empty()) << Name;
  // Matches on PlainName, the same form used in the odd-entry set, and returns a copy of the first
  // match.
  for (const NubaseState& State : Outcome.States)
    if (PlainName(State) == Name) return State;
  // With no match, the caller's ASSERT_TRUE on the empty optional ends its test.
  ADD_FAILURE() << Name << " not found";
  return std::nullopt;
}

// Seconds in a year of 365.2422 days. Half-lives printed in years must convert with this factor,
// as 12.32 y becomes 12.32 × Year seconds for tritium.
constexpr double Year = 365.2422 * 86400;

// A dozen states checked against their published lines.
TEST(ShippedNubaseTest, Tritium) {
  // A NuclideKey takes the proton number and then the mass number, as {1, 3} for 3H and {0, 1} for
  // the neutron.
  const auto H3 = Found({1, 3}, "3H");
  ASSERT_TRUE(H3);
  EXPECT_EQ(H3->HalfLife.ValueText, "12.32");
  EXPECT_EQ(H3->HalfLife.Unit, "y");
  EXPECT_EQ(H3->HalfLife.UncertaintyText, "0.02");
  // EXPECT_DOUBLE_EQ allows a few units in the last place, since the decoder's product need not
  // round exactly as this one does.
  EXPECT_DOUBLE_EQ(H3->HalfLife.Value->Seconds, 12.32 * Year);
  EXPECT_DOUBLE_EQ(*H3->HalfLife.UncertaintySeconds, 0.02 * Year);
  EXPECT_EQ(H3->Spin.Text, "1/2+*");
  ASSERT_EQ(H3->Decays.size(), 1u);
  EXPECT_EQ(H3->Decays[0].Text, "B-=100");
}

TEST(ShippedNubaseTest, IronFiftySix) {
  const auto Fe56 = Found({26, 56}, "56Fe");
  ASSERT_TRUE(Fe56);
  // A stable nuclide has the Stable kind with no value, its abundance in Abundance, and no decay
  // branches.
  EXPECT_EQ(Fe56->HalfLife.Kind, HalfLifeKind::Stable);
  ASSERT_TRUE(Fe56->Abundance);
  EXPECT_EQ(Fe56->Abundance->Text, "IS=91.754 106");
  // The uncertainty printed as "106" in last-digit units is expanded against the three decimals of
  // 91.754 into "0.106".
  EXPECT_EQ(Fe56->Abundance->Intensity->Value, 91.754);
  EXPECT_EQ(Fe56->Abundance->Intensity->UncertaintyText, "0.106");
  // Exact equality: the table reader must give the very double of the literal.
  EXPECT_EQ(Fe56->MassExcess->Value, -60607.16);
  EXPECT_TRUE(Fe56->Decays.empty());
}

TEST(ShippedNubaseTest, TechnetiumNinetyNine) {
  const NubaseOutcome Outcome = Find({43, 99});
  // States come in file order with the ground state first, so index 1 is the first isomer.
  ASSERT_EQ(Outcome.States.size(), 2u);
  const NubaseState& Metastable = Outcome.States[1];
  EXPECT_EQ(PlainName(Metastable), "99mTc");
  EXPECT_EQ(Metastable.Excitation->Value, 142.6836);
  EXPECT_EQ(Metastable.HalfLife.ValueText, "6.0066");
  // A half-life in hours converts at 3600 seconds per hour: 6.0066 becomes 21623.76 seconds.
  EXPECT_DOUBLE_EQ(Metastable.HalfLife.Value->Seconds, 6.0066 * 3600);
  ASSERT_EQ(Metastable.Decays.size(), 2u);
  EXPECT_EQ(Metastable.Decays[1].Intensity->UncertaintyText, "0.0006");
  EXPECT_DOUBLE_EQ(Outcome.States[0].HalfLife.Value->Seconds, 211.1e3 * Year);
}

TEST(ShippedNubaseTest, HafniumIsomerN) {
  const auto Hf178n = Found({72, 178}, "178nHf");
  ASSERT_TRUE(Hf178n);
  EXPECT_EQ(Hf178n->StateIndex, 2);
  EXPECT_EQ(Hf178n->Excitation->Value, 2446.09);
  EXPECT_EQ(Hf178n->Excitation->Uncertainty, 0.08);
  EXPECT_DOUBLE_EQ(Hf178n->HalfLife.Value->Seconds, 31 * Year);
  EXPECT_EQ(Hf178n->Spin.Text, "16+");
  // Four records share this nuclide, and the stopped read keeps all of them.
  EXPECT_EQ(Find({72, 178}).States.size(), 4u);
}

TEST(ShippedNubaseTest, SiliconFortyThree) {
  const auto Si43 = Found({14, 43}, "43Si");
  ASSERT_TRUE(Si43);
  // A '#' after the digits marks an estimate. The text keeps the mark, and the value is flagged
  // Estimated.
  EXPECT_EQ(Si43->HalfLife.ValueText, "30#");
  EXPECT_TRUE(Si43->HalfLife.Value->Estimated);
  // The uncertainty column holds a limit here, and it is read as a lower bound.
  EXPECT_EQ(Si43->HalfLife.UncertaintyText, ">260ns");
  EXPECT_EQ(Si43->HalfLife.UncertaintyLimit->Relation, NubaseRelation::Above);
  EXPECT_EQ(Si43->MassExcess->Status, QuantityStatus::Estimated);
}

TEST(ShippedNubaseTest, Neutron) {
  const auto N = Found({0, 1}, "1n");
  ASSERT_TRUE(N);
  // The neutron's half-life comes out unchanged as 609.8 seconds.
  EXPECT_DOUBLE_EQ(N->HalfLife.Value->Seconds, 609.8);
  EXPECT_EQ(N->MassExcess->Value, 8071.3181);
  EXPECT_EQ(N->DiscoveryYear, 1932);
}

TEST(ShippedNubaseTest, TantalumIsomerThatIsStable) {
  const auto Ta180m = Found({73, 180}, "180mTa");
  ASSERT_TRUE(Ta180m);
  // An isomer can have the Stable kind and still carry a limit in years, converted here as 45e15 ×
  // Year seconds.
  EXPECT_EQ(Ta180m->HalfLife.Kind, HalfLifeKind::Stable);
  EXPECT_DOUBLE_EQ(Ta180m->HalfLife.UncertaintyLimit->Seconds, 45e15 * Year);
  EXPECT_EQ(Ta180m->Abundance->Intensity->Text, "0.01201");
}

TEST(ShippedNubaseTest, ThoriumTwoThirtyTwo) {
  const auto Th232 = Found({90, 232}, "232Th");
  ASSERT_TRUE(Th232);
  EXPECT_DOUBLE_EQ(Th232->HalfLife.Value->Seconds, 14.0e9 * Year);
  ASSERT_EQ(Th232->Decays.size(), 4u);
  EXPECT_EQ(Th232->Decays[1].Intensity->UncertaintyText, "0.4e-9");
  // A mode name may contain '+' and is kept whole as one mode.
  EXPECT_EQ(Th232->Decays[2].Mode, "24Ne+26Ne");
}

TEST(ShippedNubaseTest, BoronAnalogueWithSpilledIsospin) {
  const auto B11i = Found({5, 11}, "11iB");
  ASSERT_TRUE(B11i);
  // The spin text keeps its "T=" isospin part, and the half-life uncertainty stays empty.
  EXPECT_EQ(B11i->Spin.Text, "T=3/2 1/2+,(3/2+)");
  EXPECT_EQ(B11i->HalfLife.UncertaintyText, "");
  EXPECT_EQ(B11i->Excitation->Value, 12560);
}

TEST(ShippedNubaseTest, BariumStableAboutAZettayear) {
  const auto Ba130 = Found({56, 130}, "130Ba");
  ASSERT_TRUE(Ba130);
  // A leading "~" is read as an About relation on the limit.
  EXPECT_EQ(Ba130->HalfLife.UncertaintyText, "~1Zy");
  EXPECT_EQ(Ba130->HalfLife.UncertaintyLimit->Relation, NubaseRelation::About);
  EXPECT_EQ(Ba130->Abundance->Intensity->UncertaintyText, "0.01");
}

TEST(ShippedNubaseTest, TungstenStatesThatDoNotExist) {
  const NubaseOutcome Outcome = Find({74, 174});
  ASSERT_EQ(Outcome.States.size(), 5u);
  // A record can describe a state that does not exist. It has no mass excess, yet it carries a
  // half-life limit with an Above relation.
  EXPECT_FALSE(Outcome.States[1].Exists);
  EXPECT_FALSE(Outcome.States[1].MassExcess);
  EXPECT_EQ(Outcome.States[1].HalfLife.Value->Relation, NubaseRelation::Above);
  EXPECT_TRUE(Outcome.States[3].Exists);
}

TEST(ShippedNubaseTest, LithiumParticleUnstable) {
  const auto Li3 = Found({3, 3}, "3Li");
  ASSERT_TRUE(Li3);
  // Particle-unstable is a kind of its own, with no timed value.
  EXPECT_EQ(Li3->HalfLife.Kind, HalfLifeKind::ParticleUnstable);
  EXPECT_EQ(Li3->Spin.Text, "3/2-#");
  // A '#' in the spin text also sets Estimated on the spin.
  EXPECT_TRUE(Li3->Spin.Estimated);
}

}  // namespace
}  // namespace velkora
