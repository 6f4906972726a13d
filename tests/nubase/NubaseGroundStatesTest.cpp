// SPDX-License-Identifier: MIT
// Reading only the ground states of a NUBASE file: the other states are passed over undecoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "masstable/TestDoubles.h"
#include "nubase/NubaseFile.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

// Reads the fixture in binary mode, so any carriage returns reach the reader unchanged, and
// returns its whole text so each test can edit a copy before reading it.
std::string FixtureText() {
  std::ifstream In(VELKORA_NUBASE_FIXTURES "/states.txt", std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Writes Text to a new file in a temporary directory and passes the opened TextFile to ReadFile,
// so both reading functions are driven through the same system-file input. The directory lives
// until the read returns.
template <typename Read>
NubaseOutcome ReadText(const std::string& Text, Read ReadFile) {
  TemporaryDirectory Dir;
  const std::string Path = Dir.Path() + "/NubaseTable.dat";
  std::ofstream(Path, std::ios::binary) << Text;
  SystemFileInput Files;
  auto Opened = Files.OpenForInput(Path);
  // std::get throws if the open gave a failure instead of a file, so a failed open ends the test
  // rather than reading nothing.
  return ReadFile(*std::get<std::unique_ptr<TextFile>>(Opened));
}

// Keeps read order, so comparing two lists checks both which states were read and their order.
std::vector<std::string> Names(const NubaseOutcome& Outcome) {
  std::vector<std::string> Shown;
  for (const NubaseState& State : Outcome.States) Shown.push_back(PlainName(State));
  return Shown;
}

TEST(NubaseGroundStatesTest, TheGroundStatesOfEveryRecordInFileOrder) {
  // The full reading is the reference: its states with StateIndex 0 are the ground states the
  // other reading must give, in the same order.
  const NubaseOutcome All = ReadText(FixtureText(), ReadNubaseRecords);
  const NubaseOutcome Ground = ReadText(FixtureText(), ReadNubaseGroundStates);
  ASSERT_EQ(All.End, ReadEnd::End);
  ASSERT_TRUE(All.Damaged.empty());
  ASSERT_FALSE(All.States.empty());
  EXPECT_EQ(Ground.End, ReadEnd::End);
  EXPECT_TRUE(Ground.Damaged.empty());
  EXPECT_FALSE(Ground.States.empty());
  EXPECT_EQ(Ground.Evaluation, All.Evaluation);
  std::vector<std::string> Expected;
  for (const NubaseState& State : All.States)
    if (State.StateIndex == 0) Expected.push_back(PlainName(State));
  EXPECT_EQ(Names(Ground), Expected);
  // Strictly fewer shows the fixture holds isomers that the ground-state reading passed over.
  EXPECT_LT(Ground.States.size(), All.States.size());
  EXPECT_EQ(Ground.States.front().HalfLife.ValueText, All.States.front().HalfLife.ValueText);
}

TEST(NubaseGroundStatesTest, OnlyADamagedGroundStateLosesItsNuclide) {
  std::string Text = FixtureText();
  // The isomer 99mTc with a letter in its half-life: not decoded, so not damaged.
  const std::size_t Isomer = Text.find("099 0431");
  ASSERT_NE(Isomer, std::string::npos);
  // Letter O in place of the zeros makes the isomer's half-life undecodable. The ground-state
  // reading skips that record and reports no damage, while ReadNubaseRecords reports it.
  Text.replace(Text.find("6.0066", Isomer), 6, "6.OO66");
  const NubaseOutcome Passed = ReadText(Text, ReadNubaseGroundStates);
  EXPECT_EQ(Passed.End, ReadEnd::End);
  EXPECT_TRUE(Passed.Damaged.empty());
  EXPECT_FALSE(Passed.States.empty());
  const NubaseOutcome Every = ReadText(Text, ReadNubaseRecords);
  EXPECT_EQ(Every.End, ReadEnd::End);
  EXPECT_FALSE(Every.Damaged.empty());

  // The ground-state record of the same nuclide; damaging it must cost the nuclide, unlike the
  // isomer above.
  const std::size_t Ground = Text.find("099 0430");
  // A lowercase l in place of the 1 makes the value unreadable; the damage report keeps the
  // field's text as printed.
  Text.replace(Text.find("211.1", Ground), 5, "2l1.1");
  const NubaseOutcome Damaged = ReadText(Text, ReadNubaseGroundStates);
  EXPECT_EQ(Damaged.End, ReadEnd::End);
  ASSERT_EQ(Damaged.Damaged.size(), 1u);
  EXPECT_EQ(Damaged.Damaged[0].Key.Z, 43);
  EXPECT_EQ(Damaged.Damaged[0].Field.Text, "2l1.1");
  const std::vector<std::string> Shown = Names(Damaged);
  EXPECT_EQ(std::count(Shown.begin(), Shown.end(), "99Tc"), 0);
  EXPECT_EQ(std::count(Shown.begin(), Shown.end(), "90Pd"), 1);   // before it
  EXPECT_EQ(std::count(Shown.begin(), Shown.end(), "235Np"), 1);  // and after it
  // Exactly one name fewer than the reading with only the isomer damaged: the damage drops 99Tc
  // and nothing else.
  EXPECT_EQ(Shown.size(), Names(Passed).size() - 1);
}

}  // namespace
}  // namespace velkora
