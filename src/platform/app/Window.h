#pragma once

#include "platform/app/SdlDevices.h"
#include "platform/input/internal/Host.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace Torvane {

/// The game's window, with its OpenGL ES 3.0 context and the devices that speak through it.
/// It serves the current world, which must outlive it.
class Window {
public:
    /// Throws `std::runtime_error`, with a message for the user, when there is no display or no such context.
    Window();
    ~Window();

    /// Posts what the devices did since the last call, and takes note of resizing and closing.
    void pollEvents();

    /// Draws the frame and shows it.
    void present();

    /// Carries out what gameplay asked of the screen and the cursor.
    void applyRequests();

    /// Sleeps for what the frame-rate limit leaves of this frame.
    void waitForNextFrame();

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
    };

    void handleWindowEvent(const SDL_WindowEvent& event);
    void readResolution();
    void applyResolution();
    void applyCursor();
    float pixelsPerPoint() const;
    bool isMinimized() const;

    Host& host_;
    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
    SdlDevices devices_;

    CursorLockMode appliedLockMode_ = CursorLockMode::None;
    int appliedSyncCount_ = -1;
    std::chrono::steady_clock::time_point frameDeadline_;
};

}
