// The live window: the headless screen shown in an SDL2 window, scaled by a
// whole factor, with the person's mouse and keyboard fed through the same
// input driver that tests use. Each poll copies the screen's pixels (blue,
// green, red rows, as the screen surface keeps them) to a streaming texture.
#include <SDL.h>

#include <algorithm>

#include "display.h"
#include "display_input.h"
#include "export_guard.h"
#include "screen.h"
#include "user_input.h"

namespace {

struct Live {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  int scale = 1;
  bool closed = false;
};

Live g_live;

// SDL's key codes to the virtual keys of the 16-bit system.
UINT virtual_key(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_END:
      return VK_END;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_CAPSLOCK:
      return VK_CAPITAL;
    case SDLK_SEMICOLON:
      return 0xBA;
    case SDLK_EQUALS:
      return 0xBB;
    case SDLK_COMMA:
      return 0xBC;
    case SDLK_MINUS:
      return 0xBD;
    case SDLK_PERIOD:
      return 0xBE;
    case SDLK_SLASH:
      return 0xBF;
    case SDLK_BACKQUOTE:
      return 0xC0;
    case SDLK_LEFTBRACKET:
      return 0xDB;
    case SDLK_BACKSLASH:
      return 0xDC;
    case SDLK_RIGHTBRACKET:
      return 0xDD;
    case SDLK_QUOTE:
      return 0xDE;
    default:
      return 0;
  }
}

int button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return PNV_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT:
      return PNV_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE:
      return PNV_BUTTON_MIDDLE;
    default:
      return -1;
  }
}

void take_event(const SDL_Event& e) {
  const int s = g_live.scale;
  switch (e.type) {
    case SDL_QUIT:
      g_live.closed = true;
      break;
    case SDL_MOUSEMOTION:
      PnvInputMouseMove(e.motion.x / s, e.motion.y / s);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = button_of(e.button.button);
      if (b >= 0) PnvInputMouseButton(e.button.x / s, e.button.y / s, b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const UINT vk = virtual_key(e.key.keysym.sym)) PnvInputKey(vk, e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void present() {
  const pnv::raster::Surface& screen = pnv::display::screen_surface();
  if (screen.width() != g_live.width || screen.height() != g_live.height) {
    // The screen was configured afresh: a texture of the new size.
    if (g_live.texture != nullptr) SDL_DestroyTexture(g_live.texture);
    g_live.width = screen.width();
    g_live.height = screen.height();
    g_live.texture = SDL_CreateTexture(g_live.renderer, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING,
                                       g_live.width, g_live.height);
    SDL_SetWindowSize(g_live.window, g_live.width * g_live.scale, g_live.height * g_live.scale);
  }
  if (g_live.texture == nullptr) return;
  SDL_UpdateTexture(g_live.texture, nullptr, screen.bytes(), static_cast<int>(screen.stride()));
  SDL_RenderClear(g_live.renderer);
  SDL_RenderCopy(g_live.renderer, g_live.texture, nullptr, nullptr);
  SDL_RenderPresent(g_live.renderer);
}

void close_live() {
  if (g_live.texture != nullptr) SDL_DestroyTexture(g_live.texture);
  if (g_live.renderer != nullptr) SDL_DestroyRenderer(g_live.renderer);
  if (g_live.window != nullptr) SDL_DestroyWindow(g_live.window);
  // SDL keeps driver state until it quits altogether.
  if (g_live.window != nullptr) SDL_Quit();
  g_live = Live{};
}

}  // namespace

extern "C" {

BOOL PnvLiveAvailable(void) noexcept { return TRUE; }

BOOL PnvLiveOpen(const char* title, int scale) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (g_live.window != nullptr) return TRUE;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The screen saver stays the host's business (and SDL's session-bus call
    // to hold it off is not made).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return FALSE;
    g_live.scale = std::clamp(scale, 1, 8);
    const int w = PnvDisplayWidth(), h = PnvDisplayHeight();
    g_live.window = SDL_CreateWindow(title != nullptr ? title : "Screen", SDL_WINDOWPOS_UNDEFINED,
                                     SDL_WINDOWPOS_UNDEFINED, w * g_live.scale, h * g_live.scale, 0);
    if (g_live.window == nullptr) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return FALSE;
    }
    // The software renderer: a small 1990s screen needs no graphics card,
    // and it works the same on every host and X server.
    g_live.renderer = SDL_CreateRenderer(g_live.window, -1, SDL_RENDERER_SOFTWARE);
    if (g_live.renderer == nullptr) {
      close_live();
      return FALSE;
    }
    present();
    return TRUE;
  });
}

BOOL PnvLivePoll(void) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (g_live.window == nullptr) return FALSE;
    SDL_Event e;
    while (SDL_PollEvent(&e)) take_event(e);
    present();
    return g_live.closed ? FALSE : TRUE;
  });
}

void PnvLiveClose(void) noexcept {
  pnv::guarded([] { close_live(); });
}

BOOL PnvLiveIsOpen(void) noexcept { return g_live.window != nullptr && !g_live.closed ? TRUE : FALSE; }

}  // extern "C"
