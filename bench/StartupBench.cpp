// SPDX-License-Identifier: MIT
// Start-up time of two programs, started alternately in one X server: to the first window being
// mapped, and to the last drawing of any of its windows (all shown with their contents, seen
// through the Damage extension). A program may be given with its arguments in one word,
// "velkora --chart". Usage: startup_bench PROGRAM FLOOR-PROGRAM [RUNS [TARGET-RATIO]].
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Startup {
  double Mapped = 0;  // milliseconds
  double Drawn = 0;
};

constexpr int QuietMilliseconds = 300;

// True when an event is waiting or arrives within the time.
bool WaitForEvent(Display* Connection, int Milliseconds) {
  if (XPending(Connection) > 0) return true;
  pollfd Socket{ConnectionNumber(Connection), POLLIN, 0};
  return poll(&Socket, 1, Milliseconds) > 0 && XPending(Connection) > 0;
}

double Since(Clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

// "velkora --chart": the program and its arguments.
std::vector<std::string> Words(const char* Command) {
  std::istringstream In(Command);
  std::vector<std::string> Split;
  for (std::string Word; In >> Word;) Split.push_back(Word);
  return Split;
}

Startup Measure(Display* Connection, int DamageEvent, const char* Command) {
  std::vector<std::string> Arguments = Words(Command);
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  XSync(Connection, True);  // forget the events of earlier runs
  const auto Start = Clock::now();
  const pid_t Child = fork();
  if (Child == 0) {
    execv(Argv[0], Argv.data());
    _exit(127);
  }
  Startup Result;
  XEvent Event;
  do {
    XNextEvent(Connection, &Event);
  } while (Event.type != MapNotify);
  Result.Mapped = Since(Start);
  // The contents are drawn once every window has been quiet for a while: the last drawing
  // before that is when they were shown complete.
  std::vector<Damage> Watches{
      XDamageCreate(Connection, Event.xmap.window, XDamageReportRawRectangles)};
  XFlush(Connection);
  Result.Drawn = Result.Mapped;
  while (WaitForEvent(Connection, QuietMilliseconds)) {
    XNextEvent(Connection, &Event);
    if (Event.type == DamageEvent + XDamageNotify) Result.Drawn = Since(Start);
    if (Event.type == MapNotify) {
      Watches.push_back(XDamageCreate(Connection, Event.xmap.window, XDamageReportRawRectangles));
      XFlush(Connection);
    }
  }
  for (const Damage Watch : Watches) XDamageDestroy(Connection, Watch);
  XSync(Connection, False);
  kill(Child, SIGTERM);
  waitpid(Child, nullptr, 0);
  return Result;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM FLOOR-PROGRAM [RUNS [TARGET-RATIO]]\n", argv[0]);
    return 2;
  }
  const int Runs = argc > 3 ? std::atoi(argv[3]) : 15;
  const double Target = argc > 4 ? std::atof(argv[4]) : 1.2;
  Display* Connection = XOpenDisplay(nullptr);
  int DamageEvent = 0, DamageError = 0;
  if (Connection == nullptr || !XDamageQueryExtension(Connection, &DamageEvent, &DamageError)) {
    std::fprintf(stderr, "no X display with the Damage extension\n");
    return 1;
  }
  XSetErrorHandler([](Display*, XErrorEvent* Error) {
    std::fprintf(stderr, "X error %d (request %d.%d)\n", Error->error_code, Error->request_code,
                 Error->minor_code);
    return 0;
  });
  XSelectInput(Connection, DefaultRootWindow(Connection), SubstructureNotifyMask);
  Measure(Connection, DamageEvent, argv[1]);  // warm the page cache for both
  Measure(Connection, DamageEvent, argv[2]);
  std::vector<double> Mapped[2], Drawn[2];
  for (int Run = 0; Run < Runs; ++Run) {
    for (int Which = 0; Which < 2; ++Which) {
      const Startup Seen = Measure(Connection, DamageEvent, argv[1 + Which]);
      Mapped[Which].push_back(Seen.Mapped);
      Drawn[Which].push_back(Seen.Drawn);
    }
  }
  std::printf("start-up, median of %d runs each, alternated:\n", Runs);
  std::printf("  %-44s %14s %14s\n", "", "window mapped", "first drawn");
  for (int Which = 0; Which < 2; ++Which)
    std::printf("  %-44s %11.1f ms %11.1f ms\n", argv[1 + Which], Median(Mapped[Which]),
                Median(Drawn[Which]));
  std::printf(
      "  ratio program / minimal window, to the windows shown with their contents: %.2f"
      " (target at most %.2f)\n",
      Median(Drawn[0]) / Median(Drawn[1]), Target);
  XCloseDisplay(Connection);
  return 0;
}
