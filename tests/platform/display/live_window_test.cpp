// The live window: the screen shown through SDL2 with a person's input fed
// through the input driver. One test runs under SDL's offscreen driver and
// gives SDL events; one runs a real X server (Xvfb) and clicks with real X
// input (xdotool), checking that the click reaches a window's procedure.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "testsupport.h"
#include "testsupport_user.h"
#include "win16.h"

#ifdef PNV_TEST_WITH_SDL
#include <SDL.h>
#endif

extern char** environ;

// The session-bus library SDL talks to on an X display keeps one buffer to
// the end of the process; that is the system library's, not ours.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace {

int g_clicks = 0;
POINT g_click_at{-1, -1};

LRESULT CALLBACK target_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_LBUTTONUP) {
    ++g_clicks;
    g_click_at = POINT{static_cast<INT16>(LOWORD(lp)), static_cast<INT16>(HIWORD(lp))};
  }
  return DefWindowProc(w, m, wp, lp);
}

// A top-level window with a child "button" at (40, 30) of its client area.
struct Scene {
  HWND top = 0;
  HWND target = 0;
  Scene() {
    WNDCLASS wc{};
    if (!GetClassInfo(0, "PnvLiveTarget", &wc)) {
      wc.lpfnWndProc = target_proc;
      wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
      wc.lpszClassName = "PnvLiveTarget";
      wc.style = CS_GLOBALCLASS;
      RegisterClass(&wc);
    }
    top = CreateWindow("PnvLiveTarget", "Live", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 200, 120, 0, 0, 0,
                       nullptr);
    target = CreateWindow("PnvLiveTarget", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 40, 30, 60, 24, top,
                          static_cast<HMENU>(1), 0, nullptr);
    PnvPumpMessages(1000);
  }
  ~Scene() { DestroyWindow(top); }
  POINT target_centre() const {
    RECT r;
    GetWindowRect(target, &r);
    return POINT{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>((r.top + r.bottom) / 2)};
  }
};

// Polls the live window and runs the queue until the target was clicked or
// the time is up.
bool wait_for_click(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    PnvLivePoll();
    PnvPumpMessages(1000);
    if (g_clicks > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class LiveWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PnvLiveAvailable()) GTEST_SKIP() << "this build has no SDL2: the live window is off";
    ASSERT_TRUE(PnvDisplayConfigure(320, 200, 24));
    g_clicks = 0;
  }
  void TearDown() override {
    PnvLiveClose();
    PnvDisplayConfigure(1024, 768, 24);
  }
};

#ifdef PNV_TEST_WITH_SDL
TEST_F(LiveWindow, UnderTheOffscreenDriverSdlEventsArriveAsInput) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!PnvLiveOpen("PnvLiveOffscreen", 2)) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  EXPECT_TRUE(PnvLiveIsOpen());
  Scene scene;
  const POINT c = scene.target_centre();
  // The window shows the screen at twice its size: SDL's coordinates are
  // halved on the way in.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 2 * c.x;
  e.motion.y = 2 * c.y;
  SDL_PushEvent(&e);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event b{};
    b.type = type;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.x = 2 * c.x;
    b.button.y = 2 * c.y;
    SDL_PushEvent(&b);
  }
  ASSERT_TRUE(wait_for_click(std::chrono::seconds(2)));
  EXPECT_EQ(g_click_at.x, 29);  // the centre of the 60 x 24 child, less its border
  EXPECT_EQ(g_click_at.y, 11);
  // Closing the window ends the live view.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(PnvLivePoll());
  EXPECT_FALSE(PnvLiveIsOpen());
}
#endif

std::string find_program(const char* name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / name;
    if (std::filesystem::exists(p)) return p.string();
  }
  return "";
}

// Runs a command and answers its standard output (without the newline).
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// An X server of our own on a display number nobody uses, ended by its pid.
class Xvfb {
 public:
  bool start() {
    const std::string program = find_program("Xvfb");
    if (program.empty()) return false;
    for (int n = 90 + static_cast<int>(getpid() % 50); n < 200; ++n) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
          std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      m_display = ":" + std::to_string(n);
      std::string screen = "640x480x24";
      const char* argv[] = {program.c_str(), m_display.c_str(), "-screen", "0",
                            screen.c_str(),  "-nolisten",       "tcp",     nullptr};
      if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
      for (int i = 0; i < 100; ++i) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return true;
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
          m_pid = 0;
          break;  // it could not start there: try the next number
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      stop();
    }
    return false;
  }
  void stop() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
      m_pid = 0;
    }
  }
  ~Xvfb() { stop(); }
  const std::string& display() const { return m_display; }

 private:
  pid_t m_pid = 0;
  std::string m_display;
};

TEST_F(LiveWindow, UnderXvfbARealXClickReachesTheWindowsProcedure) {
  const std::string xdotool = find_program("xdotool");
  if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
  Xvfb server;
  if (!server.start()) GTEST_SKIP() << "the X server (Xvfb, Debian package xvfb) could not start";
  // The live window goes before its X server does.
  struct CloseLive {
    ~CloseLive() { PnvLiveClose(); }
  } close_live;
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ASSERT_TRUE(PnvLiveOpen("PnvLiveXvfb", 1)) << "SDL could not open a window on " << server.display();
  Scene scene;
  PnvLivePoll();
  const std::string id = run("DISPLAY=" + server.display() + " " + xdotool + " search --sync --name PnvLiveXvfb");
  ASSERT_FALSE(id.empty()) << "xdotool found no live window";
  const POINT c = scene.target_centre();
  const std::string click = "DISPLAY=" + server.display() + " " + xdotool + " mousemove --sync --window " +
                            id.substr(0, id.find('\n')) + " " + std::to_string(c.x) + " " + std::to_string(c.y) +
                            " click 1";
  // The window may take a moment to be mapped and take input.
  bool clicked = false;
  for (int attempt = 0; attempt < 5 && !clicked; ++attempt) {
    PnvLivePoll();
    EXPECT_EQ(std::system(click.c_str()), 0);
    clicked = wait_for_click(std::chrono::seconds(2));
  }
  ASSERT_TRUE(clicked) << "the X click did not reach the window's procedure";
  EXPECT_EQ(g_click_at.x, 29);
  EXPECT_EQ(g_click_at.y, 11);
}

}  // namespace
