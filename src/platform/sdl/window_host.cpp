#include "platform/sdl/window_host.h"

#include <SDL.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc/code_page.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/pc/quit_requests.h"
#include "platform/pc/waiting.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/screen_scaling.h"

namespace {

constexpr const char* TITLE = "KARTOVA";
constexpr const char* TITLE_WHILE_CAPTURED = "KARTOVA - the mouse is captured: Ctrl-F10 releases it";

// One pump of the window's events costs about 5 microseconds and one present a few milliseconds: long work
// asks for events at most this often, and presents a changed screen at most this often.
constexpr HostMilliseconds PUMP_INTERVAL = 4;
constexpr HostMilliseconds PRESENT_INTERVAL_IN_LONG_WORK = 250;

constexpr int MOUSE_BUTTONS = 3;

class WindowHost final : public Host {
public:
    bool show_screen(VideoMode mode) override;
    void hide_screen() override;
    void present(const ScreenImage& screen) override;
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override;
    void poll() override;
    HostMilliseconds now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    [[nodiscard]] bool start_video();
    [[nodiscard]] bool open_window();
    void start_screen(VideoMode mode);
    void fit_to_window();
    void draw_picture();
    void handle_events_waiting();
    void handle_event(const SDL_Event& event);
    void handle_window_event(const SDL_WindowEvent& event);
    void handle_key_down(const SDL_KeyboardEvent& event);
    void handle_text(const char* utf8);
    void handle_button(const SDL_MouseButtonEvent& event);
    void capture_mouse(bool captured);
    void watch_quit_signals();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool video_started_ = false;
    bool video_works_ = false;
    Uint32 wake_event_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's own pixels, valid until its size changes
    bool screen_shown_ = false;       // a mode is set and its screen lies in the surface
    double pixel_aspect_ = 1.0;
    ScreenScaling scaling_;
    ScreenImage screen_;          // the screen last presented, drawn again when the window's size changes
    std::vector<Uint32> picture_;  // the scaled picture, for a surface whose pixels are not 0xFFRRGGBB words

    HostMilliseconds last_pump_ = 0;
    HostMilliseconds last_present_ = 0;
    bool drop_text_ = false;                // the text that follows a key translated when it went down
    std::set<SDL_Scancode> held_at_focus_;  // keys down when the focus came: no key word until released
    bool mouse_captured_ = false;
    std::uint16_t buttons_ = 0;
};

bool WindowHost::start_video() {
    if (video_started_) return video_works_;
    video_started_ = true;
    // The quit signals are ours (they wait for the next wait); SDL would turn them into a quit of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window shows our own pixels: without this SDL would load an OpenGL stack to judge whether it could
    // show them faster through a texture, which on a software rasteriser costs far more time and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // With no display SDL falls back on drivers that show nothing, without a word.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_Quit();
        return false;
    }
    wake_event_ = SDL_RegisterEvents(1);
    watch_quit_signals();
    video_works_ = true;
    return true;
}

// A signal lands in a handler that may not call SDL; this thread sees its note and wakes the wait.
void WindowHost::watch_quit_signals() {
    const int fd = quit_signal_fd();
    if (fd < 0 || wake_event_ == static_cast<Uint32>(-1)) return;
    std::thread([fd, wake = wake_event_] {
        for (;;) {
            pollfd readable{fd, POLLIN, 0};
            if (::poll(&readable, 1, -1) <= 0) continue;
            drain_quit_signal_fd();
            SDL_Event event{};
            event.type = wake;
            SDL_PushEvent(&event);
        }
    }).detach();
}

bool WindowHost::open_window() {
    if (window_) {
        SDL_ShowWindow(window_);
        return true;
    }
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    window_ = SDL_CreateWindow(TITLE, desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    SDL_StartTextInput();
    return true;
}

// A new mode starts all black, as its video memory does.
void WindowHost::start_screen(VideoMode mode) {
    const ScreenGeometry geometry = screen_geometry_of(mode);
    pixel_aspect_ = pixel_aspect_of(mode);
    screen_.width = geometry.width;
    screen_.height = geometry.height;
    screen_.colors.assign(static_cast<std::size_t>(geometry.width) * geometry.height, 0);
    screen_.palette.fill(Rgb{});
    screen_shown_ = true;
    fit_to_window();
}

// The surface is fetched anew after every change of size (SDL drops the old one), cleared, and the screen
// placed in its middle.
void WindowHost::fit_to_window() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    scaling_ = scale_screen_to_window(screen_.width, screen_.height, pixel_aspect_, surface_->w, surface_->h);
    draw_picture();
    SDL_UpdateWindowSurface(window_);
}

