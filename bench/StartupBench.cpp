// SPDX-License-Identifier: MIT
// Start-up time of two programs, started alternately in one X server: to the window being
// mapped, and to its first drawing (the window shown with its contents, seen through the
// Damage extension). Usage: startup_bench PROGRAM FLOOR-PROGRAM [RUNS].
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

Startup Measure(Display* Connection, int DamageEvent, const char* Program) {
  XSync(Connection, True);  // forget the events of earlier runs
  const auto Start = Clock::now();
  const pid_t Child = fork();
  if (Child == 0) {
    execl(Program, Program, static_cast<char*>(nullptr));
    _exit(127);
  }
  Startup Result;
  XEvent Event;
  do {
    XNextEvent(Connection, &Event);
  } while (Event.type != MapNotify);
  Result.Mapped = Since(Start);
  // The contents are drawn once the window has been quiet for a while: the last drawing
  // before that is when it was shown complete.
  const Damage Watch = XDamageCreate(Connection, Event.xmap.window, XDamageReportRawRectangles);
  XFlush(Connection);
  Result.Drawn = Result.Mapped;
  while (WaitForEvent(Connection, QuietMilliseconds)) {
    XNextEvent(Connection, &Event);
    if (Event.type == DamageEvent + XDamageNotify) Result.Drawn = Since(Start);
  }
  XDamageDestroy(Connection, Watch);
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
    std::fprintf(stderr, "usage: %s PROGRAM FLOOR-PROGRAM [RUNS]\n", argv[0]);
    return 2;
  }
  const int Runs = argc > 3 ? std::atoi(argv[3]) : 15;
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
      "  ratio program / minimal window, to the window shown with its contents: %.2f"
      " (target at most 1.20)\n",
      Median(Drawn[0]) / Median(Drawn[1]));
  XCloseDisplay(Connection);
  return 0;
}
