#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>

#include "platform/changed_rect.h"
#include "platform/input_script.h"
#include "platform/sdl/audio_sdl_backend.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {

namespace {

constexpr const char* kWindowTitle = "Kibbix Viduzir";
constexpr std::int64_t kNanosPerSecond = 1000000000;

std::int64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * kNanosPerSecond + ts.tv_nsec;
}

bool EnvironmentFlag(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const SdlBackendOptions& options) : windowed_(options.windowed) {
    // The software renderer on a plain (unaccelerated) window surface: the
    // scaled 640 x 480 picture costs a few percent of a core, where an OpenGL
    // renderer on a software rasteriser (as under Xvfb) costs several times
    // that in an idle menu.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Wake from a frame's sleep when asked, not up to 50 us later.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    StartSubsystems();
    if (!options.input_script_path.empty()) script_.LoadFile(options.input_script_path);
  }

  ~SdlBackend() override { CloseDevices(); }

  void PumpEvents(const EventHandler& handler) override {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) Translate(ev, handler);
    script_.Deliver(frames_, MonotonicNanos() / 1000000, [&](const InputEvent& e) {
      if (state_.Apply(e)) handler(e);
    });
  }

  void Present(const Surface& frame) override {
    ++frames_;
    if (!texture_ || frame.width() != logical_w_ || frame.height() != logical_h_) return;
    // An idle screen presents the same picture over and over, and a menu
    // changes only a little of it: only the part that changed is sent to the
    // window. The window asks for a whole repaint itself when it was
    // uncovered or resized.
    PixelRect part{0, 0, frame.width(), frame.height()};
    if (!repaint_) {
      float scale = 1, unused = 1;
      SDL_RenderGetScale(renderer_, &scale, &unused);
      part =
          SnapToWholeScreenPixels(ChangedRect(shown_, frame), scale, frame.width(), frame.height());
      if (part.empty()) return;
    }
    if (shown_.width() != frame.width() || shown_.height() != frame.height()) {
      shown_ = frame;
    } else {
      for (int y = part.y; y < part.y + part.h; ++y)
        std::copy(frame.Row(y) + part.x, frame.Row(y) + part.x + part.w, shown_.Row(y) + part.x);
    }
    UploadFrame(frame, part);
    const SDL_Rect source{part.x, part.y, part.w, part.h};
    // The bars beside the picture keep their black until the window is
    // uncovered or resized; clearing the whole window every frame is costly.
    if (repaint_) {
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_RenderPresent(renderer_);
      repaint_ = false;
      return;
    }
    SDL_RenderCopy(renderer_, texture_, &source, &source);
    if (!PresentPart(part)) SDL_RenderPresent(renderer_);
  }

  std::int64_t PerformanceCounter() override { return MonotonicNanos(); }
  std::int64_t PerformanceFrequency() override { return kNanosPerSecond; }
  std::uint32_t TickCount() override {
    return static_cast<std::uint32_t>(MonotonicNanos() / 1000000);
  }

  void SleepUntil(std::int64_t counter) override {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(counter / kNanosPerSecond);
    ts.tv_nsec = static_cast<long>(counter % kNanosPerSecond);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
  }

  bool IsForeground() override { return state_.IsForeground(); }
  bool IsMinimised() override { return state_.minimised; }
  void Minimise() override {
    if (window_) SDL_MinimizeWindow(window_);
  }
  void HideWindow() override {
    if (window_) SDL_HideWindow(window_);
  }

  void ShowPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  bool IsKeyDown(int virtual_key) override {
    if (state_.held.count(virtual_key)) return true;
    if (virtual_key == vk::kLeftButton || virtual_key == vk::kRightButton ||
        virtual_key == vk::kMiddleButton) {
      const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
      const Uint32 mask = virtual_key == vk::kLeftButton    ? SDL_BUTTON_LMASK
                          : virtual_key == vk::kRightButton ? SDL_BUTTON_RMASK
                                                            : SDL_BUTTON_MMASK;
      return (buttons & mask) != 0;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int s = 0; s < count; ++s) {
      if (state[s] && VirtualKeyFromSdlKeycode(
                          SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(s))) == virtual_key) {
        return true;
      }
    }
    return false;
  }

  void DesktopSize(int& width, int& height) override {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
      width = mode.w;
      height = mode.h;
    } else {
      width = 640;
      height = 480;
    }
  }

  bool ShowGameDisplay(int width, int height) override {
    if (!window_ && !CreateWindow()) return false;
    if (!windowed_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      return Refused("full-screen window");
    }
    if (width != logical_w_ || height != logical_h_) {
      if (texture_) SDL_DestroyTexture(texture_);
      // The texture takes the window's own layout when that is the usual
      // 0x00RRGGBB: the scaled copy to the window is then a plain stretch,
      // where a copy between layouts converts every pixel on the way and
      // costs several times as much. Our 0x00BBGGRR is swapped on upload.
      texture_format_ = SDL_GetWindowPixelFormat(window_) == SDL_PIXELFORMAT_RGB888
                            ? SDL_PIXELFORMAT_RGB888
                            : SDL_PIXELFORMAT_XBGR8888;
      texture_ =
          SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING, width, height);
      if (!texture_) return Refused("picture texture");
      // The picture is scaled to whatever size the window really has, kept
      // in proportion with black bars; mouse positions come back in these
      // logical pixels.
      if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) return Refused("logical size");
      logical_w_ = width;
      logical_h_ = height;
      shown_.Reset(0, 0);
    }
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) SDL_ShowWindow(window_);
    repaint_ = true;
    return true;
  }

  // The game never changes the desktop's resolution, so there is nothing to
  // give back; a minimised full-screen window already shows the desktop.
  bool ShowDesktopDisplay() override { return true; }

  void OpenDevices() override { StartSubsystems(); }

  void CloseDevices() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    logical_w_ = logical_h_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    started_ = false;
  }

  void ShowMessageBox(const MessageBoxRequest& request) override {
    std::string text = request.text;
    // The game breaks lines with a lone carriage return.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\r') continue;
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        text.erase(i, 1);
      } else {
        text[i] = '\n';
      }
    }
    const char* driver = started_ ? SDL_GetCurrentVideoDriver() : nullptr;
    const bool displayless =
        !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
    const Uint32 flags = request.error_icon ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Without a display there is no one to close a box: the text goes to the
    // error stream instead.
    if (displayless ||
        SDL_ShowSimpleMessageBox(flags, request.title.c_str(), text.c_str(), nullptr) != 0) {
      std::cerr << request.title << ": " << text << std::endl;
    }
  }

  // SDL2_mixer keeps its own time.
  std::unique_ptr<AudioBackend> MakeAudioBackend(std::function<std::int64_t()>) override {
    return std::make_unique<SdlAudioBackend>();
  }

 private:
  void StartSubsystems() {
    if (started_) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      throw GameError(Failure::Platform,
                      std::string("Cannot start the display: ") + SDL_GetError());
    }
    started_ = true;
  }

  // Sends the part of the picture to the texture, swapping the colour
  // layout on the way when the window's differs from ours.
  void UploadFrame(const Surface& frame, const PixelRect& part) {
    const SDL_Rect area{part.x, part.y, part.w, part.h};
    if (texture_format_ == SDL_PIXELFORMAT_XBGR8888) {
      SDL_UpdateTexture(texture_, &area, frame.Row(part.y) + part.x, frame.width() * 4);
      return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) return;
    for (int y = 0; y < part.h; ++y) {
      const std::uint32_t* from = frame.Row(part.y + y) + part.x;
      auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels) +
                                                  static_cast<std::size_t>(y) * pitch);
      for (int x = 0; x < part.w; ++x) {
        const std::uint32_t c = from[x];
        to[x] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
      }
    }
    SDL_UnlockTexture(texture_);
  }

  // The software renderer draws into the window's own surface; after the
  // part is drawn there, only the screen rectangle under it goes to the
  // display, where a present sends the whole window. The rectangle is
  // widened by a little more than a scaled pixel, which costs nothing and
  // covers any rounding of where the picture sits. False when the window
  // refuses, and the whole window is presented instead.
  bool PresentPart(const PixelRect& part) {
    if (SDL_RenderFlush(renderer_) != 0) return false;
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) return false;
    float scale = 1, unused = 1;
    SDL_RenderGetScale(renderer_, &scale, &unused);
    const int left = (out_w - static_cast<int>(static_cast<float>(logical_w_) * scale)) / 2;
    const int top = (out_h - static_cast<int>(static_cast<float>(logical_h_) * scale)) / 2;
    const int margin = static_cast<int>(std::ceil(scale)) + 2;
    const int x0 =
        std::max(0, left + static_cast<int>(static_cast<float>(part.x) * scale) - margin);
    const int y0 = std::max(0, top + static_cast<int>(static_cast<float>(part.y) * scale) - margin);
    const int x1 = std::min(
        out_w, left + static_cast<int>(static_cast<float>(part.x + part.w) * scale) + margin);
    const int y1 = std::min(
        out_h, top + static_cast<int>(static_cast<float>(part.y + part.h) * scale) + margin);
    if (x0 >= x1 || y0 >= y1) return true;
    const SDL_Rect screen{x0, y0, x1 - x0, y1 - y0};
    return SDL_UpdateWindowSurfaceRects(window_, &screen, 1) == 0;
  }

  bool Refused(const char* what) {
    std::cerr << "Display: cannot create the " << what << ": " << SDL_GetError() << std::endl;
    return false;
  }

  bool CreateWindow() {
    StartSubsystems();
    int w = 640, h = 480;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (windowed_) {
      flags |= SDL_WINDOW_RESIZABLE;
    } else {
      // Made at the desktop's size from the start: without a window manager
      // the window keeps its first size whatever full-screen state it asks
      // for, and the picture must fill what the window really is.
      DesktopSize(w, h);
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    }
    window_ =
        SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return Refused("window");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Refused("renderer");
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_StartTextInput();
    return true;
  }

  void Translate(const SDL_Event& ev, const EventHandler& handler) {
    using Kind = InputEvent::Kind;
    auto send = [&](Kind kind, int key = vk::kNone) {
      InputEvent e;
      e.kind = kind;
      e.key = key;
      handler(e);
    };
    switch (ev.type) {
      case SDL_QUIT:
        send(Kind::Quit);
        return;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            state_.focus_lost = true;
            send(Kind::FocusLost);
            return;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            state_.focus_lost = false;
            send(Kind::FocusGained);
            return;
          case SDL_WINDOWEVENT_MINIMIZED:
            state_.minimised = true;
            send(Kind::Minimised);
            return;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            repaint_ = true;
            if (state_.minimised) {
              state_.minimised = false;
              send(Kind::Restored);
            }
            return;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            repaint_ = true;
            return;
          default:
            return;
        }
      case SDL_KEYDOWN: {
        const int key = VirtualKeyFromSdlKeycode(ev.key.keysym.sym);
        if (key == vk::kNone) return;
        send(Kind::KeyDown, key);
        // Text entry reads these from the typed character too; the text
        // events never carry them.
        if (key == vk::kEnter || key == vk::kBackspace || key == vk::kEscape) {
          send(Kind::KeyChar, key);
        }
        return;
      }
      case SDL_TEXTINPUT:
        for (const char* c = ev.text.text; *c; ++c) {
          const auto byte = static_cast<unsigned char>(*c);
          if (byte >= 32 && byte < 127) send(Kind::KeyChar, byte);
        }
        return;
      case SDL_MOUSEMOTION: {
        InputEvent e;
        e.kind = Kind::MouseMove;
        e.x = ev.motion.x;
        e.y = ev.motion.y;
        handler(e);
        return;
      }
      case SDL_MOUSEBUTTONDOWN: {
        InputEvent e;
        e.kind = Kind::MouseDown;
        e.x = ev.button.x;
        e.y = ev.button.y;
        switch (ev.button.button) {
          case SDL_BUTTON_LEFT:
            e.button = MouseButton::Left;
            break;
          case SDL_BUTTON_RIGHT:
            e.button = MouseButton::Right;
            break;
          case SDL_BUTTON_MIDDLE:
            e.button = MouseButton::Middle;
            break;
          default:
            return;
        }
        handler(e);
        return;
      }
      case SDL_MOUSEWHEEL: {
        int notches = ev.wheel.y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) return;
        InputEvent e;
        e.kind = Kind::Wheel;
        e.amount = notches * 120;
        handler(e);
        return;
      }
      default:
        return;
    }
  }

  bool windowed_ = false;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 texture_format_ = SDL_PIXELFORMAT_XBGR8888;
  int logical_w_ = 0;
  int logical_h_ = 0;
  Surface shown_;
  bool repaint_ = true;
  WindowState state_;  // focus, minimised and scripted held keys
  std::int64_t frames_ = 0;
  InputScript script_;
};

}  // namespace

SdlBackendOptions SdlBackendOptions::FromEnvironment() {
  SdlBackendOptions options;
  options.windowed = EnvironmentFlag("KV_WINDOWED");
  if (const char* script = std::getenv("KV_INPUT_SCRIPT")) options.input_script_path = script;
  return options;
}

std::unique_ptr<Backend> MakeSdlBackend(const SdlBackendOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace kv
