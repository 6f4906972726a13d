// SPDX-License-Identifier: MIT
// The plotted points against the published files themselves: S(2n) of the tin isotopes in every
// shipped edition as the evaluation's own column gives it, δ₂n at the N = 82 shell closure worked
// out by hand, and what a damaged record or a missing table leaves.
#include "plot/PlotData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "editions/Editions.h"
#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"

namespace velkora {
namespace {

using testing_support::TemporaryDirectory;

constexpr int Tin = 50;
constexpr double KeVPerMeVHere = 1000;

// One row of the CSV, its numbers read back.
struct CsvRow {
  std::string Chain;
  int X = 0;
  double Y = 0;
  std::optional<double> Uncertainty;
  bool Estimated = false;
  std::string Edition;
};

std::vector<std::string> Fields(const std::string& Line) {
  std::vector<std::string> Parts;
  std::stringstream In(Line);
  std::string Part;
  while (std::getline(In, Part, ',')) Parts.push_back(Part);
  if (!Line.empty() && Line.back() == ',') Parts.emplace_back();
  return Parts;
}

std::vector<CsvRow> ReadCsv(const std::string& Text) {
  std::vector<CsvRow> Rows;
  std::stringstream In(Text);
  std::string Line;
  std::getline(In, Line);
  EXPECT_EQ(Line, "chain,x,y,uncertainty,estimated,edition\r");
  while (std::getline(In, Line)) {
    EXPECT_TRUE(Line.ends_with('\r')) << Line;
    Line.pop_back();
    const std::vector<std::string> Part = Fields(Line);
    if (Part.size() != 6) {
      ADD_FAILURE() << "not six fields: " << Line;
      continue;
    }
    CsvRow Row{Part[0],      std::stoi(Part[1]), std::stod(Part[2]),
               std::nullopt, Part[4] == "1",     Part[5]};
    if (!Part[3].empty()) Row.Uncertainty = std::stod(Part[3]);
    EXPECT_TRUE(Part[4] == "0" || Part[4] == "1") << Line;
    Rows.push_back(Row);
  }
  return Rows;
}

// A value of the file in keV as printed, "#" in place of the full stop for an estimate.
struct Printed {
  double KeV = 0;
  bool Estimated = false;
};

Printed ReadPrinted(std::string Text) {
  Printed Read;
  if (const std::size_t Mark = Text.find('#'); Mark != std::string::npos) {
    Text[Mark] = '.';
    Read.Estimated = true;
  }
  Read.KeV = std::stod(Text);
  return Read;
}

// The tin isotopes' S(2n), the first value of part 1, read from the file's own columns: A in
// columns 2 to 4 (printed on the first line of each mass number only, in 1983), the symbol in 6
// and 7, Z in 9 to 11, then the value and its uncertainty; "*" where not calculable.
struct FileValue {
  Printed Value, Uncertainty;
};
std::map<int, FileValue> TinTwoNeutronSeparation(const std::filesystem::path& Rct1) {
  std::ifstream In(Rct1);
  std::map<int, FileValue> ByN;
  std::string Line;
  int A = 0;
  while (std::getline(In, Line)) {
    if (Line.size() < 12) continue;
    const std::string Mass = Line.substr(1, 3);
    if (std::isdigit(static_cast<unsigned char>(Mass[2])) &&
        Mass.find_first_not_of(" 0123456789") == std::string::npos)
      A = std::stoi(Mass);
    if (Line.substr(5, 2) != "Sn" || Line.substr(8, 3) != " 50") continue;
    std::stringstream Rest(Line.substr(11));
    std::string Value, Uncertainty;
    Rest >> Value;
    if (Value == "*") continue;
    Rest >> Uncertainty;
    ByN[A - Tin] = {ReadPrinted(Value), ReadPrinted(Uncertainty)};
  }
  return ByN;
}

// Where the build places every edition's files as published.
std::filesystem::path PublishedFolder() {
  return std::filesystem::path(VELKORA_PROGRAM_DIR) / EditionsFolder;
}

TableSet ShippedSet(const Edition& Shipped) {
  SystemFileInput Files(VELKORA_PROGRAM_DIR);
  return ReadTableSet(Files, EditionSources(Files, Shipped));
}

PlotRequest TinRequest(std::string_view Quantity) {
  PlotRequest Request;
  Request.Quantity = PlotQuantityNamed(Quantity);
  Request.X = PlotAxis::N;
  Request.Chains = {ChainKind::Isotopes, Tin, Tin};
  return Request;
}

std::string CsvOf(const PlotData& Data) {
  std::ostringstream Out;
  WritePlotCsv(Out, Data);
  return Out.str();
}

class EditionTinTest : public testing::TestWithParam<Edition> {};

TEST_P(EditionTinTest, CsvOfTinS2nIsThePublishedColumn) {
  const Edition& Shipped = GetParam();
  const TableSet Set = ShippedSet(Shipped);
  const std::string Edition(Shipped.Evaluation);
  const PlotData Data = BuildPlot(TinRequest("two_neutron_separation_energy"), {{Edition, &Set}});
  EXPECT_TRUE(Data.Problems.empty()) << Data.Problems.front();

  const std::filesystem::path Folder = PublishedFolder();
  const std::map<int, FileValue> Expected =
      TinTwoNeutronSeparation(Folder / std::string(Shipped.ReactionFiles[0]));
  ASSERT_GT(Expected.size(), 20u) << "the file's tin isotopes were not read";

  const std::vector<CsvRow> Rows = ReadCsv(CsvOf(Data));
  ASSERT_EQ(Rows.size(), Expected.size());
  for (const CsvRow& Row : Rows) {
    SCOPED_TRACE("N = " + std::to_string(Row.X));
    const auto Found = Expected.find(Row.X);
    ASSERT_NE(Found, Expected.end());
    EXPECT_EQ(Row.Chain, "Z=50");
    EXPECT_EQ(Row.Edition, Edition);
    // Each number as the file prints it, in MeV: equal to its last digit.
    EXPECT_DOUBLE_EQ(Row.Y * KeVPerMeVHere, Found->second.Value.KeV);
    ASSERT_TRUE(Row.Uncertainty);
    EXPECT_DOUBLE_EQ(*Row.Uncertainty * KeVPerMeVHere, Found->second.Uncertainty.KeV);
    EXPECT_EQ(Row.Estimated, Found->second.Value.Estimated);
  }
  // In order of N along the one line.
  for (std::size_t I = 1; I < Rows.size(); ++I) EXPECT_LT(Rows[I - 1].X, Rows[I].X);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EditionTinTest, testing::ValuesIn(ShippedEditions),
                         [](const testing::TestParamInfo<Edition>& Info) {
                           return std::string(Info.param.Evaluation);
                         });

// rct1.mas20.txt, line 1684: S(2n) of ¹³²Sn 12556.9730 ± 2.7224 keV; line 1718: of ¹³⁴Sn
// 6029.8413 ± 3.7328 keV. δ₂n(50, 82) = 6527.1317 keV, ± √(2.7224² + 3.7328²) = 4.6200929 keV.
TEST(DeltaTwoNeutronTest, AtTheN82ClosureOfTinByHand) {
  const TableSet Set = ShippedSet(ShippedEditions.back());
  const PlotData Data = BuildPlot(TinRequest("delta_2n"), {{"AME2020", &Set}});
  ASSERT_EQ(Data.Lines.size(), 1u);
  const PlotLine& Line = Data.Lines.front();
  EXPECT_EQ(Line.Label, "Sn");
  const auto At82 = std::find_if(Line.Points.begin(), Line.Points.end(),
                                 [](const PlotPoint& Point) { return Point.X == 82; });
  ASSERT_NE(At82, Line.Points.end());
  EXPECT_EQ(At82->Key.Z, 50);
  EXPECT_EQ(At82->Key.A, 132);
  EXPECT_NEAR(At82->Y, 6.5271317, 1e-12);
  ASSERT_TRUE(At82->Uncertainty);
  EXPECT_NEAR(*At82->Uncertainty, 0.0046200929, 1e-10);
  EXPECT_FALSE(At82->Estimated);
  // To the places of the values it is made of, no more.
  EXPECT_EQ(At82->Text, "6.5271317");
  EXPECT_EQ(At82->UncertaintyText, "0.0046201");
  // The largest drop of the chain is at the closure.
  const auto Largest = std::max_element(
      Line.Points.begin(), Line.Points.end(),
      [](const PlotPoint& One, const PlotPoint& Other) { return One.Y < Other.Y; });
  EXPECT_EQ(Largest->X, 82);
  // No point where N + 2 has no S(2n): the chain's last is two before the file's last.
  const std::map<int, FileValue> File =
      TinTwoNeutronSeparation(PublishedFolder() / "rct1.mas20.txt");
  EXPECT_EQ(Line.Points.back().X, File.rbegin()->first - 2);
  // An estimate on either side makes the difference an estimate.
  for (const PlotPoint& Point : Line.Points) {
    const bool Either = File.at(Point.X).Value.Estimated || File.at(Point.X + 2).Value.Estimated;
    EXPECT_EQ(Point.Estimated, Either) << Point.X;
  }
}

TEST(PlotEditionsTest, EveryEditionItsOwnLines) {
  const TableSet Old = ShippedSet(ShippedEditions.front());
  const TableSet New = ShippedSet(ShippedEditions.back());
  PlotRequest Request = TinRequest("two_neutron_separation_energy");
  Request.Chains = {ChainKind::Isotones, 82, 82};
  Request.X = PlotAxis::Z;
  const PlotData Data = BuildPlot(Request, {{"AME1983", &Old}, {"AME2020", &New}});
  ASSERT_EQ(Data.Lines.size(), 2u);
  EXPECT_EQ(Data.Editions, (std::vector<std::string>{"AME1983", "AME2020"}));
  EXPECT_EQ(Data.Lines[0].Edition, 0u);
  EXPECT_EQ(Data.Lines[1].Edition, 1u);
  EXPECT_EQ(Data.Lines[1].Label, "N=82");
  // 2020 knows more of the isotones than 1983.
  EXPECT_GT(Data.Lines[1].Points.size(), Data.Lines[0].Points.size());
  for (const PlotLine& Line : Data.Lines)
    for (const PlotPoint& Point : Line.Points) EXPECT_EQ(Point.Key.A - Point.Key.Z, 82);
}

TEST(PlotHalfLifeTest, SecondsOfTimedGroundStatesAndNoneOfStableOnes) {
  const TableSet Set = ShippedSet(ShippedEditions.back());
  const PlotData Data = BuildPlot(TinRequest("half_life_seconds"), {{"AME2020", &Set}});
  ASSERT_EQ(Data.Lines.size(), 1u);
  std::map<int, const PlotPoint*> ByN;
  for (const PlotPoint& Point : Data.Lines.front().Points) ByN[Point.X] = &Point;
  // Tin has ten stable isotopes, A = 112, 114 to 120, 122 and 124.
  for (const int A : {112, 114, 115, 116, 117, 118, 119, 120, 122, 124})
    EXPECT_EQ(ByN.count(A - Tin), 0u) << A;
  // nubase_4.mas20.txt: ¹³²Sn 39.7 s ± 0.8.
  ASSERT_EQ(ByN.count(82), 1u);
  EXPECT_DOUBLE_EQ(ByN[82]->Y, 39.7);
  ASSERT_TRUE(ByN[82]->Uncertainty);
  EXPECT_DOUBLE_EQ(*ByN[82]->Uncertainty, 0.8);
}

// A table set of the 2020 files with part 1 of the reaction energies replaced by Rct1.
TableSet SetWithRct1(const std::string& Rct1) {
  SystemFileInput Files(VELKORA_PROGRAM_DIR);
  TableSources Sources = EditionSources(Files, ShippedEditions.back());
  Sources.Reactions[0] = {Rct1, "rct1.txt", false};
  return ReadTableSet(Files, Sources);
}

TEST(PlotProblemTest, ADamagedRecordIsNamedByFileAndLineAndTheRestIsPlotted) {
  TemporaryDirectory Directory;
  const std::string Spoiled = Directory.Path() + "/rct1.txt";
  {
    std::ifstream In(PublishedFolder() / "rct1.mas20.txt");
    std::ofstream Out(Spoiled);
    std::string Line;
    for (std::size_t Number = 1; std::getline(In, Line); ++Number) {
      // Line 1684, ¹³²Sn: a letter in its S(2n).
      if (Number == 1684) Line.replace(Line.find("12556.9730"), 10, "12556.9x30");
      Out << Line << '\n';
    }
  }
  const TableSet Set = SetWithRct1(Spoiled);
  const PlotData Data = BuildPlot(TinRequest("two_neutron_separation_energy"), {{"AME2020", &Set}});
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_NE(Data.Problems[0].find("rct1.txt"), std::string::npos) << Data.Problems[0];
  EXPECT_NE(Data.Problems[0].find("line 1684"), std::string::npos) << Data.Problems[0];
  ASSERT_EQ(Data.Lines.size(), 1u);
  for (const PlotPoint& Point : Data.Lines.front().Points) EXPECT_NE(Point.X, 82);
  EXPECT_GT(Data.Lines.front().Points.size(), 30u);
}

TEST(PlotProblemTest, AMissingTableIsSaidAndGivesNoLine) {
  TemporaryDirectory Directory;
  const TableSet Set = SetWithRct1(Directory.Path() + "/none.txt");
  const PlotData Data = BuildPlot(TinRequest("delta_2n"), {{"AME2020", &Set}});
  EXPECT_TRUE(Data.Lines.empty());
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_NE(Data.Problems[0].find("rct1.txt"), std::string::npos) << Data.Problems[0];
  // The mass table's values still plot.
  const PlotData Masses = BuildPlot(TinRequest("mass_excess"), {{"AME2020", &Set}});
  EXPECT_TRUE(Masses.Problems.empty());
  ASSERT_EQ(Masses.Lines.size(), 1u);
}

// mass16.txt, line 535: the atomic mass of ⁵⁶Fe 55 934935.617 ± 0.324 µu; mass.mas20.txt,
// line 546: 55 934935.537 ± 0.287 µu. The shift -0.080 µu, ± √(0.324² + 0.287²) = 0.4328 µu.
TEST(EditionShiftTest, IronFiftySixFrom2016To2020ByHand) {
  const TableSet Old = ShippedSet(*std::get<const Edition*>(EditionOfYear("2016")));
  const TableSet New = ShippedSet(ShippedEditions.back());
  PlotRequest Request = TinRequest("edition_shift");
  Request.Chains = {ChainKind::Isotopes, 26, 26};
  Request.Against = PlotTables{"AME2016", &Old};
  const PlotData Data = BuildPlot(Request, {{"AME2020", &New}});
  EXPECT_TRUE(Data.Problems.empty());
  EXPECT_EQ(Data.Against, "AME2016");
  ASSERT_EQ(Data.Lines.size(), 1u);
  const auto Iron56 = std::find_if(Data.Lines[0].Points.begin(), Data.Lines[0].Points.end(),
                                   [](const PlotPoint& Point) { return Point.Key.A == 56; });
  ASSERT_NE(Iron56, Data.Lines[0].Points.end());
  EXPECT_EQ(Iron56->Text, "-0.080");
  EXPECT_DOUBLE_EQ(Iron56->Y, -0.08);
  ASSERT_TRUE(Iron56->Uncertainty);
  EXPECT_NEAR(*Iron56->Uncertainty, 0.43283, 1e-5);
  EXPECT_EQ(Iron56->UncertaintyText, "0.433");
  EXPECT_FALSE(Iron56->Estimated);
  // Against itself every shift is zero.
  Request.Against = PlotTables{"AME2020", &New};
  const PlotData Itself = BuildPlot(Request, {{"AME2020", &New}});
  ASSERT_EQ(Itself.Lines.size(), 1u);
  for (const PlotPoint& Point : Itself.Lines[0].Points) EXPECT_EQ(Point.Y, 0) << Point.Key.A;
  // Without an edition to compare with there is nothing to plot, and it is said.
  Request.Against.reset();
  const PlotData None = BuildPlot(Request, {{"AME2020", &New}});
  EXPECT_TRUE(None.Lines.empty());
  ASSERT_EQ(None.Problems.size(), 1u);
}

TEST(PlotProblemTest, AnEditionWithoutNubaseSaysSoForTheHalfLife) {
  const TableSet Old = ShippedSet(ShippedEditions.front());
  const TableSet New = ShippedSet(ShippedEditions.back());
  const PlotData Data =
      BuildPlot(TinRequest("half_life_seconds"), {{"AME1983", &Old}, {"AME2020", &New}});
  ASSERT_EQ(Data.Problems.size(), 1u);
  EXPECT_EQ(Data.Problems[0], "AME1983 was published without NUBASE, which gives the half-lives");
  // 2020's line still drawn.
  ASSERT_EQ(Data.Lines.size(), 1u);
  EXPECT_EQ(Data.Lines[0].Edition, 1u);
}

}  // namespace
}  // namespace velkora
