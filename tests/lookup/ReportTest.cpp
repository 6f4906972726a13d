// SPDX-License-Identifier: MIT
#include "lookup/Report.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "masstable/TestDoubles.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

using testing_support::RecordLine;

// The twelve energies of a nuclide that no reaction table has, in JSON and in CSV.
constexpr std::string_view NoEnergiesJson =
    R"(, "neutron_separation_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "proton_separation_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "two_neutron_separation_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "two_proton_separation_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "alpha_decay_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "double_beta_minus_decay_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "electron_capture_proton_decay_energy": {"value": null, "uncertainty": null, )"
    R"("estimated": false})"
    R"(, "beta_minus_neutron_decay_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "quadruple_beta_minus_decay_energy": {"value": null, "uncertainty": null, )"
    R"("estimated": false})"
    R"(, "d_alpha_reaction_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "p_alpha_reaction_energy": {"value": null, "uncertainty": null, "estimated": false})"
    R"(, "n_alpha_reaction_energy": {"value": null, "uncertainty": null, "estimated": false})";
constexpr std::string_view NoEnergiesCsv = ",,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0";

// And NUBASE's members of a ground state that no NUBASE file has.
constexpr std::string_view NoNubaseJson =
    R"(, "half_life": null, "spin_parity": null, "decay_modes": [], "main_decay_mode": null)"
    R"(, "abundance": null)"
    R"(, "excitation_energy": {"value": null, "uncertainty": null, "estimated": false,)"
    R"( "relation": null, "text": null})"
    R"(, "state": "", "exists": null, "ordering_uncertain": null, "ordering_reversed": null)"
    R"(, "states": [])";
constexpr std::string_view NoNubaseCsv = ",,,,0,,,,,,,,0,,";

TEST(ReportTest, JsonStringsEscapeWhatJsonAsksAndReplaceBytesThatAreNotUtf8) {
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"56Fe", R"("56Fe")"},
      {"", R"("")"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\x1f\x7f", "\"\\u001f\x7f\""},
      {"F\xC3\xA9", "\"F\xC3\xA9\""},                // UTF-8 stays as it is
      {"\xE2\x82\xAC", "\"\xE2\x82\xAC\""},          // so does a three-byte character
      {"Fe\xE9", "\"Fe\xEF\xBF\xBD\""},              // a Latin-1 byte is no UTF-8
      {"\xC3", "\"\xEF\xBF\xBD\""},                  // nor is a truncated sequence
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // nor an overlong one
  };
  for (const auto& [Text, Expected] : Cases) EXPECT_EQ(JsonString(Text), Expected) << Text;
}

// A field is quoted only when it holds a comma, a double quote, LF or CR, and any quote inside is
// doubled. A lone quote therefore becomes four quote characters: the opening quote, the doubled
// one and the closing quote. Leading and trailing blanks are kept without quoting.
TEST(ReportTest, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"56Fe", "56Fe"},       {"", ""},
      {"26,56", "\"26,56\""}, {"a\"b", "\"a\"\"b\""},
      {"a\nb", "\"a\nb\""},   {"a\rb", "\"a\rb\""},
      {" Fe ", " Fe "},       {"\"", "\"\"\"\""},
  };
  for (const auto& [Text, Expected] : Cases) EXPECT_EQ(CsvField(Text), Expected) << Text;
}

