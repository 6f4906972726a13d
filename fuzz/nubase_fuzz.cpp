// SPDX-License-Identifier: MIT
// Decodes arbitrary lines as NUBASE records of every published layout: a state has finite
// numbers and the texts its line holds, or the line holds the text of the damaged field that is
// named. The whole input, read as a file by each policy, gives states of the records it has and
// reports damage, order and kind within what it read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "nubase/NubaseFile.h"
#include "nubase/NubaseRecord.h"

namespace {

void Require(bool Condition) {
  if (!Condition) std::abort();
}

bool Holds(std::string_view Line, std::string_view Text) {
  return Line.find(Text) != std::string_view::npos;
}

std::string WithoutBlanks(std::string_view Text) {
  std::string Kept;
  for (const char C : Text)
    if (C != ' ') Kept += C;
  return Kept;
}

void CheckEnergy(const std::optional<velkora::MeasuredValue>& Energy) {
  if (!Energy) return;
  Require(std::isfinite(Energy->Value) && std::isfinite(Energy->Uncertainty.value_or(0)));
}

void CheckTime(const std::optional<velkora::NubaseTime>& Time) {
  if (Time) Require(std::isfinite(Time->Value) && std::isfinite(Time->Seconds));
}

void CheckBranch(const velkora::NubaseBranch& Branch, std::string_view DecayText) {
  Require(Holds(DecayText, Branch.Text) && Branch.Text.starts_with(Branch.Mode));
  if (!Branch.Intensity) return;
  Require(Branch.Understood);
  Require(std::isfinite(Branch.Intensity->Value));
  Require(std::isfinite(Branch.Intensity->Uncertainty.value_or(0)));
  Require(Branch.Intensity->Uncertainty.has_value() == !Branch.Intensity->UncertaintyText.empty());
}

void CheckState(const velkora::NubaseState& State, std::string_view Line,
                const velkora::NubaseLayout& Layout) {
  CheckEnergy(State.MassExcess);
  CheckEnergy(State.Excitation);
  const velkora::NubaseHalfLife& HalfLife = State.HalfLife;
  Require(Holds(Line, HalfLife.ValueText) && Holds(Line, HalfLife.Unit) &&
          Holds(Line, HalfLife.UncertaintyText));
  Require(HalfLife.Value.has_value() == (HalfLife.Kind == velkora::HalfLifeKind::Timed));
  CheckTime(HalfLife.Value);
  CheckTime(HalfLife.UncertaintyLimit);
  Require(std::isfinite(HalfLife.Uncertainty.value_or(0)));
  Require(std::isfinite(HalfLife.UncertaintySeconds.value_or(0)));
  if (Layout.Letter.First != 0)
    Require(Holds(Line, State.Name) && Holds(Line, State.Letter) && State.LetterMark.empty());
  else  // the older layouts join the letter to the name, blanks may stand between
    Require(Holds(WithoutBlanks(Line), State.Name + State.LetterMark + State.Letter));
  Require(Holds(Line, State.DecayText) && Holds(Line, State.ExcitationText));
  Require(Holds(Line, State.Origin) && Holds(Line, State.EnsdfYear) &&
          Holds(Line, State.Reference) && Holds(Line, State.IndexMark));
  if (State.Mixture) Require(Holds(Line, State.Mixture->Ratio));
  for (const velkora::NubaseBranch& Branch : State.Decays) CheckBranch(Branch, State.DecayText);
  if (State.Abundance) CheckBranch(*State.Abundance, State.DecayText);
  Require(velkora::PlainName(State).size() == State.Name.size() + State.Letter.size());
}

void DecodeLine(std::string_view Line, const velkora::NubaseLayout& Layout) {
  const auto Result = velkora::DecodeNubaseRecord(Line, Layout);
  if (const auto* Damaged = std::get_if<velkora::DamagedField>(&Result)) {
    Require(!Damaged->Quantity.empty() && Holds(Line, Damaged->Text));
    for (const char C : velkora::DamagedRecordMessage(velkora::NubaseKeyOf(Line), *Damaged))
      Require(static_cast<unsigned char>(C) >= 0x20 && C != 0x7F);
    return;
  }
  CheckState(std::get<velkora::NubaseState>(Result), Line, Layout);
}

// The input's lines as a file.
class LinesFile final : public velkora::TextFile {
 public:
  explicit LinesFile(std::vector<std::string_view> Lines) : Lines_(std::move(Lines)) {}
  velkora::OrFailure<bool> AtEnd() override { return Next_ == Lines_.size(); }
  std::optional<velkora::FailureReport> ReadNextLine(std::string_view& Line) override {
    Line = Lines_[Next_++];
    return std::nullopt;
  }
  std::size_t LineNumber() const override { return Next_; }

 private:
  std::vector<std::string_view> Lines_;
  std::size_t Next_ = 0;
};

void ReadFile(const std::vector<std::string_view>& Lines, velkora::NubasePolicy Policy) {
  LinesFile File(Lines);
  const velkora::NubaseOutcome Outcome = velkora::ReadNubase(File, Policy);
  for (const velkora::DamagedRecord& Damaged : Outcome.Damaged) {
    Require(Damaged.LineNumber >= 1 && Damaged.LineNumber <= Lines.size());
    // A line whose key does not read spoils the nuclides around it when they are asked for
    // (MayBeOf), not in the reading.
    if (Damaged.Between) continue;
    // No state of a damaged nuclide is kept.
    Require(std::none_of(Outcome.States.begin(), Outcome.States.end(), [&](const auto& State) {
      return State.Key.Z == Damaged.Key.Z && State.Key.A == Damaged.Key.A;
    }));
  }
  if (velkora::Refused(Outcome.End)) Require(Outcome.States.empty());
  if (!Outcome.States.empty()) Require(Outcome.Layout != nullptr);
  for (const velkora::NubaseState& State : Outcome.States) {
    if (Policy.Take == velkora::NubaseTake::GroundStates) Require(State.StateIndex == 0);
    if (Policy.Take == velkora::NubaseTake::UpToKey)
      Require(State.Key.Z == Policy.Key.Z && State.Key.A == Policy.Key.A);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  std::vector<std::string_view> Lines;
  for (std::size_t At = 0; At <= Input.size();) {
    const std::size_t End = std::min(Input.find('\n', At), Input.size());
    Lines.push_back(Input.substr(At, End - At));
    At = End + 1;
  }
  // Each line as a record of every layout.
  for (const std::string_view Line : Lines)
    for (const velkora::NubaseLayout* Layout : velkora::NubaseLayouts) DecodeLine(Line, *Layout);
  // The whole input as a file, by every policy; the key is the first record's.
  const auto First = std::find_if(Lines.begin(), Lines.end(), velkora::IsNubaseRecord);
  const velkora::NuclideKey Key =
      First == Lines.end() ? velkora::NuclideKey{} : velkora::NubaseKeyOf(*First);
  for (const velkora::NubaseTake Take :
       {velkora::NubaseTake::UpToKey, velkora::NubaseTake::Every, velkora::NubaseTake::GroundStates,
        velkora::NubaseTake::Nothing})
    ReadFile(Lines, {Take, Key});
  return 0;
}
