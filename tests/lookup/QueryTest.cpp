// SPDX-License-Identifier: MIT
#include "lookup/Query.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lookup/Command.h"

namespace velkora {
namespace {

std::string Describe(const ParsedQuery& Query) {
  std::ostringstream Out;
  if (const auto* Named = std::get_if<SymbolAndA>(&Query))
    Out << "symbol " << Named->Symbol << " A " << Named->A;
  else if (const auto* Numbers = std::get_if<ZAndA>(&Query))
    Out << "Z " << Numbers->Z << " A " << Numbers->A;
  else
    Out << "no nuclide: " << std::get<NoNuclide>(Query).Reason;
  return Out.str();
}

TEST(QueryTest, SymbolAndMassNumberInEitherOrderOrZAndA) {
  const std::vector<std::pair<std::string, ParsedQuery>> Cases = {
      {"56Fe", SymbolAndA{"Fe", 56}},
      {"Fe56", SymbolAndA{"Fe", 56}},
      {"Fe-56", SymbolAndA{"Fe", 56}},
      {"fe-56", SymbolAndA{"fe", 56}},
      {"56-Fe", SymbolAndA{"Fe", 56}},
      {"1n", SymbolAndA{"n", 1}},
      {"n1", SymbolAndA{"n", 1}},
      {"295Og", SymbolAndA{"Og", 295}},
      {"0056Fe", SymbolAndA{"Fe", 56}},
      {"  Fe-56\t", SymbolAndA{"Fe", 56}},
      {"Fe56\r", SymbolAndA{"Fe", 56}},
      {"0Fe", SymbolAndA{"Fe", 0}},  // a name; the table has no such nuclide
      {"26,56", ZAndA{26, 56}},
      {" 26 , 56 ", ZAndA{26, 56}},
      {"0,1", ZAndA{0, 1}},
      {"32767,32767", ZAndA{32767, 32767}},
      {"", NoNuclide{"empty query"}},
      {"   ", NoNuclide{"empty query"}},
      {"Fe", NoNuclide{"no mass number"}},
      {"56", NoNuclide{"no element symbol"}},
      {"Fe-", NoNuclide{"not a nuclide name"}},
      {"-56Fe", NoNuclide{"not a nuclide name"}},
      {"Fe--56", NoNuclide{"not a nuclide name"}},
      {"Fe 56", NoNuclide{"not a nuclide name"}},
      {"Fe56Co", NoNuclide{"not a nuclide name"}},
      {"56Fe56", NoNuclide{"not a nuclide name"}},
      {"Fe5.6", NoNuclide{"not a nuclide name"}},
      {"Fe+56", NoNuclide{"not a nuclide name"}},
      {"F\xC3\xA9"
       "56",
       NoNuclide{"not a nuclide name"}},
      {"26,", NoNuclide{"not a nuclide name"}},
      {",56", NoNuclide{"not a nuclide name"}},
      {"26,56,1", NoNuclide{"not a nuclide name"}},
      {"-26,56", NoNuclide{"not a nuclide name"}},
      {"Fe,56", NoNuclide{"not a nuclide name"}},
      {"Fe32768", NoNuclide{"mass number out of range"}},
      {"99999999999999999999Fe", NoNuclide{"mass number out of range"}},
      {"32768,1", NoNuclide{"proton number out of range"}},
      {"1,32768", NoNuclide{"mass number out of range"}},
  };
  for (const auto& [Text, Expected] : Cases)
    EXPECT_EQ(Describe(ParseQuery(Text)), Describe(Expected)) << '"' << Text << '"';
}

TEST(QueryTest, NameIsMassNumberThenSymbol) {
  EXPECT_EQ(NuclideName(56, "Fe"), "56Fe");
  EXPECT_EQ(NuclideName(1, "n"), "1n");
}

struct ArgumentCase {
  std::vector<std::string> Arguments;
  std::string Expected;  // the options in brief, or "error: " and the message
};

std::string Brief(const std::variant<LookupOptions, UsageError>& Parsed) {
  if (const auto* Error = std::get_if<UsageError>(&Parsed)) return "error: " + Error->Message;
  const auto& O = std::get<LookupOptions>(Parsed);
  std::string Text = "table=" + O.Table.value_or("-") + " format=" +
                     (O.Format == OutputFormat::Text  ? "text"
                      : O.Format == OutputFormat::Csv ? "csv"
                                                      : "json");
  if (O.All) Text += " all";
  if (O.Help) Text += " help";
  if (O.Version) Text += " version";
  for (const std::string& Nuclide : O.Nuclides) Text += " [" + Nuclide + "]";
  return Text;
}

TEST(QueryTest, CommandLines) {
  const std::vector<ArgumentCase> Cases = {
      {{"Fe-56"}, "table=- format=text [Fe-56]"},
      {{"--format", "json", "56Fe", "4He"}, "table=- format=json [56Fe] [4He]"},
      {{"--format=csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"-f", "csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"--form", "csv", "56Fe"}, "table=- format=csv [56Fe]"},
      {{"56Fe", "--table", "/t/M.dat"}, "table=/t/M.dat format=text [56Fe]"},
      {{"--table=/t/M.dat", "-"}, "table=/t/M.dat format=text [-]"},
      {{"-t", "x", "-a"}, "table=x format=text all"},
      {{"--all", "--format", "json"}, "table=- format=json all"},
      {{"--", "--all"}, "table=- format=text [--all]"},
      {{"-", "56Fe", "-"}, "table=- format=text [-] [56Fe] [-]"},
      {{"--help"}, "table=- format=text help"},
      {{"-h", "--bogus-later"}, "error: unknown option '--bogus-later'"},
      {{"--version"}, "table=- format=text version"},
      {{"-V", "56Fe"}, "table=- format=text version [56Fe]"},
      {{}, "error: no NUCLIDE given"},
      {{"--format", "csv"}, "error: no NUCLIDE given"},
      {{"--all", "56Fe"}, "error: --all takes no NUCLIDE"},
      {{"--format", "xml", "56Fe"}, "error: unknown format 'xml': text, csv or json"},
      {{"56Fe", "--format"}, "error: option --format text|csv|json needs a value"},
      {{"56Fe", "--table"}, "error: option --table FILE needs a value"},
      {{"56Fe", "-t"}, "error: option --table FILE needs a value"},
      {{"--bogus", "56Fe"}, "error: unknown option '--bogus'"},
      {{"--all=yes"}, "error: unknown option '--all=yes'"},
      {{"-x", "56Fe"}, "error: unknown option '-x'"},
      {{"-ax"}, "error: unknown option '-x'"},
  };
  for (const ArgumentCase& Case : Cases) {
    std::string Shown;
    for (const std::string& Argument : Case.Arguments) Shown += " " + Argument;
    EXPECT_EQ(Brief(ParseArguments(Case.Arguments)), Case.Expected) << Shown;
  }
}

}  // namespace
}  // namespace velkora
