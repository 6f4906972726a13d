// SPDX-License-Identifier: MIT
// The published 2020 mass file that ships as the program's table, read through the search and
// the decoding that the window uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "masstable/TestDoubles.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

// Reads the whole shipped table in binary, so its line ends reach the variants unchanged.
std::string ShippedText() {
  std::ifstream In(VELKORA_SHIPPED_TABLE, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// getline splits only on '\n', so a '\r' before it stays at the end of its line.
std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// Holds what the window shows for each of the five slots: the text, whether it is red (estimated)
// and the uncertainty text. Defaulted equality compares all of these, and operator<< lets gtest
// print a mismatch.
struct Shown {
  std::string Symbol;
  std::array<std::string, 5> Texts;
  std::array<bool, 5> Red;
  std::array<std::optional<std::string>, 5> Uncertainty{};
  friend bool operator==(const Shown&, const Shown&) = default;
  friend std::ostream& operator<<(std::ostream& Out, const Shown& S) {
    Out << S.Symbol;
    for (int Slot = 0; Slot < 5; ++Slot)
      Out << ' ' << S.Texts[Slot] << (S.Red[Slot] ? "(red)" : "") << "±"
          << S.Uncertainty[Slot].value_or("none");
    return Out;
  }
};

// What the window shows for Z and A read from the table in Directory.
std::optional<Shown> Lookup(const std::string& Directory, std::int16_t Z, std::int16_t A) {
  SystemFileInput Files(Directory);
  // A nuclide that is not found, or whose line does not decode, gives nullopt, which compares
  // unequal to any expected Shown.
  const SearchOutcome Outcome = FindNuclide({Z, A}, Files);
  if (!Outcome.Found) return std::nullopt;
  const auto Decoded = DecodeQuantities(Outcome.Line, Outcome.RecordA);
  if (!std::holds_alternative<NuclideQuantities>(Decoded)) return std::nullopt;
  const auto& Q = std::get<NuclideQuantities>(Decoded);
  Shown Result{Q.Symbol, {}, {}};
  for (int Slot = 0; Slot < QuantitySlotCount; ++Slot) {
    Result.Texts[Slot] = QuantityDisplayText(Q, static_cast<QuantitySlot>(Slot));
    Result.Red[Slot] = Q.Status[Slot] == QuantityStatus::Estimated;
    Result.Uncertainty[Slot] = UncertaintyDisplayText(Q, static_cast<QuantitySlot>(Slot));
  }
  return Result;
}

// Clears the uncertainties, so the handful test compares only texts and colours.
std::optional<Shown> WithoutUncertainties(std::optional<Shown> S) {
  if (S) S->Uncertainty = {};
  return S;
}

constexpr std::array<bool, 5> NoneRed{};

struct Expected {
  std::int16_t Z, A;
  Shown What;
};

// clang-format off
const Expected Handful[] = {
    {26, 56, {"Fe", {"-60.607163", "8.7903563", "492.2599528", "-4.5666455", "55.934935537"}, NoneRed}},
    {1, 3,   {"H",  {"14.9498109", "2.8272654", "8.4817962", "0.01859202", "3.01604928132"}, NoneRed}},
    {1, 1,   {"H",  {"7.288971064", "0", "0", "Not Calculable", "1.007825031898"}, NoneRed}},
    {3, 3,   {"Li", {"28.667", "-2.267", "-6.801", "Not Calculable", "3.030775"}, {true, true, true, false, true}}},
    {6, 12,  {"C",  {"0", "7.6801446", "92.1617352", "-17.3380681", "12"}, NoneRed}},
    {2, 3,   {"He", {"14.93121888", "2.57268044", "7.71804132", "-13.736", "3.01602932197"}, {false, false, false, true, false}}},
    {0, 1,   {"n",  {"8.07131806", "0", "0", "0.782347", "1.0086649159"}, NoneRed}},
    {118, 295, {"Og", {"201.369", "7.076", "2087.42", "Not Calculable", "295.216178"}, {true, true, true, false, true}}},
};
// clang-format on

// The file as published, and as it reads after common conversions.
struct Variant {
  // Name labels failures; Make turns the published text into this variant.
  const char* Name;
  std::string (*Make)(const std::string& Published);
};

// Rebuilds the text with End after every line, the last one included. With "\r" alone, a reader
// that splits on '\n' sees the whole file as one line.
std::string WithEnds(const std::string& Text, std::string_view End) {
  std::string Result;
  for (const std::string& Line : SplitLines(Text)) Result.append(Line).append(End);
  return Result;
}

// Drops everything before the neutron's record, found as a line after a newline. If that line is
// missing the result is empty, which the test asserts against.
std::string WithoutHeader(const std::string& Text) {
  const std::size_t FirstRecord = Text.find("\n0  1    1    0    1  n");
  return FirstRecord == std::string::npos ? std::string() : Text.substr(FirstRecord + 1);
}

const Variant Variants[] = {
    {"Published", [](const std::string& T) { return T; }},
    {"CrLf", [](const std::string& T) { return WithEnds(T, "\r\n"); }},
    {"CrOnly", [](const std::string& T) { return WithEnds(T, "\r"); }},
    {"HeaderLess", WithoutHeader},
};

// A table beside a stand-in program directory.
struct TableDirectory {
  // The member Directory is constructed before this body runs, so its Path is already valid when
  // the table is written.
  explicit TableDirectory(const std::string& Text) {
    std::ofstream(Directory.Path() + "/MassTable.dat", std::ios::binary) << Text;
  }
  const std::string& Path() const { return Directory.Path(); }
  TemporaryDirectory Directory;
};

// For every variant, each of the eight nuclides must show the same texts and colours;
// uncertainties are compared only in the full test below. The size check catches a missing or
// truncated shipped file.
TEST(ShippedTableTest, AHandfulOfNuclidesInEveryVariantOfTheFile) {
  const std::string Published = ShippedText();
  ASSERT_GT(Published.size(), 400'000u);
  for (const Variant& V : Variants) {
    const std::string Text = V.Make(Published);
    ASSERT_FALSE(Text.empty()) << V.Name;
    const TableDirectory Directory(Text);
    for (const Expected& E : Handful)
      EXPECT_EQ(WithoutUncertainties(Lookup(Directory.Path(), E.Z, E.A)), std::optional(E.What))
          << V.Name << " Z=" << E.Z << " A=" << E.A;
  }
}

// The copy of the shipped file must be named AME2020, and the demo table AME2016.
TEST(ShippedTableTest, TheSearchNamesTheEvaluation) {
  const TableDirectory Directory(ShippedText());
  for (const auto& [Where, Evaluation] :
       {std::pair<std::string, std::string>{Directory.Path(), "AME2020"},
        {VELKORA_DEMO_TABLE_DIR, "AME2016"}}) {
    SystemFileInput Files(Where);
    const SearchOutcome Found = FindNuclide({26, 56}, Files);
    EXPECT_TRUE(Found.Found) << Where;
    EXPECT_EQ(Found.Evaluation, Evaluation) << Where;
  }
}

// An exact decimal: Digits × 10^-Scale.
struct Decimal {
  std::int64_t Digits = 0;
  int Scale = 0;
};

// "[-]ddd[.ddd]" as published; a field whose text is not of that form gives nothing.
std::optional<Decimal> ParseDecimal(std::string_view Text) {
  Decimal Result;
  bool Negative = false, Point = false, AnyDigit = false;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    // A minus counts only as the first character. A second point or any other character rejects
    // the field.
    if (C == '-' && I == 0) {
      Negative = true;
    } else if (C == '.' && !Point) {
      Point = true;
    } else if (C >= '0' && C <= '9') {
      Result.Digits = Result.Digits * 10 + (C - '0');
      Result.Scale += Point ? 1 : 0;
      AnyDigit = true;
    } else {
      return std::nullopt;
    }
  }
  // A field of only "-" or "." has no digit and is rejected.
  if (!AnyDigit) return std::nullopt;
  if (Negative) Result.Digits = -Result.Digits;
  return Result;
}

// Each extra place divides by ten, so converting keV to MeV is Shifted(D, 3).
Decimal Shifted(Decimal D, int Places) {
  D.Scale += Places;
  return D;
}

// Aligns the two scales by multiplying the coarser side's digits by ten per place, then adds
// exactly. For example, 55 at scale 0 plus 934935537 at scale 9 gives 55934935537 at scale 9.
Decimal Sum(Decimal X, Decimal Y) {
  while (X.Scale < Y.Scale) X = {X.Digits * 10, X.Scale + 1};
  while (Y.Scale < X.Scale) Y = {Y.Digits * 10, Y.Scale + 1};
  return {X.Digits + Y.Digits, X.Scale};
}

// The shortest plain decimal text of D: no exponent, no trailing zero after the point.
std::string PlainText(Decimal D) {
  while (D.Scale > 0 && D.Digits % 10 == 0) D = {D.Digits / 10, D.Scale - 1};
  // After the trailing zeros are dropped, the magnitude is written, and the sign is added last.
  std::string Digits = std::to_string(D.Digits < 0 ? -D.Digits : D.Digits);
  if (D.Scale > 0) {
    // Pads with zeros so the point has a zero in front of it. For example, digits 5 at scale 3
    // become "0005" and then "0.005".
    if (Digits.size() <= static_cast<std::size_t>(D.Scale))
      Digits.insert(0, static_cast<std::size_t>(D.Scale) - Digits.size() + 1, '0');
    Digits.insert(Digits.size() - static_cast<std::size_t>(D.Scale), ".");
  }
  return (D.Digits < 0 ? "-" : "") + Digits;
}

// Counts digits from the first nonzero one, so leading zeros, the point and the sign are not
// counted; "0.01859202" gives 7.
int SignificantDigits(std::string_view Text) {
  const std::size_t First = Text.find_first_of("123456789");
  if (First == std::string_view::npos) return 0;
  return static_cast<int>(std::count_if(Text.begin() + static_cast<std::ptrdiff_t>(First),
                                        Text.end(), [](char C) { return C >= '0' && C <= '9'; }));
}

std::string_view Field(std::string_view Line, std::size_t First, std::size_t Last) {
  return TrimBlanks(ColumnText(Line, {First, Last}));
}

// What the window must show for one record of the 2020 file, worked out in exact decimals
// from the published digits (columns from the file's own format line).
std::optional<Shown> ExactDisplay(std::string_view Line, std::int64_t A) {
  Shown Result{};
  Result.Symbol = std::string(Field(Line, 21, 23));
  // Sets the slot's red flag from a trailing '#', then parses the text without it.
  const auto Read = [&Result](std::string_view Text, int Slot) -> std::optional<Decimal> {
    Result.Red[Slot] = Text.ends_with('#');
    if (Result.Red[Slot]) Text.remove_suffix(1);
    return ParseDecimal(Text);
  };
  const auto Mass = Read(Field(Line, 29, 42), MassExcess);
  const auto PerNucleon = Read(Field(Line, 55, 67), BindingPerNucleon);
  const std::string_view BetaField = Field(Line, 82, 94);
  // A "*" beta-decay field is not parsed. A zero Decimal fills Beta so the presence check below
  // passes, and its value is never shown.
  const auto Beta = BetaField == "*" ? std::optional(Decimal{}) : Read(BetaField, BetaDecay);
  const auto Units = ParseDecimal(Field(Line, 107, 109));
  const auto Micro = Read(Field(Line, 111, 123), AtomicMass);
  // If any value field fails to parse, the whole record fails.
  if (!Mass || !PerNucleon || !Beta || !Units || !Micro) return std::nullopt;

  Result.Texts[MassExcess] = PlainText(Shifted(*Mass, 3));
  Result.Texts[BindingPerNucleon] = PlainText(Shifted(*PerNucleon, 3));
  // Total binding is A times the per-nucleon value, exact in the digits: for ⁵⁶Fe, 8790.3563 keV ×
  // 56 gives 492.2599528 MeV.
  Result.Texts[BindingTotal] = PlainText(Shifted({PerNucleon->Digits * A, PerNucleon->Scale}, 3));
  // The total's red flag follows the per-nucleon value it is derived from.
  Result.Red[BindingTotal] = Result.Red[BindingPerNucleon];
  Result.Texts[BetaDecay] = BetaField == "*" ? "Not Calculable" : PlainText(Shifted(*Beta, 3));
  // Whole mass units plus micro-units shifted six places: for ⁵⁶Fe, 55 and 934935.537 give
  // 55.934935537.
  Result.Texts[AtomicMass] = PlainText(Sum(*Units, Shifted(*Micro, 6)));

  // Uncertainty fields drop their '#' without setting any red flag.
  const auto UncertaintyOf = [Line](std::size_t First, std::size_t Last) {
    std::string_view Text = Field(Line, First, Last);
    if (Text.ends_with('#')) Text.remove_suffix(1);
    return ParseDecimal(Text);
  };
  // An uncertainty that does not parse gives no text for its slot.
  const auto Text = [](std::optional<Decimal> D, int Places) {
    return D ? std::optional(PlainText(Shifted(*D, Places))) : std::nullopt;
  };
  const auto PerNucleonUnc = UncertaintyOf(69, 78);
  Result.Uncertainty[MassExcess] = Text(UncertaintyOf(43, 54), 3);
  Result.Uncertainty[BindingPerNucleon] = Text(PerNucleonUnc, 3);
  if (PerNucleonUnc)
    Result.Uncertainty[BindingTotal] =
        Text(Decimal{PerNucleonUnc->Digits * A, PerNucleonUnc->Scale}, 3);
  // A not-calculable beta-decay energy keeps no uncertainty.
  if (BetaField != "*") Result.Uncertainty[BetaDecay] = Text(UncertaintyOf(95, 105), 3);
  // The atomic-mass uncertainty is in micro-units, hence six places.
  Result.Uncertainty[AtomicMass] = Text(UncertaintyOf(124, 135), 6);
  return Result;
}

// Every nuclide of the shipped table shows exactly the digits the evaluation publishes, values
// and uncertainties.
TEST(ShippedTableTest, EveryNuclideShowsThePublishedDigits) {
  const std::string Text = ShippedText();
  const TableDirectory Directory(Text);
  int Nuclides = 0;
  for (const std::string& Line : SplitLines(Text)) {
    if (ColumnText(Line, {80, 81}) != "B-") continue;  // the header
    const auto Z = ParseDecimal(Field(Line, 10, 14));
    const auto A = ParseDecimal(Field(Line, 15, 19));
    ASSERT_TRUE(Z && A) << Line;
    const auto Exact = ExactDisplay(Line, A->Digits);
    ASSERT_TRUE(Exact) << Line;
    // Every value text must fit within the 15 significant digits a value box shows.
    for (const std::string& Shown : Exact->Texts)
      ASSERT_LE(SignificantDigits(Shown), 15) << "more digits than a value box shows: " << Line;
    // Lookup searches the written copy afresh for each nuclide. The search and decoding are thus
    // checked against the exact digits worked out above, uncertainties included.
    EXPECT_EQ(Lookup(Directory.Path(), static_cast<std::int16_t>(Z->Digits),
                     static_cast<std::int16_t>(A->Digits)),
              Exact)
        << Line;
    ++Nuclides;
  }
  EXPECT_EQ(Nuclides, 3558);  // the evaluation's count
}

}  // namespace
}  // namespace velkora
