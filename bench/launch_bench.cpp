// Launch time of the game under an X server: from starting the program to the
// server mapping its first window, over repeated runs, each with a fresh
// settings and data folder. Waits on the server's map events instead of
// polling, so the measurement adds no load of its own.
//   DISPLAY=:99 marquell_launch_bench <program> [runs]
#include <X11/Xlib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double LaunchOnce(Display* dpy, const char* program, const std::string& home) {
  XSync(dpy, True);  // drop events of earlier runs
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  for (;;) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == MapNotify) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("marquell-launch-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    times.push_back(LaunchOnce(dpy, argv[1], home.string()));
    std::filesystem::remove_all(home);
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "launch to first window mapped: median %.0f ms, min %.0f ms, max %.0f ms over %d runs\n",
      times[times.size() / 2], times.front(), times.back(), runs);
  XCloseDisplay(dpy);
  return 0;
}
