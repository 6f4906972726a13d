// Start-up time to a mapped window, for two programs started alternately in one X server:
// usage: startup_bench PROGRAM FLOOR-PROGRAM [RUNS]. Prints the medians and their ratio.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsToWindow(Display* Connection, const char* Program) {
  XSync(Connection, True);  // forget the events of earlier runs
  const auto Start = Clock::now();
  const pid_t Child = fork();
  if (Child == 0) {
    execl(Program, Program, static_cast<char*>(nullptr));
    _exit(127);
  }
  XEvent Event;
  do {
    XNextEvent(Connection, &Event);
  } while (Event.type != MapNotify);
  const double Elapsed = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
  kill(Child, SIGTERM);
  waitpid(Child, nullptr, 0);
  return Elapsed;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM FLOOR-PROGRAM [RUNS]\n", argv[0]);
    return 2;
  }
  const int Runs = argc > 3 ? std::atoi(argv[3]) : 15;
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSelectInput(Connection, DefaultRootWindow(Connection), SubstructureNotifyMask);
  MillisecondsToWindow(Connection, argv[1]);  // warm the page cache for both
  MillisecondsToWindow(Connection, argv[2]);
  std::vector<double> Program, Floor;
  for (int Run = 0; Run < Runs; ++Run) {
    Program.push_back(MillisecondsToWindow(Connection, argv[1]));
    Floor.push_back(MillisecondsToWindow(Connection, argv[2]));
  }
  const double ProgramMs = Median(Program), FloorMs = Median(Floor);
  std::printf("start-up to a shown window, median of %d runs each, alternated:\n", Runs);
  std::printf("  %-40s %8.1f ms\n", argv[1], ProgramMs);
  std::printf("  %-40s %8.1f ms\n", argv[2], FloorMs);
  std::printf("  ratio program / minimal window: %.2f (target at most 1.20)\n", ProgramMs / FloorMs);
  XCloseDisplay(Connection);
  return 0;
}
