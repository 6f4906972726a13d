// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/ProgramRun.h"
#include "lookup/ShippedFiles.h"

namespace velkora {
namespace {

using testing_support::CsvFields;
using testing_support::Finished;
using testing_support::JqValues;
using testing_support::JsonValues;
using testing_support::LookupNaming;
using testing_support::Split;

// Lines of the published 2016 mass table: its header, n, 56Fe, 99Tc, 235U, 238U and every record
// of Z = 113 to 118, which it writes "Ed", "Fl", "Ef", "Lv", "Eh" and "Ei".
const std::string Mass2016 = VELKORA_LOOKUP_FIXTURES "/editions/mass16-heaviest.dat";
// Lines of the published 1983 mass table: its header, the pions, n, 1H and the chains of A = 260
// and 263 to 265, where it writes "Ha", "Nh", "Ns", "Uo" for Z = 105 to 108.
const std::string Mass1983 = VELKORA_LOOKUP_FIXTURES "/editions/mass83-heaviest.dat";
// The 2020 table with Li-7 and O-16 after larger mass numbers.
const std::string Unsorted = VELKORA_LOOKUP_FIXTURES "/unsorted/MassTable.dat";

Finished LookupIn(const std::string& Table, std::vector<std::string> Arguments) {
  return LookupNaming({"--table", Table}, std::move(Arguments), "");
}

struct NameCase {
  const char* Name;
  const std::string& Table;
  std::string Query;
  int Status;
  std::string Expected;  // [query, found, Z, A, symbol, table_symbol] as JSON
  std::string Message;   // what standard error says of the query; empty: nothing
  friend void PrintTo(const NameCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class EditionNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(EditionNameTest, ReadWithIupacSymbolsWhateverTheTableWrites) {
  const NameCase& Case = GetParam();
  const Finished Answered = LookupIn(Case.Table, {"--format", "json", Case.Query});
  EXPECT_EQ(Answered.Status, Case.Status) << Answered.Err;
  EXPECT_EQ(JqValues(".[] | [.query, .found, .Z, .A, .symbol, .table_symbol]", Answered.Out),
            JsonValues(Case.Expected))
      << Answered.Out;
  const std::string Said = "velkora-lookup: " + Case.Message + "\n";
  if (Case.Message.empty())
    EXPECT_EQ(Answered.Err.find(Case.Query + ": "), std::string::npos) << Answered.Err;
  else
    EXPECT_NE(Answered.Err.find(Said), std::string::npos) << Answered.Err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EditionNameTest,
    testing::Values(
        NameCase{"Oganesson", Mass2016, "Og294", 0, R"(["Og294",true,118,294,"Og","Ei"])", ""},
        NameCase{"Tennessine", Mass2016, "Ts293", 0, R"(["Ts293",true,117,293,"Ts","Eh"])", ""},
        // Not hydrogen in a state n, nor carbon in a state m.
        NameCase{"Nihonium", Mass2016, "Nh284", 0, R"(["Nh284",true,113,284,"Nh","Ed"])", ""},
        NameCase{"Moscovium", Mass2016, "Mc288", 0, R"(["Mc288",true,115,288,"Mc","Ef"])", ""},
        NameCase{"SymbolTheTableSpellsAsIupac", Mass2016, "Fl289", 0,
                 R"(["Fl289",true,114,289,"Fl",null])", ""},
        NameCase{"TheTablesOwnSymbolIsNoIupacOne", Mass2016, "Ei294", 1,
                 R"(["Ei294",false,null,null,null,null])", "Ei294: unknown element symbol \"Ei\""},
        NameCase{"EnglishNameAndBlank", Mass2016, "uranium 235", 0,
                 R"(["uranium 235",true,92,235,"U",null])", ""},
        NameCase{"SymbolAndBlank", Mass2016, "Tc 99", 0, R"(["Tc 99",true,43,99,"Tc",null])", ""},
        NameCase{"EnglishNameAndHyphen", Mass2016, "iron-56", 0,
                 R"(["iron-56",true,26,56,"Fe",null])", ""},
        // 1983 wrote "Nh" for Z = 106: IUPAC's Nh is Z = 113.
        NameCase{"SeaborgiumOf1983", Mass1983, "Sg260", 0, R"(["Sg260",true,106,260,"Sg","Nh"])", ""},
        NameCase{"NihoniumIsNot1983sNh", Mass1983, "Nh260", 1, R"(["Nh260",false,113,260,null,null])",
                 "Nh260: not in the table (Z = 113, A = 260)"},
        NameCase{"DubniumOf1983", Mass1983, "dubnium-260", 0,
                 R"(["dubnium-260",true,105,260,"Db","Ha"])", ""},
        NameCase{"HassiumOf1983", Mass1983, "265Hs", 0, R"(["265Hs",true,108,265,"Hs","Uo"])", ""},
        NameCase{"1983sHaIsNoIupacSymbol", Mass1983, "Ha260", 1,
                 R"(["Ha260",false,null,null,null,null])", "Ha260: unknown element symbol \"Ha\""},
        // No record spells "U": the name is still read, and refused for the table's order.
        NameCase{"UraniumInATableOutOfOrder", Unsorted, "U238", 2,
                 R"(["U238",false,92,238,null,null])",
                 Unsorted + ": line 16: A = 7 after A = 56: records out of order"},
        NameCase{"EnglishNameInATableOutOfOrder", Unsorted, "iron 56", 0,
                 R"(["iron 56",true,26,56,"Fe",null])", ""}));
// clang-format on

TEST(EditionOutputTest, JsonHasTheTablesSymbolRightAfterIupacsOnlyWhereItDiffers) {
  const Finished All = LookupIn(Mass2016, {"--format", "json", "--all"});
  EXPECT_EQ(All.Status, 0) << All.Err;
  EXPECT_EQ(JqValues(R"([.[] | select(.Z >= 117) | [.query, .symbol, .table_symbol]])", All.Out),
            JsonValues(R"([["291Ts","Ts","Eh"],["292Ts","Ts","Eh"],["293Ts","Ts","Eh"],)"
                       R"(["293Og","Og","Ei"],["294Ts","Ts","Eh"],["294Og","Og","Ei"],)"
                       R"(["295Og","Og","Ei"]])"));
  EXPECT_EQ(JqValues(R"(.[] | select(.query == "294Og") | keys_unsorted[4:6])", All.Out),
            JsonValues(R"(["symbol","table_symbol"])"));
  EXPECT_EQ(JqValues(R"([.[] | select(.Z < 113 or .Z == 114 or .Z == 116) | has("table_symbol")])"
                     " | any",
                     All.Out),
            JsonValues("false"));
}

TEST(EditionOutputTest, CsvHasTheTablesSymbolBeforeTheError) {
  const Finished Answered = LookupIn(Mass2016, {"--format", "csv", "Og294", "Fe56", "Ei294"});
  EXPECT_EQ(Answered.Status, 1);
  const std::vector<std::string> Rows = Split(Answered.Out, "\r\n");
  ASSERT_EQ(Rows.size(), 5u) << Answered.Out;  // the header, three rows and the end
  const std::vector<std::string> Header = CsvFields(Rows[0]);
  ASSERT_EQ(Header.size(), 76u);
  EXPECT_EQ(Header[74], "table_symbol");
  EXPECT_EQ(Header[75], "error");
  const std::vector<std::string> Expected[] = {{"Og294", "Og", "Ei", ""},
                                               {"Fe56", "Fe", "", ""},
                                               {"Ei294", "", "", "unknown element symbol \"Ei\""}};
  for (std::size_t Row = 1; Row <= 3; ++Row) {
    const std::vector<std::string> Fields = CsvFields(Rows[Row]);
    ASSERT_EQ(Fields.size(), 76u) << Rows[Row];
    EXPECT_EQ((std::vector<std::string>{Fields[0], Fields[4], Fields[74], Fields[75]}),
              Expected[Row - 1]);
  }
}

TEST(EditionOutputTest, TextHeadingNamesTheTablesSymbolWhereItDiffers) {
  const Finished Answered = LookupIn(Mass2016, {"Og294", "Fe56"});
  EXPECT_EQ(Answered.Status, 0) << Answered.Err;
  EXPECT_TRUE(Answered.Out.starts_with("294Og (Z = 118, A = 294; the table writes Ei)\n"))
      << Answered.Out;
  EXPECT_NE(Answered.Out.find("\n\n56Fe (Z = 26, A = 56)\n"), std::string::npos) << Answered.Out;
  EXPECT_EQ(Answered.Out.find("Ei", Answered.Out.find('\n')), std::string::npos) << Answered.Out;
  const Finished Old = LookupIn(Mass1983, {"Sg260"});
  EXPECT_TRUE(Old.Out.starts_with("260Sg (Z = 106, A = 260; the table writes Nh)\n")) << Old.Out;
}

}  // namespace
}  // namespace velkora
