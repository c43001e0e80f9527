/*
 * Sets up app analytics once its dependency check succeeds, and passes the game's events on to it.
 * The first copy to start becomes Instance and is kept across scene loads, while one that finds
 * Instance taken destroys its own object. The check answers through a callback, which records the
 * status and then either calls InitializeFirebase or logs an error.
 */
#include "game/FirebaseInitialize.h"

namespace Torvane {

namespace {

const char* statusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::available: return "available";
    case DependencyStatus::unavailableDisabled: return "unavailable (disabled)";
    case DependencyStatus::unavailableMissing: return "unavailable (missing)";
    case DependencyStatus::unavailableOther: return "unavailable (other)";
    }
    // Reached only by a value outside the four cases above.
    return "unknown";
}

}

void FirebaseInitialize::onStart()
{
    if (!Instance) {
        Instance = this;
        Scenes::keepAcrossLoads(object());
    } else {
        destroy(object());
    }

    // Held by reference: the answer comes even after this copy has been destroyed. A copy destroyed as a second one
    // still asked, and its answer still sets the service up.
    const Ref<FirebaseInitialize> self = this;
    Services::appAnalytics().checkDependencies([self](DependencyStatus status) {
        if (self) self->dependencyStatus = status;
        if (status == DependencyStatus::available)
            InitializeFirebase(self);
        else
            Log::error("Could not resolve all analytics dependencies: {}", statusName(status));
    });
}

void FirebaseInitialize::InitializeFirebase(const Ref<FirebaseInitialize>& holder)
{
    // The service is global and the method static, so the setup runs in full even with a null
    // holder.
    AppAnalytics& analytics = Services::appAnalytics();
    analytics.setUserProperty(AppAnalytics::allowAdPersonalizationProperty, "true");
    Log::info("Enabling data collection.");
    analytics.setCollectionEnabled(true);
    Log::info("Set user properties.");
    analytics.setUserProperty(AppAnalytics::signUpMethodProperty, "Google");
    // Set once collection is on and both user properties are sent, but before the login event is
    // logged.
    if (holder) holder->firebaseInitialized = true;
    Log::info("Logging a login event.");
    analytics.logEvent(AppAnalytics::loginEvent);
}

void FirebaseInitialize::SetEvent(std::string_view EventName)
{
    Services::appAnalytics().logEvent(EventName);
}

void FirebaseInitialize::SetEventWithParam(std::string_view ScreenName, std::string_view EventName, int value)
{
    Services::appAnalytics().logEvent(ScreenName, EventName, value);
}

}
