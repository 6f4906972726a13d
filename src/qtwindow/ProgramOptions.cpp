// SPDX-License-Identifier: MIT
#include "qtwindow/ProgramOptions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "chart/ChartScheme.h"

namespace velkora {
namespace {

// The options Qt's application and its X11 platform take out of the arguments, written with one
// dash or two: these take a value, as the next argument or after "=", ...
constexpr std::array<std::string_view, 17> QtValueOptions = {"platform",
                                                             "platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "qwindowicon",
                                                             "qwindowtitle",
                                                             "session",
                                                             "style",
                                                             "stylesheet",
                                                             "qmljsdebugger",
                                                             "display",
                                                             "geometry",
                                                             "title",
                                                             "icon",
                                                             "name",
                                                             "visual"};
// ... and these take none.
constexpr std::array<std::string_view, 6> QtFlagOptions = {"reverse", "widgetcount", "testability",
                                                           "nograb",  "dograb",      "sync"};

// Linear, exact and case-sensitive search; "Style" does not match "style".
template <std::size_t Count>
bool Among(const std::array<std::string_view, Count>& Names, std::string_view Name) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// Every other field keeps its default, so Chart, Plot and the Qt flags are all false in such a
// request.
ProgramRequest Asking(ProgramAction Action, std::string Problem = {}) {
  ProgramRequest Request;
  Request.Action = Action;
  Request.Problem = std::move(Problem);
  return Request;
}

ProgramRequest Wrong(std::string Problem) {
  return Asking(ProgramAction::Wrong, std::move(Problem));
}

}  // namespace

// Works in three passes. Help or version anywhere wins first, then an export flag anywhere, then a
// strict walk. For example, "--plot --bogus --help" gives Help, not Wrong. The export readers
// parse their own arguments, so none of those arguments are checked here.
ProgramRequest ReadProgramArguments(const std::vector<std::string_view>& Arguments) {
  for (const std::string_view Argument : Arguments) {
    if (Argument == "--help" || Argument == "-h") return Asking(ProgramAction::Help);
    if (Argument == "--version" || Argument == "-V") return Asking(ProgramAction::Version);
  }
  // With both export flags present, the chart export is chosen.
  if (std::find(Arguments.begin(), Arguments.end(), "--export-chart") != Arguments.end())
    return Asking(ProgramAction::ExportChart);
  if (std::find(Arguments.begin(), Arguments.end(), "--export-plot") != Arguments.end())
    return Asking(ProgramAction::ExportPlot);
  ProgramRequest Request;
  // The loop uses an index because an option that takes a value skips the argument after it.
  for (std::size_t At = 0; At < Arguments.size(); ++At) {
    const std::string_view Argument = Arguments[At];
    if (Argument == "--chart") {
      Request.Chart = true;
      continue;
    }
    if (Argument == "--plot") {
      Request.Plot = true;
      continue;
    }
    // Plain words, a lone "-" and a lone "--" are all refused.
    if (!Argument.starts_with('-') || Argument == "-" || Argument == "--")
      return Wrong("unexpected argument '" + std::string(Argument) + "'");
    // One or two leading dashes are stripped, so "-style" and "--style" both give "style";
    // "---style" leaves "-style", which is unknown.
    std::string_view Name = Argument.substr(Argument.starts_with("--") ? 2 : 1);
    // For "-style=Fusion", Name becomes "style" and the value stays joined.
    const bool ValueJoined = Name.find('=') != std::string_view::npos;
    Name = Name.substr(0, Name.find('='));
    // A flag given a joined value is not skipped; for example, "--sync=1" falls through and is
    // rejected as an unknown option.
    if (Among(QtFlagOptions, Name) && !ValueJoined) continue;
    if (!Among(QtValueOptions, Name))
      return Wrong("unknown option '" + std::string(Argument) + "'");
    // Recorded whether the value is joined or separate.
    if (Name == "style") Request.StyleGiven = true;
    if (Name == "platform" || Name == "display") Request.DisplayNamed = true;
    if (ValueJoined) continue;
    // The next argument is taken as the value unseen, even if it starts with "-". "-platform" as
    // the last argument gives "-platform needs a value".
    if (++At == Arguments.size()) return Wrong(std::string(Argument) + " needs a value");
  }
  return Request;
}

// No problem is reported when Qt was told a platform or display, by option or by QT_QPA_PLATFORM.
// A variable that is set but empty counts as unset; the message comes only when all three are
// empty and no option names one.
std::string NoDisplayProblem(const ProgramRequest& Request, const DisplayEnvironment& Environment) {
  if (Request.DisplayNamed || !Environment.QtPlatform.empty()) return {};
  if (!Environment.Display.empty() || !Environment.Wayland.empty()) return {};
  return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set (velkora "
         "--export-chart, --export-plot and velkora-lookup need none)";
}

std::string WindowNotOpenedProblem() {
  return "the window could not be opened: Qt could not start on the display (velkora "
         "--export-chart, --export-plot and velkora-lookup need none)";
}

// The scheme keys are joined with ", ". The first append adds "" because the string is still
// empty, so keys a, b and c give "a, b, c", and that list goes into the --colour line.
std::string ProgramHelp() {
  std::string Schemes;
  for (const ChartScheme Scheme : ChartSchemes())
    Schemes.append(Schemes.empty() ? "" : ", ").append(SchemeKey(Scheme));
  return "Usage: velkora [--chart] [--plot] [Qt's options]\n"
         "       velkora --export-chart FILE.png|FILE.svg [--colour SCHEME] [--scale N]\n"
         "               [--lighter-estimates]\n"
         "       velkora --export-plot FILE.png|FILE.svg|FILE.csv [--y QUANTITY] [--x N|Z|A]\n"
         "               [--chains RANGE] [--edition YEAR]... [--against YEAR] [--scale N]\n"
         "Shows the masses, energies and NUBASE properties of a nuclide, from the tables beside\n"
         "the program, in a window.\n"
         "\n"
         "  --chart              open the chart of nuclides beside the window\n"
         "  --plot               open the plot of the mass surface beside the window\n"
         "  --export-chart FILE  write the whole chart to FILE, as PNG or SVG by its ending; no\n"
         "                       window opens and no display is needed\n"
         "  --colour SCHEME      what the exported chart's colours tell: " +
         Schemes +
         "\n"
         "  --scale N            the exported chart N times 1280x800 pixels, N from 1 to 8\n"
         "  --lighter-estimates  the exported chart's estimates drawn lighter\n"
         "  --export-plot FILE   write a plot of chains of nuclides to FILE, as PNG, SVG or\n"
         "                       CSV by its ending; no window opens\n"
         "  --y QUANTITY         what the plot shows, named as velkora-lookup's JSON names it,\n"
         "                       or delta_2n, delta_2p, half_life_seconds, edition_shift;\n"
         "                       by default two_neutron_separation_energy\n"
         "  --x N|Z|A            the plot's x axis; N by default\n"
         "  --chains RANGE       the lines: Z=50..56 isotopes, N=82 isotones, A=100..110\n"
         "                       isobars, the letter alone every chain; Z by default\n"
         "  --edition YEAR       an edition to plot, once for each; 2020 by default\n"
         "  --against YEAR       the edition edition_shift compares each atomic mass with\n"
         "  -h, --help           print this help and exit\n"
         "  -V, --version        print the version and exit\n"
         "\n"
         "Qt's own options, such as -platform NAME, -display DISPLAY and -style NAME, are Qt's.\n"
         "Exit status: 0 the window closed or the file written, 1 nothing to draw, 2 a\n"
         "mistake in the arguments, no display to open the window on, a file that could not\n"
         "be written, or a table read only in part.\n";
}

// This compiles only if VELKORA_VERSION expands to a string literal, which is joined with the
// others at compile time.
std::string ProgramVersion() {
  return "velkora " VELKORA_VERSION "\n";
}

}  // namespace velkora
