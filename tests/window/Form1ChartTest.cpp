// SPDX-License-Identifier: MIT
// The form and the chart of nuclides: the Chart button, a nuclide picked on the chart, and what
// the chart is told the form shows.
#include <gtest/gtest.h>

#include "platform/SystemFileInput.h"
#include "quantities/ReactionEnergies.h"
#include "window/Form1.h"
#include "window/Recorder.h"

namespace velkora {
namespace {

using testing_support::Recorder;
using testing_support::RecordingChart;
using Calls = std::vector<std::string>;

// The form loaded on the tables of Directory, with the chart attached.
class Form1ChartTest : public testing::Test {
 protected:
  explicit Form1ChartTest(std::string Directory = VELKORA_CHART_FIXTURES "/tables")
      : Files(std::move(Directory)) {
    Form.AttachChart(Chart);
    Form.WindowLoading();
    Window.Log.clear();
  }

  Recorder Window;
  SystemFileInput Files;
  Form1 Form{{Window, Window, Window, Window, Window, Files}};
  RecordingChart Chart;
};

TEST_F(Form1ChartTest, TheChartButtonOpensTheChartAndNothingElse) {
  Form.ChartButtonPressed();
  EXPECT_EQ(Chart.Seen, Calls{"open"});
  EXPECT_TRUE(Window.Log.empty());
}

TEST_F(Form1ChartTest, APickedNuclideIsTypedIntoTheBoxesAndFound) {
  Form.NuclidePicked({26, 56});
  ASSERT_GE(Window.Log.size(), 2u);
  EXPECT_EQ(Window.Log[0], "text txtZ");
  EXPECT_EQ(Window.Log[1], "text txtA");
  EXPECT_EQ(Window.Text({ControlName::txtZ}), "26");
  EXPECT_EQ(Window.Text({ControlName::txtA}), "56");
  EXPECT_EQ(Window.Text({ControlName::Label8}), "Fe");
  EXPECT_EQ(Window.Text({ControlName::txtValue, BindingPerNucleon}), "8.7903563");
  ASSERT_TRUE(Window.Energies);
  EXPECT_EQ(Window.Energies->Energies[NeutronSeparation].Text, "11.1970596");
  EXPECT_EQ(Chart.Seen, Calls{"found 26 56"});
}

TEST_F(Form1ChartTest, WhatFindShowsIsTheChartsOutlineAndANuclideNotFoundLeavesIt) {
  Window.Texts[{ControlName::txtZ, 0}] = "3";
  Window.Texts[{ControlName::txtA, 0}] = "3";
  Form.FindButtonPressed();
  Window.Texts[{ControlName::txtA, 0}] = "9";  // no Li-9 in the table
  Form.FindButtonPressed();
  EXPECT_EQ(Window.Text({ControlName::Label8}), "Li");  // still Li-3's values
  EXPECT_EQ(Chart.Seen, Calls{"found 3 3"});
}

class Form1ChartOnADamagedTable : public Form1ChartTest {
 protected:
  Form1ChartOnADamagedTable() : Form1ChartTest(VELKORA_DAMAGED_TABLES "/letter-in-value") {}
};

TEST_F(Form1ChartOnADamagedTable, ADamagedRecordLeavesNothingOutlined) {
  Form.NuclidePicked({25, 56});
  Form.NuclidePicked({26, 56});  // its mass excess is damaged
  EXPECT_EQ(Window.Text({ControlName::Label8}), "");
  EXPECT_EQ(Chart.Seen, (Calls{"found 25 56", "found none"}));
}

TEST(Form1WithoutChartTest, TheChartButtonDoesNothing) {
  Recorder Window;
  SystemFileInput Files(std::string(VELKORA_CHART_FIXTURES "/tables"));
  Form1 Form{{Window, Window, Window, Window, Window, Files}};
  Form.ChartButtonPressed();
  Form.NuclidePicked({2, 4});
  EXPECT_EQ(Window.Text({ControlName::Label8}), "He");
}

}  // namespace
}  // namespace velkora
