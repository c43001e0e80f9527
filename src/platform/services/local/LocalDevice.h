#pragma once
#include "platform/services/DeviceService.h"
#include "platform/services/local/ServiceDesk.h"

namespace Torvane {

/// Describes the real machine, except in a headless world, which gets these defaults so that runs repeat anywhere.
class LocalDevice : public DeviceService {
public:
    int installedMegabytes = 4096;
    std::string graphicsDeviceName = "Unknown";
    std::string systemDescription = "Linux";
    std::string languageName = "English";
    int pingMilliseconds = 20;  ///< Negative: pings are never answered.

    explicit LocalDevice(ServiceDesk& desk);

    int memoryMegabytes() const override { return installedMegabytes; }
    std::string graphicsDevice() const override;
    std::string operatingSystem() const override { return systemDescription; }
    std::string language() const override { return languageName; }
    void vibrate() override;
    void openLink(std::string_view address) override;
    Shared<Ping> ping(std::string_view address) override;

private:
    ServiceDesk& desk_;
    bool asksTheDriver_ = false;
};

}