// Every display text is written into JSON as it stands, so it must be a JSON number.
TEST(ReportTest, EveryDisplayTextIsAJsonNumber) {
  // This is the JSON number grammar: no leading plus, no leading zeros before other digits, no
  // bare or trailing point, and no inf or nan.
  const std::regex JsonNumber(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  // The values cover both zeros, a sum that is not exactly representable, pairs on either side of
  // 1e-15 and 1e15, the smallest subnormal, the largest double, an integer past 2^53 and products
  // of a table reading with a scale.
  const double Values[] = {0,
                           -0.0,
                           0.5,
                           -0.25,
                           12.5,
                           0.1 + 0.2,
                           1e-15,
                           9.99e-16,
                           1e-16,
                           -1.5e-20,
                           1e15,
                           9.99e14,
                           1.5e20,
                           -1e300,
                           4.9e-324,
                           1.7976931348623157e308,
                           123456789012345678.0,
                           0.000268,
                           492.2599528,
                           36 * 0.001,
                           2087.42};
  for (const double X : Values) {
    // The streamed X in the failure message is printed with the stream's default precision, so it
    // may differ from Text.
    const std::string Text = QuantityText(X);
    EXPECT_TRUE(std::regex_match(Text, JsonNumber)) << X << " shows as " << Text;
  }
}

// std::get throws std::bad_variant_access if DecodeQuantities returns its other alternative, so a
// record line that does not decode fails the test with an exception rather than an expectation.
LookupResult Found(std::string Query, std::int16_t Z, std::int16_t A, const std::string& Line) {
  LookupResult Result;
  Result.Query = std::move(Query);
  Result.What = Answer::Kind::Found;
  Result.Z = Z;
  Result.A = A;
  Result.Quantities = std::get<NuclideQuantities>(DecodeQuantities(Line, A));
  return Result;
}

// Quantities are left as default-constructed, and the report writes such a result with found false
// plus Z and A and nothing more.
LookupResult Missing(std::string Query, std::int16_t Z, std::int16_t A) {
  LookupResult Result;
  Result.Query = std::move(Query);
  Result.What = Answer::Kind::NotFound;
  Result.Z = Z;
  Result.A = A;
  return Result;
}

// What, Z and A are not set. The expected outputs show such a result written with found false and
// the Reason as error, with Z and A absent in JSON and empty in CSV.
LookupResult Unnamed(std::string Query, std::string Reason) {
  LookupResult Result;
  Result.Query = std::move(Query);
  Result.Reason = std::move(Reason);
  return Result;
}

// A record of each kind: experimental, estimated, not calculable, no uncertainty at all.
std::vector<LookupResult> Sample() {
  // The "#" marks make every table value an estimate, and "*" in the beta-decay column marks that
  // quantity not calculable.
  std::string Li3 = RecordLine("3", "3", "Li", "28667#", "-2267#", "*", "3", "030775#");
  // Offset 41 counted from zero is column 42; the 11 characters hold "2000#" right-aligned, which
  // the reports show as 2 after the keV-to-MeV division.
  Li3.replace(41, 11, "      2000#");  // mass-excess uncertainty, columns 42-52
  return {
      Found("Li-3", 3, 3, Li3),
      Found("26,56", 26, 56,
            RecordLine("26", "56", "Fe", "-60607.082", "8790.354", "-4566.68", "55", "934935.617")),
      Missing("Fe-300", 26, 300),
      Unnamed("Xx\"1", "unknown element symbol \"Xx\""),
  };
}

// The table's keV values are divided by 1000: -60607.082 becomes -60.607082. Binding energy is the
// per-nucleon value times A: 8.790354 × 56 = 492.259824 and -2.267 × 3 = -6.801. Atomic mass joins
// the integer and micro-u columns: 55 and 934935.617 give 55.934935617.
TEST(ReportTest, JsonHasOneObjectPerQueryWithTheDisplayTextsAsNumbers) {
  std::ostringstream Out;
  WriteJson(Out, Sample());
  EXPECT_EQ(
      Out.str(),
      "[\n"
      R"(  {"query": "Li-3", "found": true, "Z": 3, "A": 3, "symbol": "Li", )"
      R"("mass_excess": {"value": 28.667, "uncertainty": 2, "estimated": true}, )"
      R"("binding_energy_per_nucleon": {"value": -2.267, "uncertainty": null, "estimated": true}, )"
      R"("binding_energy": {"value": -6.801, "uncertainty": null, "estimated": true}, )"
      // "*" in the table, where the energies have no line of any table: only it says so.
      R"("beta_decay_energy": {"value": null, "uncertainty": null, "estimated": false, )"
      R"("not_calculable": true}, )"
      R"("atomic_mass": {"value": 3.030775, "uncertainty": null, "estimated": true})" +
          std::string(NoEnergiesJson) + std::string(NoNubaseJson) +
          "},\n"
          R"(  {"query": "26,56", "found": true, "Z": 26, "A": 56, "symbol": "Fe", )"
          R"("mass_excess": {"value": -60.607082, "uncertainty": null, "estimated": false}, )"
          R"("binding_energy_per_nucleon": {"value": 8.790354, "uncertainty": null, "estimated": false}, )"
          R"("binding_energy": {"value": 492.259824, "uncertainty": null, "estimated": false}, )"
          R"("beta_decay_energy": {"value": -4.56668, "uncertainty": null, "estimated": false}, )"
          R"("atomic_mass": {"value": 55.934935617, "uncertainty": null, "estimated": false})" +
          std::string(NoEnergiesJson) + std::string(NoNubaseJson) +
          "},\n"
          R"(  {"query": "Fe-300", "found": false, "Z": 26, "A": 300},)"
          "\n"
          R"(  {"query": "Xx\"1", "found": false, "error": "unknown element symbol \"Xx\""})"
          "\n]\n");

  // With no results the brackets share one line, not the "[\n" ... "]" layout of a non-empty list.
  std::ostringstream Empty;
  WriteJson(Empty, {});
  EXPECT_EQ(Empty.str(), "[]\n");
}

