#pragma once
#include "platform/base/Shared.h"

namespace Torvane {

/// A network ping, filled in when its answer arrives. It may never arrive.
struct Ping {
    std::string address;
    bool isDone = false;
    int milliseconds = -1;
};

/// The phone or computer that the game runs on.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual int memoryMegabytes() const = 0;

    /// The driver's name for what draws, such as "llvmpipe (LLVM 15.0.6, 256 bits)"; empty when nothing can draw.
    virtual std::string graphicsDevice() const = 0;

    /// Its name and version, such as "Android OS 13".
    virtual std::string operatingSystem() const = 0;

    /// The user's language as one English word, such as "French"; "Unknown" for one that is not listed.
    virtual std::string language() const = 0;

    virtual void vibrate() = 0;
    virtual void openLink(std::string_view address) = 0;
    virtual Shared<Ping> ping(std::string_view address) = 0;
};

}
