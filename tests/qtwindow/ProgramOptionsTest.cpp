// SPDX-License-Identifier: MIT
#include "qtwindow/ProgramOptions.h"

#include <gtest/gtest.h>

namespace velkora {
namespace {

// Name becomes the gtest parameter name through the lambda below. An empty Problem means the
// arguments must be accepted.
struct ArgumentsCase {
  const char* Name;
  std::vector<std::string_view> Arguments;
  ProgramAction Action;
  bool Chart;
  bool StyleGiven;
  std::string Problem;
};

class ProgramArguments : public testing::TestWithParam<ArgumentsCase> {};

// The cases show the rules: help wins over any other action or mistake, and version wins over
// --chart. A Qt option with a value consumes the next argument, so ":1" or "gtk3" is not an
// operand. Only -style sets StyleGiven, whether joined or separate.
TEST_P(ProgramArguments, AreReadBeforeQtStarts) {
  const ArgumentsCase& Case = GetParam();
  const ProgramRequest Request = ReadProgramArguments(Case.Arguments);
  EXPECT_EQ(Request.Action, Case.Action);
  EXPECT_EQ(Request.Chart, Case.Chart);
  EXPECT_EQ(Request.StyleGiven, Case.StyleGiven);
  EXPECT_EQ(Request.Problem, Case.Problem);
}

using enum ProgramAction;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArguments,
    testing::Values(
        ArgumentsCase{"None", {}, Window, false, false, ""},
        ArgumentsCase{"Chart", {"--chart"}, Window, true, false, ""},
        ArgumentsCase{"Help", {"--help"}, Help, false, false, ""},
        ArgumentsCase{"ShortHelp", {"-h"}, Help, false, false, ""},
        ArgumentsCase{"HelpBesideAMistake", {"--bogus", "--help"}, Help, false, false, ""},
        ArgumentsCase{"Version", {"--chart", "--version"}, Version, false, false, ""},
        ArgumentsCase{"ShortVersion", {"-V"}, Version, false, false, ""},
        ArgumentsCase{"Export", {"--export-chart", "c.svg", "--scale", "2"}, ExportChart, false, false, ""},
        ArgumentsCase{"ExportPlot", {"--export-plot", "p.csv", "--y", "delta_2n", "--chains", "Z=50"}, ExportPlot, false, false, ""},
        ArgumentsCase{"HelpBesideExportPlot", {"--export-plot", "p.csv", "-h"}, Help, false, false, ""},
        ArgumentsCase{"QtOptionsWithValues",
                      {"-platform", "xcb", "-display", ":1", "--chart", "--platformtheme", "gtk3",
                       "-qwindowgeometry", "400x300+10+10"},
                      Window, true, false, ""},
        ArgumentsCase{"QtOptionsJoined", {"-style=Windows", "--qmljsdebugger=port:1234"}, Window, false, true, ""},
        ArgumentsCase{"QtStyle", {"-style", "Windows", "-reverse"}, Window, false, true, ""},
        ArgumentsCase{"QtFlags", {"--reverse", "-sync", "-nograb"}, Window, false, false, ""},
        ArgumentsCase{"Unknown", {"--bogus"}, Wrong, false, false, "unknown option '--bogus'"},
        ArgumentsCase{"UnknownSingleDash", {"-chart"}, Wrong, false, false, "unknown option '-chart'"},
        ArgumentsCase{"UnknownAfterQtOption", {"-platform", "xcb", "--colour", "decay"}, Wrong, false, false,
                      "unknown option '--colour'"},
        ArgumentsCase{"FlagWithAValue", {"-reverse=yes"}, Wrong, false, false, "unknown option '-reverse=yes'"},
        ArgumentsCase{"NoValue", {"--chart", "-display"}, Wrong, false, false, "-display needs a value"},
        ArgumentsCase{"Operand", {"MassTable.dat"}, Wrong, false, false, "unexpected argument 'MassTable.dat'"},
        ArgumentsCase{"Dash", {"-"}, Wrong, false, false, "unexpected argument '-'"}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

struct DisplayCase {
  // Judging by the cases, the three strings of Environment hold a platform name, an X11 display
  // and a Wayland display, with an empty string meaning unset.
  const char* Name;
  std::vector<std::string_view> Arguments;
  DisplayEnvironment Environment;
  bool Refused;
};

class DisplayFound : public testing::TestWithParam<DisplayCase> {};

// The window is refused only when neither the environment nor a -platform or -display argument
// names somewhere to open it. Only the message's start is fixed.
TEST_P(DisplayFound, BeforeQtTriesTheWindow) {
  const DisplayCase& Case = GetParam();
  const std::string Problem =
      NoDisplayProblem(ReadProgramArguments(Case.Arguments), Case.Environment);
  if (Case.Refused)
    EXPECT_TRUE(Problem.starts_with("no display to open the window on")) << Problem;
  else
    EXPECT_EQ(Problem, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFound,
    testing::Values(
        DisplayCase{"Nothing", {}, {"", "", ""}, true},
        DisplayCase{"NothingForTheChart", {"--chart"}, {"", "", ""}, true},
        DisplayCase{"X11", {}, {"", ":0", ""}, false},
        DisplayCase{"Wayland", {}, {"", "", "wayland-0"}, false},
        DisplayCase{"PlatformInTheEnvironment", {}, {"offscreen", "", ""}, false},
        DisplayCase{"PlatformAsAnOption", {"-platform", "offscreen"}, {"", "", ""}, false},
        DisplayCase{"PlatformJoined", {"--platform=vnc"}, {"", "", ""}, false},
        DisplayCase{"DisplayAsAnOption", {"-display", ":0"}, {"", "", ""}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ProgramOptionsTest, PlotOpensBesideTheWindowAndTheChart) {
  // --plot is a flag alongside --chart and the window action. --y is refused unless --export-plot
  // is given.
  EXPECT_TRUE(ReadProgramArguments({"--plot"}).Plot);
  EXPECT_FALSE(ReadProgramArguments({"--chart"}).Plot);
  const ProgramRequest Both = ReadProgramArguments({"--chart", "--plot", "-platform", "xcb"});
  EXPECT_EQ(Both.Action, ProgramAction::Window);
  EXPECT_TRUE(Both.Chart);
  EXPECT_TRUE(Both.Plot);
  EXPECT_EQ(ReadProgramArguments({"--plot", "--y"}).Problem, "unknown option '--y'");
}

// Each option and the list of colour schemes must appear somewhere in the help text, and the text
// must end with a newline.
TEST(ProgramOptionsTest, HelpNamesEveryOptionAndTheSchemes) {
  const std::string Help = ProgramHelp();
  for (const char* Said :
       {"Usage: velkora", "--chart", "--export-chart FILE", "--colour SCHEME",
        "decay, half-life, measured, mass_excess", "--scale N", "--lighter-estimates", "--help",
        "--version", "-platform NAME", "Exit status", "--plot", "--export-plot FILE",
        "--y QUANTITY", "--x N|Z|A", "--chains RANGE", "--edition YEAR"})
    EXPECT_NE(Help.find(Said), std::string::npos) << Said;
  EXPECT_TRUE(Help.ends_with('\n'));
}

TEST(ProgramOptionsTest, VersionIsTheProjects) {
  // The macro is a string literal, so the adjacent literals join into a single expected string.
  EXPECT_EQ(ProgramVersion(), "velkora " VELKORA_VERSION "\n");
}

}  // namespace
}  // namespace velkora
