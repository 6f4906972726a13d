// SPDX-License-Identifier: MIT
// The main decay mode of a state: of a decay field as NUBASE writes it, and of the published
// file's states as the reader gives them.
#include <gtest/gtest.h>

#include <memory>

#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"
#include "nubase/NubaseValues.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

// One decay field and the mode MainBranch must pick from it. By the cases, the largest intensity
// wins, with limits ("<", ">"), "~" and "#" counting as their numbers. Equal intensities go to the
// one listed first, a known non-zero intensity beats any "?", and a zero never wins. IS is an
// abundance, not a branch, and text outside the grammar counts as unknown.
struct FieldCase {
  const char* Name;
  const char* Field;
  const char* Main;  // nullptr: none
};

// clang-format off
const FieldCase FieldCases[] = {
    {"LargestIntensityWins",          "A=40 6;B+=60 6",                       "B+"},
    {"FirstOfEqualIntensities",       "B-=100;B-A=100",                       "B-"},
    {"LimitsCountAsTheirNumbers",     "SF=?;A<14;B+<12",                      "A"},
    {"LowerLimitCounts",              "SF>97;B+<2;A<1",                       "SF"},
    {"AboutCounts",                   "IT~100;B-=0.0037 6",                   "IT"},
    {"EstimateCounts",                "B- ?;B-n=30#",                         "B-n"},
    {"FirstListedWithoutIntensities", "p ?;3He ?",                            "p"},
    {"AbundanceIsNoBranch",           "IS=0.0117 1;B-=89.28 13;EC=10.72 13",  "B-"},
    {"AbundanceAloneIsNoDecay",       "IS=100",                               nullptr},
    {"NoBranches",                    "",                                     nullptr},
    // An intensity of 0 is never the main mode, however large against "?".
    {"ZeroAfterUnknownOxygen28",      "2n ?;B-=0",                            "2n"},
    {"ZeroAfterUnknownsEuropium132",  "B+ ?;B+p ?;p=0",                       "B+"},
    {"ZeroAfterUnknownsLutetium153",  "A=?;B+ ?;p=0",                         "A"},
    {"ZeroFirst",                     "p=0;B+ ?",                             "B+"},
    {"ZeroAlone",                     "B-=0",                                 nullptr},
    {"KnownBeatsFirstListed",         "B- ?;A=0.5",                           "A"},
    {"OutsideTheGrammarIsUnknown",    "IT=100[gs=0,m=100];B- ?",              "IT"},
};
// clang-format on

class MainBranchTest : public testing::TestWithParam<FieldCase> {};

TEST_P(MainBranchTest, OfTheDecayField) {
  const NubaseDecays Decays = ReadDecays(GetParam().Field);
  const NubaseBranch* Main = MainBranch(Decays.Branches);
  if (GetParam().Main == nullptr) {
    // The streamed message is built only when the check fails, that is only when Main is not null,
    // so Mode is read only then.
    EXPECT_EQ(Main, nullptr) << Main->Mode;
    return;
  }
  // ASSERT, not EXPECT, so a null Main ends the test before it is dereferenced.
  ASSERT_NE(Main, nullptr);
  EXPECT_EQ(Main->Mode, GetParam().Main);
}

INSTANTIATE_TEST_SUITE_P(Fields, MainBranchTest, testing::ValuesIn(FieldCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A state of the published file, found by Z, A and Letter ("" for the ground state).
struct StateCase {
  const char* Name;
  int Z, A;
  const char* Letter;
  const char* Main;  // nullptr: none
};

// clang-format off
const StateCase StateCases[] = {
    {"Oxygen28",              8,  28, "",  "2n"},   // 2n ?;B-=0
    {"Europium132",          63, 132, "",  "B+"},   // B+ ?;B+p ?;p=0
    {"Terbium138",           65, 138, "",  "B+"},   // B+ ?;B+p ?;p=0
    {"Lutetium153",          71, 153, "",  "A"},    // A=?;B+ ?;p=0
    {"Cobalt60",             27,  60, "",  "B-"},   // B-=100
    {"Californium252",       98, 252, "",  "A"},    // A=96.8972 27;SF=3.1028 27
    {"Uranium238",           92, 238, "",  "A"},    // IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=...
    {"Fermium244",          100, 244, "",  "SF"},   // SF>97;B+<2;A<1
    {"Curium250",            96, 250, "",  "SF"},   // SF~74;A ?;B- ?
    {"Beryllium6",            4,   6, "",  "2p"},   // 2p=100
    {"Lithium10",             3,  10, "",  "n"},    // n=100
    {"Iron56Stable",         26,  56, "",  nullptr},  // IS=91.754 106
    {"Argon36StableWithModes", 18, 36, "", nullptr},  // IS=0.3336 210;2B+ ?
    {"Tantalum180mStable",   73, 180, "m", nullptr},  // IS=0.01201 32;B- ?
    {"Gallium84mNotExisting", 31, 84, "m", nullptr},  // B- ?;IT ?
    {"Technetium99m",        43,  99, "m", "IT"},   // IT~100;B-=0.0037 6
    {"Iron56AnalogueNoDecay", 26, 56, "i", nullptr},
};
// clang-format on

class MainDecayTest : public testing::TestWithParam<StateCase> {
 protected:
  // Reads the whole published table once for every case. A failed ASSERT here only returns from
  // this function and leaves Outcome null, which each test checks first.
  static void SetUpTestSuite() {
    SystemFileInput Files;
    auto Opened = Files.OpenForInput(VELKORA_NUBASE_TABLE);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TextFile>>(Opened));
    // Kept on the heap and freed in TearDownTestSuite, so the states outlive each test.
    Outcome = new NubaseOutcome(ReadNubaseRecords(*std::get<std::unique_ptr<TextFile>>(Opened)));
  }
  static void TearDownTestSuite() { delete Outcome; }
  static NubaseOutcome* Outcome;
};
NubaseOutcome* MainDecayTest::Outcome = nullptr;

TEST_P(MainDecayTest, OfThePublishedState) {
  ASSERT_NE(Outcome, nullptr);
  // The lookups below mean something only if the file was read to its end with no damaged record.
  ASSERT_EQ(Outcome->End, ReadEnd::End);
  ASSERT_TRUE(Outcome->Damaged.empty());
  ASSERT_FALSE(Outcome->States.empty());
  const StateCase& Case = GetParam();
  const NubaseState* Found = nullptr;
  // If several states matched, the last one would be kept.
  for (const NubaseState& State : Outcome->States)
    if (State.Key.Z == Case.Z && State.Key.A == Case.A && State.Letter == Case.Letter)
      Found = &State;
  ASSERT_NE(Found, nullptr);
  // Unlike MainBranch on a field alone, the cases expect MainDecay to give no mode for states that
  // list only "?" modes beside an abundance (36Ar, 180mTa), for 84mGa, whose modes are all "?",
  // and for the 56Fe analogue state.
  const NubaseBranch* Main = MainDecay(*Found);
  if (Case.Main == nullptr) {
    EXPECT_EQ(Main, nullptr) << Main->Mode;
    return;
  }
  // The state's decay text is shown on failure, to tell which field was read.
  ASSERT_NE(Main, nullptr) << Found->DecayText;
  EXPECT_EQ(Main->Mode, Case.Main) << Found->DecayText;
}

INSTANTIATE_TEST_SUITE_P(Published, MainDecayTest, testing::ValuesIn(StateCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace velkora
