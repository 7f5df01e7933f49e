// Starts a program under the X server in DISPLAY and reports how long it took
// until its first top-level window was mapped, and how much memory it held.
//
//   startup_probe [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//
// Prints one line:  map_ms=<ms> hwm_kb=<VmHWM> rss_kb=<VmRSS>
//
// The probe listens for MapNotify on the root window before it forks, so no
// map is missed and the time is taken to the microsecond (xdotool's --sync
// only looks every half second). The window counts as the program's when its
// _NET_WM_PID is the child's pid. After the map the program is left alone for
// the settle time (it paints, finishes its event queue), then VmHWM (peak
// resident set) and VmRSS are read from /proc and it is sent SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void die(const char* what) {
  std::fprintf(stderr, "startup_probe: %s\n", what);
  std::exit(2);
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  if (r == nullptr) die("cannot intern an atom");
  xcb_atom_t atom = r->atom;
  std::free(r);
  return atom;
}

// The window's _NET_WM_PID, or -1 when it has none.
long windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmPid) {
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  long pid = -1;
  if (r != nullptr && r->format == 32 && xcb_get_property_value_length(r) == 4) {
    pid = *static_cast<const uint32_t*>(xcb_get_property_value(r));
  }
  std::free(r);
  return pid;
}

// A "Vm...:  1234 kB" line of /proc/PID/status, in kB; -1 if not found.
long statusKb(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::size_t n = std::strlen(key);
  while (std::getline(in, line)) {
    if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') {
      return std::strtol(line.c_str() + n + 1, nullptr, 10);
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  int settleMs = 300;
  int timeoutMs = 20000;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--settle") == 0) {
      settleMs = std::atoi(argv[arg + 1]);
    } else if (std::strcmp(argv[arg], "--timeout") == 0) {
      timeoutMs = std::atoi(argv[arg + 1]);
    } else {
      break;
    }
  }
  if (arg >= argc) die("usage: startup_probe [--settle MS] [--timeout MS] PROGRAM [ARGS...]");

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) die("cannot connect to the X server in DISPLAY");
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t netWmPid = internAtom(c, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t sel =
      xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  if (xcb_generic_error_t* e = xcb_request_check(c, sel)) {
    std::free(e);
    die("cannot select SubstructureNotify on the root window");
  }

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) die("fork failed");
  if (child == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[arg], argv + arg);
    std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", argv[arg], std::strerror(errno));
    _exit(127);
  }

  double mapMs = -1;
  const int fd = xcb_get_file_descriptor(c);
  while (mapMs < 0) {
    while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
      if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const Clock::time_point now = Clock::now();
        auto* map = reinterpret_cast<xcb_map_notify_event_t*>(ev);
        if (!map->override_redirect && windowPid(c, map->window, netWmPid) == child) {
          mapMs = std::chrono::duration<double, std::milli>(now - start).count();
        }
      }
      std::free(ev);
      if (mapMs >= 0) break;
    }
    if (mapMs >= 0) break;
    if (xcb_connection_has_error(c)) die("lost the X connection");
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) die("the program ended before it mapped a window");
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (waited.count() > timeoutMs) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      die("no window was mapped in time");
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 50);
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long hwm = statusKb(child, "VmHWM");
  const long rss = statusKb(child, "VmRSS");
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  xcb_disconnect(c);

  std::printf("map_ms=%.3f hwm_kb=%ld rss_kb=%ld\n", mapMs, hwm, rss);
  return 0;
}
