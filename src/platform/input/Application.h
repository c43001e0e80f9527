#pragma once

namespace Torvane {

/// The running program, as gameplay sees it.
class Application {
public:
    /// True on Android, and anywhere under `--touch`.
    static bool isPhone();

    /// Whether the window has the keyboard. Components hear of a change by `onApplicationFocus`; on a phone,
    /// where it means that the user left the app or came back, by `onApplicationPause` as well.
    static bool hasFocus();

    /// The most frames a second; -1 for no limit. Runs without a window ignore it.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);

    /// How many refreshes of the display each frame waits for; 0 for none.
    static int verticalSyncCount();
    static void setVerticalSyncCount(int count);

    /// Ends the program after this frame, and after `onApplicationQuit`.
    static void quit();
    static bool isQuitting();
};

}
