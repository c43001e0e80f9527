#pragma once
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceService.h"
#include "platform/services/RemoteSettings.h"

/// The outside world. Answers never come inside the call that asks: they arrive on the main thread at the start of a
/// later frame, also while the game is paused. See docs/services.md.
namespace Torvane::Services {

AdService& ads();
AppAnalytics& appAnalytics();
ProgressAnalytics& progressAnalytics();
RemoteSettings& remoteSettings();
DeviceService& device();

}
