#include "platform/services/services.h"

#include "platform/services/local/LocalServices.h"

// A build for a store returns its own implementations here.

namespace Torvane::Services {

AdService& ads()
{
    return LocalServices::current().ads;
}

AppAnalytics& appAnalytics()
{
    return LocalServices::current().appAnalytics;
}

ProgressAnalytics& progressAnalytics()
{
    return LocalServices::current().progressAnalytics;
}

RemoteSettings& remoteSettings()
{
    return LocalServices::current().remoteSettings;
}

DeviceService& device()
{
    return LocalServices::current().device;
}

}
