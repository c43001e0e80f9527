#pragma once
#include "platform/scene/World.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalDevice.h"
#include "platform/services/local/LocalRemoteSettings.h"

namespace Torvane {

/// Every service, played by stand-ins that use no network. Tests read the journal and set the stand-ins' public
/// fields to make them fail.
class LocalServices : public System {
public:
    ServiceDesk desk;
    LocalAds ads{desk};
    LocalAppAnalytics appAnalytics{desk};
    LocalProgressAnalytics progressAnalytics{desk};
    LocalRemoteSettings remoteSettings;
    LocalDevice device{desk};

    static LocalServices& current() { return World::current().system<LocalServices>(); }

    void beginFrame() override { desk.deliverAnswers(); }
};

}
