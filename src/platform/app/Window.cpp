/*
 * Runs the SDL window: it opens the video subsystem, window and OpenGL ES context, feeds SDL
 * events to the input system, shows frames and paces the loop. The `Host` record is the meeting
 * point: gameplay leaves wishes there, `applyRequests` carries them out, and `readResolution`
 * writes back the size that really came about. SDL measures the window in points and the game in
 * pixels, so sizes and positions pass through `pixelsPerPoint` on their way to SDL. Swap interval
 * and cursor lock are remembered here and sent to SDL only when they change.
 */
#include "platform/app/Window.h"

#include "platform/input/internal/InputSystem.h"
#include "platform/rendering/Display.h"
#include "platform/ui/Widgets.h"

#include <thread>

namespace Torvane {

namespace {

void showScreenKeyboard(bool shown)
{
    // Called on every `applyRequests`, so it does nothing when text input is already in the wanted
    // state.
    if (!SDL_HasScreenKeyboardSupport() || shown == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// The limit while nothing is shown, when no display refresh holds the loop back.
constexpr int minimizedFrameRate = 30;
constexpr int smallestWindowSide = 16;

[[noreturn]] void failToOpen(const std::string& reason)
{
    throw std::runtime_error("cannot open a window: " + reason + ". To run without one, pass --headless");
}

/// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool fellBackToInvisibleDriver()
{
    // SDL gives a null name before video is initialised, so this may run only after `SDL_Init` has
    // succeeded. A driver chosen through the environment variable counts as intended and is let
    // through.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* createWindow(const Host::Resolution& resolution)
{
    // Through EGL, like the off-screen context.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window =
        SDL_CreateWindow("Torvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, resolution.width, resolution.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) failToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallestWindowSide, smallestWindowSide);
    return window;
}

SDL_GLContext createContext(SDL_Window* window)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) failToOpen(std::string("there is no OpenGL ES 3.0 (") + SDL_GetError() + ")");
    return context;
}

}

// A constructor that throws never gets its destructor run, which is why the fallback branch calls
// `SDL_Quit` itself before failing.
Window::VideoSubsystem::VideoSubsystem()
{
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
    if (fellBackToInvisibleDriver()) {
        SDL_Quit();
        failToOpen("there is no display");
    }
}

Window::VideoSubsystem::~VideoSubsystem()
{
    SDL_Quit();
}

// Members are built in the order of their declaration, so `video_`, though not listed, starts SDL
// between `host_` and `window_`. Destruction runs backwards: the context goes before the window,
// and SDL shuts down after both.
Window::Window()
    : host_(Host::current()), window_(createWindow(host_.resolution), SDL_DestroyWindow),
      context_(createContext(window_.get()), SDL_GL_DeleteContext), devices_(InputSystem::current())
{
    readResolution();
}

Window::~Window()
{
    // The body runs before any member is destroyed, so the context still exists while `Display`
    // lets go of it.
    Display::releaseContext();
}

void Window::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            host_.quitting = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else {
            devices_.translate(event, pixelsPerPoint());
        }
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: InputSystem::current().post(FocusEvent{true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: InputSystem::current().post(FocusEvent{false}); break;
    // SDL sends this event both when the user resizes the window and when the program does, so
    // either way the recorded size is refreshed.
    case SDL_WINDOWEVENT_SIZE_CHANGED: readResolution(); break;
    default: break;
    }
}

void Window::present()
{
    // Without a buffer swap nothing holds the loop back here; `waitForNextFrame` limits it
    // instead.
    if (isMinimized()) return;

    if (appliedSyncCount_ != host_.verticalSyncCount) {
        appliedSyncCount_ = host_.verticalSyncCount;
        SDL_GL_SetSwapInterval(appliedSyncCount_);
    }
    Display::drawToWindow();
    SDL_GL_SwapWindow(window_.get());
}

void Window::applyRequests()
{
    // The flag must be cleared before the call, because `readResolution` returns at once while a
    // request is pending, and `applyResolution` ends by calling it.
    if (std::exchange(host_.resolutionRequested, false)) applyResolution();
    applyCursor();
    showScreenKeyboard(Widgets::isTyping());
}

void Window::readResolution()
{
    // Until the request is carried out, `host_.resolution` holds the wanted size, and a resize
    // event in between must not overwrite it.
    if (host_.resolutionRequested) return;

    Host::Resolution& resolution = host_.resolution;
    SDL_GL_GetDrawableSize(window_.get(), &resolution.width, &resolution.height);
    resolution.fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::applyResolution()
{
    const Host::Resolution& wanted = host_.resolution;
    // Desktop full screen keeps the display's own mode, so the wanted width and height count only
    // for a window.
    SDL_SetWindowFullscreen(window_.get(), wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!wanted.fullScreen) {
        const float scale = pixelsPerPoint();
        // The wanted size is in pixels and SDL takes points: 1280 pixels at a scale of 2 become
        // 640 points.
        SDL_SetWindowSize(window_.get(), Math::roundToInt(wanted.width / scale),
                          Math::roundToInt(wanted.height / scale));
    }
    readResolution();
}

void Window::applyCursor()
{
    // A mouse that plays a finger has to stay in sight and free.
    if (host_.isPhone) return;

    if (appliedLockMode_ != host_.cursorLockMode) {
        appliedLockMode_ = host_.cursorLockMode;
        SDL_SetRelativeMouseMode(appliedLockMode_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window_.get(), appliedLockMode_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    SDL_ShowCursor(host_.cursorVisible ? SDL_ENABLE : SDL_DISABLE);

    if (const auto position = std::exchange(host_.requestedCursorPosition, std::nullopt)) {
        // Positions count up from the bottom row and SDL counts down from the top. With a height
        // of 720, y = 0 becomes row 719 and y = 700 becomes row 19, before the division into
        // points.
        const Vec2 fromTop = Vec2(position->x, host_.resolution.height - 1 - position->y) / pixelsPerPoint();
        SDL_WarpMouseInWindow(window_.get(), Math::roundToInt(fromTop.x), Math::roundToInt(fromTop.y));
    }
}

void Window::waitForNextFrame()
{
    const int frameRate = isMinimized() ? minimizedFrameRate : host_.targetFrameRate;
    // A limit of zero or less means no limit.
    if (frameRate <= 0) return;

    // Counting from the last deadline keeps the average exact, though each sleep is a little late.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
    // At 50 frames a second the period is 20 ms. A frame due at 100 ms that ends at 105 ms waits
    // until 120 ms. After a stall until 500 ms the deadline becomes 500 ms, so the loop does not
    // race to make up lost frames. The first call finds the clock's epoch here and does not wait
    // either.
    frameDeadline_ = std::max(frameDeadline_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameDeadline_);
}

float Window::pixelsPerPoint() const
{
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &pixels, nullptr);
    // 2560 pixels across 1280 points give 2. The floor of 1 keeps a width of zero from dividing by
    // zero.
    return static_cast<float>(pixels) / Math::max(points, 1);
}

bool Window::isMinimized() const
{
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

}