// Every row keeps all 76 header columns. Found and each _est column are written as 1 or 0, a query
// holding a comma is quoted, and rows end in CRLF.
TEST(ReportTest, CsvHasTheHeaderAndOneRowPerQueryWithCrLf) {
  std::ostringstream Out;
  WriteCsv(Out, Sample());
  // Each of the twelve absent energies fills value, _unc and _est with "", "" and "0". The NUBASE
  // part then runs from half_life to exists.
  const std::string NoEnergies = std::string(NoEnergiesCsv) + std::string(NoNubaseCsv);
  // In Li-3's row the not_calculable column holds the name of the quantity, beta_decay_energy, and
  // five empty fields follow up to error. A not-found row has 72 empty fields after A. The error
  // row leaves Z and A empty, so its 72 commas end on the error column.
  EXPECT_EQ(Out.str(),
            "query,found,Z,A,symbol,mass_excess,mass_excess_unc,mass_excess_est,"
            "binding_energy_per_nucleon,binding_energy_per_nucleon_unc,"
            "binding_energy_per_nucleon_est,binding_energy,binding_energy_unc,binding_energy_est,"
            "beta_decay_energy,beta_decay_energy_unc,beta_decay_energy_est,atomic_mass,"
            "atomic_mass_unc,atomic_mass_est,"
            "neutron_separation_energy,neutron_separation_energy_unc,"
            "neutron_separation_energy_est,proton_separation_energy,proton_separation_energy_unc,"
            "proton_separation_energy_est,two_neutron_separation_energy,"
            "two_neutron_separation_energy_unc,two_neutron_separation_energy_est,"
            "two_proton_separation_energy,two_proton_separation_energy_unc,"
            "two_proton_separation_energy_est,alpha_decay_energy,alpha_decay_energy_unc,"
            "alpha_decay_energy_est,double_beta_minus_decay_energy,"
            "double_beta_minus_decay_energy_unc,double_beta_minus_decay_energy_est,"
            "electron_capture_proton_decay_energy,electron_capture_proton_decay_energy_unc,"
            "electron_capture_proton_decay_energy_est,beta_minus_neutron_decay_energy,"
            "beta_minus_neutron_decay_energy_unc,beta_minus_neutron_decay_energy_est,"
            "quadruple_beta_minus_decay_energy,quadruple_beta_minus_decay_energy_unc,"
            "quadruple_beta_minus_decay_energy_est,d_alpha_reaction_energy,"
            "d_alpha_reaction_energy_unc,d_alpha_reaction_energy_est,p_alpha_reaction_energy,"
            "p_alpha_reaction_energy_unc,p_alpha_reaction_energy_est,n_alpha_reaction_energy,"
            "n_alpha_reaction_energy_unc,n_alpha_reaction_energy_est,half_life,half_life_seconds,"
            "half_life_seconds_unc,half_life_est,spin_parity,decay_modes,abundance,abundance_unc,"
            "state,excitation_energy,excitation_energy_unc,excitation_energy_est,"
            "half_life_relation,exists,not_calculable,main_decay_mode,excitation_energy_relation,"
            "excitation_energy_text,table_symbol,error\r\n"
            "Li-3,1,3,3,Li,28.667,2,1,-2.267,,1,-6.801,,1,,,0,3.030775,,1" +
                NoEnergies +
                ",beta_decay_energy,,,,,\r\n"
                "\"26,56\",1,26,56,Fe,-60.607082,,0,8.790354,,0,492.259824,,0,-4.56668,,0,"
                "55.934935617,,0" +
                NoEnergies + ",,,,,,\r\nFe-300,0,26,300" + std::string(72, ',') +
                "\r\n\"Xx\"\"1\",0,," + std::string(72, ',') +
                "\"unknown element symbol \"\"Xx\"\"\"\r\n");
}