// Draws the screen into its place in the surface; the caller updates the window.
void WindowHost::draw_picture() {
    const WindowRectangle& shown = scaling_.shown;
    if (!surface_ || !screen_shown_ || shown.width <= 0 || shown.x + shown.width > surface_->w ||
        shown.y + shown.height > surface_->h)
        return;
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    const Uint32 format = surface_->format->format;
    auto* place = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(shown.y) * surface_->pitch +
                  static_cast<std::size_t>(shown.x) * surface_->format->BytesPerPixel;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        draw_scaled_screen(screen_, scaling_, reinterpret_cast<std::uint32_t*>(place),
                           static_cast<std::size_t>(surface_->pitch) / sizeof(Uint32));
    } else {
        picture_.resize(static_cast<std::size_t>(shown.width) * shown.height);
        draw_scaled_screen(screen_, scaling_, picture_.data(), static_cast<std::size_t>(shown.width));
        SDL_ConvertPixels(shown.width, shown.height, SDL_PIXELFORMAT_ARGB8888, picture_.data(),
                          shown.width * static_cast<int>(sizeof(Uint32)), format, place, surface_->pitch);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

bool WindowHost::show_screen(VideoMode mode) {
    if (!start_video() || !open_window()) return false;
    start_screen(mode);
    return surface_ != nullptr;
}

void WindowHost::hide_screen() {
    if (!window_) return;
    capture_mouse(false);
    SDL_HideWindow(window_);
}

void WindowHost::present(const ScreenImage& screen) {
    last_present_ = now();
    if (!surface_ || screen.width != screen_.width || screen.height != screen_.height) return;
    screen_.colors = screen.colors;
    screen_.palette = screen.palette;
    draw_picture();
    const SDL_Rect shown{scaling_.shown.x, scaling_.shown.y, scaling_.shown.width, scaling_.shown.height};
    SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
}

void WindowHost::wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) {
    (void)purpose;  // keys that come during a pause are kept in the buffer all the same
    if (!video_works_) {
        // No window: only a signal can come.
        const int timeout = deadline ? static_cast<int>(std::max<HostMilliseconds>(0, *deadline - now())) : -1;
        pollfd readable{quit_signal_fd(), POLLIN, 0};
        ::poll(&readable, readable.fd >= 0 ? 1 : 0, timeout);
        return;
    }
    SDL_Event event;
    const int timeout = deadline ? static_cast<int>(std::max<HostMilliseconds>(0, *deadline - now())) : -1;
    if (SDL_WaitEventTimeout(&event, timeout) == 0) return;
    handle_event(event);
    handle_events_waiting();
}

void WindowHost::poll() {
    if (!video_works_) return;
    const HostMilliseconds time = now();
    if (time - last_pump_ < PUMP_INTERVAL) return;
    last_pump_ = time;
    handle_events_waiting();
    if (time - last_present_ >= PRESENT_INTERVAL_IN_LONG_WORK) present_changed_screen();
}

void WindowHost::handle_events_waiting() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(event);
}

void WindowHost::handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: request_quit(); break;
    case SDL_WINDOWEVENT: handle_window_event(event.window); break;
    case SDL_KEYDOWN: handle_key_down(event.key); break;
    case SDL_KEYUP: held_at_focus_.erase(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT: handle_text(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_button(event.button); break;
    case SDL_MOUSEMOTION:
        if (mouse_captured_) deliver_mouse_motion(event.motion.xrel, event.motion.yrel);
        break;
    default: break;
    }
}

void WindowHost::handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (screen_shown_) fit_to_window();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (surface_) SDL_UpdateWindowSurface(window_);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: {
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        held_at_focus_.clear();
        for (int scancode = 0; scancode < count; ++scancode)
            if (state[scancode]) held_at_focus_.insert(static_cast<SDL_Scancode>(scancode));
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST: capture_mouse(false); break;
    default: break;
    }
}

void WindowHost::handle_key_down(const SDL_KeyboardEvent& event) {
    const SDL_Keysym key = event.keysym;
    // A key that was down when the focus came gives no key word until it is released. SDL reports such keys as
    // pressed when the focus comes, but only a real press types text, so the text that follows stays: a
    // character typed just as the focus came is not lost.
    if (held_at_focus_.contains(key.scancode)) {
        drop_text_ = false;
        return;
    }
    if (mouse_captured_ && key.scancode == SDL_SCANCODE_F10 && (key.mod & KMOD_CTRL)) {
        capture_mouse(false);
        return;
    }
    const KeyPressTranslation translation = translate_key_press(key.scancode, key.sym, key.mod);
    drop_text_ = !translation.typed_as_text;
    if (translation.word) deliver_key_word(*translation.word);
}

void WindowHost::handle_text(const char* utf8) {
    if (drop_text_) return;
    for (const char byte : utf8_to_code_page_437(utf8)) deliver_key_word(bios_key_for_character(static_cast<std::uint8_t>(byte)));
}

void WindowHost::handle_button(const SDL_MouseButtonEvent& event) {
    if (!mouse_captured_) {
        if (event.type == SDL_MOUSEBUTTONDOWN) capture_mouse(true);  // the click that captures is not passed on
        return;
    }
    std::uint16_t button = 0;
    switch (event.button) {
    case SDL_BUTTON_LEFT: button = MOUSE_LEFT_BUTTON; break;
    case SDL_BUTTON_RIGHT: button = MOUSE_RIGHT_BUTTON; break;
    case SDL_BUTTON_MIDDLE: button = MOUSE_MIDDLE_BUTTON; break;
    default: return;
    }
    buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? static_cast<std::uint16_t>(buttons_ | button)
                                                 : static_cast<std::uint16_t>(buttons_ & ~button);
    deliver_mouse_buttons(buttons_);
}

void WindowHost::capture_mouse(bool captured) {
    if (captured == mouse_captured_ || !window_) return;
    mouse_captured_ = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowTitle(window_, captured ? TITLE_WHILE_CAPTURED : TITLE);
    if (!captured && buttons_ != 0) {
        buttons_ = 0;
        deliver_mouse_buttons(0);
    }
}

WindowHost window_host;

}  // namespace

void install_window_host() {
    install_quit_signal_handlers();
    install_host(window_host);
    install_mouse_driver(MOUSE_BUTTONS);
}
