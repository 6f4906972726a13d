// SPDX-License-Identifier: MIT
#include "names/Query.h"

#include <charconv>
#include <optional>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

// The run of characters at the start of Text that Test accepts.
template <typename Predicate>
std::string_view LeadingRun(std::string_view Text, Predicate Test) {
  std::size_t End = 0;
  while (End < Text.size() && Test(Text[End])) ++End;
  return Text.substr(0, End);
}

bool AllOf(std::string_view Text, bool (*Test)(char)) {
  return !Text.empty() && LeadingRun(Text, Test).size() == Text.size();
}

// Digits only; a number beyond the 16-bit keys of the table gives nothing.
std::optional<std::int16_t> KeyNumber(std::string_view Digits) {
  int Value = 0;
  const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
  if (Error != std::errc() || End != Digits.data() + Digits.size() || Value > 32767)
    return std::nullopt;
  return static_cast<std::int16_t>(Value);
}

// The letter before an isomer's number: "m2".
constexpr char IsomerLetter = 'm';
constexpr int FirstIsomer = 1, SecondIsomer = 2;

// The number of an "m2" at the start of Text ("m2Hf" of "178m2Hf"), taken off Text.
std::optional<int> TakeLeadingIsomer(std::string_view& Text) {
  if (Text.empty() || AsciiLower(Text.front()) != IsomerLetter) return std::nullopt;
  const std::string_view Digits = LeadingRun(Text.substr(1), IsDigit);
  const auto Number = KeyNumber(Digits);
  if (!Number) return std::nullopt;
  Text.remove_prefix(1 + Digits.size());
  return *Number;
}

// The number of an "m2" at the end of Text, after a mass number ("178m2" of "Hf-178m2"), taken
// off Text.
std::optional<int> TakeTrailingIsomer(std::string_view& Text) {
  std::size_t Start = Text.size();
  while (Start > 0 && IsDigit(Text[Start - 1])) --Start;
  if (Start < 2 || AsciiLower(Text[Start - 1]) != IsomerLetter) return std::nullopt;
  const auto Number = KeyNumber(Text.substr(Start));
  if (!Number) return std::nullopt;
  Text.remove_suffix(Text.size() - Start + 1);
  return *Number;
}

ParsedQuery ParseNumbers(std::string_view Text) {
  const std::size_t Comma = Text.find(',');
  const std::string_view Z = TrimTyped(Text.substr(0, Comma));
  const std::string_view A = TrimTyped(Text.substr(Comma + 1));
  if (!AllOf(Z, IsDigit) || !AllOf(A, IsDigit)) return NoNuclide{"not a nuclide name"};
  const auto ZNumber = KeyNumber(Z);
  if (!ZNumber) return NoNuclide{"proton number out of range"};
  const auto ANumber = KeyNumber(A);
  if (!ANumber) return NoNuclide{"mass number out of range"};
  return ZAndA{*ZNumber, *ANumber};
}

}  // namespace

ParsedQuery ParseQuery(std::string_view Text) {
  Text = TrimTyped(Text);
  if (Text.empty()) return NoNuclide{"empty query"};
  if (Text.find(',') != std::string_view::npos) return ParseNumbers(Text);
  if (AllOf(Text, IsLetter)) return NoNuclide{"no mass number"};
  if (AllOf(Text, IsDigit)) return NoNuclide{"no element symbol"};

  // Symbol and mass number in either order, with or without a hyphen between them.
  const bool NumberFirst = IsDigit(Text.front());
  const std::string_view First = LeadingRun(Text, NumberFirst ? IsDigit : IsLetter);
  std::string_view Rest = Text.substr(First.size());
  if (Rest.starts_with('-')) Rest.remove_prefix(1);
  std::optional<char> State;
  const std::optional<int> Isomer =
      NumberFirst ? TakeLeadingIsomer(Rest) : TakeTrailingIsomer(Rest);
  if (!NumberFirst && !Isomer && Rest.size() > 1 && IsLetter(Rest.back()) &&
      IsStateLetter(AsciiLower(Rest.back()))) {
    State = AsciiLower(Rest.back());
    Rest.remove_suffix(1);
  }
  if (First.empty() || !AllOf(Rest, NumberFirst ? IsLetter : IsDigit))
    return NoNuclide{"not a nuclide name"};
  const std::string_view Symbol = NumberFirst ? Rest : First;
  const auto A = KeyNumber(NumberFirst ? First : Rest);
  if (!A) return NoNuclide{"mass number out of range"};
  return SymbolAndA{std::string(Symbol), *A, State, Isomer};
}

char AsciiLower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool IsStateLetter(char C) {
  constexpr std::string_view Letters = "mnpqrxij";
  return Letters.find(C) != std::string_view::npos;
}

std::string IsomerState(int Number) {
  if (Number == FirstIsomer) return "m";
  if (Number == SecondIsomer) return "n";
  return IsomerLetter + std::to_string(Number);
}

bool IsUnnamedIsomer(std::string_view State) {
  return State.size() > 1 && State.front() == IsomerLetter;
}

}  // namespace velkora
