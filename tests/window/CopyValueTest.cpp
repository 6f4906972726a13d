// SPDX-License-Identifier: MIT
// What a value's menu copies: the text as shown, the value with its uncertainty and unit, or the
// whole nuclide.
#include <gtest/gtest.h>

#include "window/Form1.h"
#include "window/ShippedTables.h"

namespace velkora {
namespace {

using testing_support::WindowOnShippedTables;
using Log = std::vector<std::string>;

// One copy request: the nuclide found first, the panel and row of the value, and the form of the
// copy. A null Copied means the clipboard is only cleared.
struct CopyCase {
  const char* Name;
  const char* Z;
  const char* A;
  ValuePlace Place;
  // Row indexes rows within the panel chosen by Place, for example MassExcess in the form or
  // QuadrupleBetaMinusDecay in the energy panel.
  std::int16_t Row;
  CopyForm Form;
  const char* Copied;  // none: the clipboard is left empty
  friend void PrintTo(const CopyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// clang-format off
const CopyCase CopyCases[] = {
    {"MeasuredAsShown",           "26", "56", ValuePlace::Form,     MassExcess,              CopyForm::AsShown,         "-60.607163"},
    {"MeasuredWithUncertainty",   "26", "56", ValuePlace::Form,     MassExcess,              CopyForm::WithUncertainty, "-60.607163 ± 0.000268 MeV"},
    {"AtomicMassInUnits",         "26", "56", ValuePlace::Form,     AtomicMass,              CopyForm::WithUncertainty, "55.934935537 ± 0.000000287 u"},
    {"NotCalculable",             "1",  "1",  ValuePlace::Form,     BetaDecay,               CopyForm::WithUncertainty, "Not Calculable"},
    {"EstimatedEnergy",           "26", "56", ValuePlace::Energy,   QuadrupleBetaMinusDecay, CopyForm::WithUncertainty, "-35.217 ± 0.4 MeV (estimated)"},
    {"EstimatedEnergyAsShown",    "26", "56", ValuePlace::Energy,   QuadrupleBetaMinusDecay, CopyForm::AsShown,         "-35.217"},
    {"HalfLife",                  "43", "99", ValuePlace::Property, HalfLifeProperty,        CopyForm::WithUncertainty, "211.1 ± 1.2 ky"},
    {"EstimatedHalfLife",         "14", "43", ValuePlace::Property, HalfLifeProperty,        CopyForm::WithUncertainty, "30 ms (> 260 ns) (estimated)"},
    {"NothingInTheBox",           "14", "43", ValuePlace::Property, AbundanceProperty,       CopyForm::WithUncertainty, nullptr},
};
// clang-format on

class CopyValue : public WindowOnShippedTables, public testing::WithParamInterface<CopyCase> {};

// A nuclide must be on screen before a value can be copied. A Find with an empty log said nothing,
// so no message box appeared.
TEST_P(CopyValue, TakesTheValueInTheFormAsked) {
  const CopyCase& Case = GetParam();
  Load();
  ASSERT_EQ(Find(Case.Z, Case.A), Log{});
  // The log is cleared so that only what the copy does is compared.
  Window.Log.clear();
  Form.CopyValuePressed(Case.Place, Case.Row, Case.Form);
  // Each copy clears the clipboard first. The text goes in only when there is something to copy,
  // so an empty box leaves just "clear".
  const Log Expected =
      Case.Copied == nullptr ? Log{"clear"} : Log{"clear", "copy " + std::string(Case.Copied)};
  EXPECT_EQ(Window.Log, Expected);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CopyValue, testing::ValuesIn(CopyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class CopyWholeNuclide : public WindowOnShippedTables {};

// A whole-nuclide copy with nothing found yet only clears the clipboard.
TEST_F(CopyWholeNuclide, TakesEveryValueOfTheNuclideShownAndNothingWithoutOne) {
  Load();
  Window.Log.clear();
  Form.CopyValuePressed(ValuePlace::Form, MassExcess, CopyForm::WholeNuclide);
  EXPECT_EQ(Window.Log, Log{"clear"});  // no nuclide shown yet

  ASSERT_EQ(Find("26", "56"), Log{});
  Window.Log.clear();
  // For a whole-nuclide copy, the place and row chosen do not matter: every value of the nuclide
  // shown is copied.
  Form.CopyValuePressed(ValuePlace::Energy, NeutronSeparation, CopyForm::WholeNuclide);
  ASSERT_EQ(Window.Log.size(), 2u);
  const std::string& Copied = Window.Log[1];
  EXPECT_TRUE(Copied.starts_with("copy 56Fe (Z = 26, A = 56)\n  Mass excess ")) << Copied;
  // Estimated values carry "#", and the footnote at the end explains that mark.
  EXPECT_NE(Copied.find("  Q(4β⁻)  -35.217#     ± 0.4#       MeV\n"), std::string::npos) << Copied;
  EXPECT_NE(Copied.find("  Abundance        91.754(106) %\n"), std::string::npos) << Copied;
  EXPECT_TRUE(Copied.ends_with("\n\n# estimated (not experimental) value\n")) << Copied;

  // A Find that ends without values leaves nothing to copy.
  ASSERT_FALSE(Find("26", "300").empty());  // NOT Found keeps Fe-56
  Window.Log.clear();
  // The failed Find left Fe-56 on screen, so its mass excess is still the value copied.
  Form.CopyValuePressed(ValuePlace::Form, MassExcess, CopyForm::AsShown);
  EXPECT_EQ(Window.Log, (Log{"clear", "copy -60.607163"}));
}

}  // namespace
}  // namespace velkora