// Only found nuclides are printed, one block each followed by a blank line. A "#" follows each
// estimated value and uncertainty, and "±" with its uncertainty appears only where one exists. The
// footnote line ends the output.
TEST(ReportTest, TextShowsFoundNuclidesAlignedWithUnitsAndMarksEstimates) {
  std::ostringstream Plain;
  WriteText(Plain, Sample(), false);
  EXPECT_EQ(Plain.str(),
            "3Li (Z = 3, A = 3)\n"
            "  Mass excess                 28.667#     \xC2\xB1 2#  MeV\n"
            "  Binding energy per nucleon  -2.267#           MeV\n"
            "  Binding energy              -6.801#           MeV\n"
            "  Beta-decay energy           Not Calculable\n"
            "  Atomic mass                  3.030775#        u\n"
            "\n"
            "56Fe (Z = 26, A = 56)\n"
            "  Mass excess                 -60.607082     MeV\n"
            "  Binding energy per nucleon    8.790354     MeV\n"
            "  Binding energy              492.259824     MeV\n"
            "  Beta-decay energy            -4.56668      MeV\n"
            "  Atomic mass                  55.934935617  u\n"
            "\n"
            "# estimated (not experimental) value\n");

  // The second argument turns colour on; the expected plain output above is the same call with it
  // off.
  std::ostringstream Coloured;
  WriteText(Coloured, Sample(), true);
  const std::string Text = Coloured.str();
  // Red (ESC[31m) wraps each estimated value together with its "#" and is reset by ESC[0m. The "±"
  // and the unit stay uncoloured, and the column spacing matches the plain output.
  EXPECT_NE(Text.find("  Mass excess                 \x1b[31m28.667#\x1b[0m     \xC2\xB1 "
                      "\x1b[31m2#\x1b[0m  MeV\n"),
            std::string::npos)
      << Text;
  // The not-calculable text is written without colour even though its record is an estimate.
  EXPECT_NE(Text.find("  Beta-decay energy           Not Calculable\n"), std::string::npos);
  // Experimental values carry no colour codes.
  EXPECT_NE(Text.find("  Mass excess                 -60.607082     MeV\n"), std::string::npos);

  std::ostringstream NoneFound;
  // With no found nuclide the output is entirely empty, with no footnote and no blank line, even
  // with colour on.
  WriteText(NoneFound, {Missing("Fe-300", 26, 300)}, true);
  EXPECT_EQ(NoneFound.str(), "");
}

}  // namespace
}  // namespace velkora
