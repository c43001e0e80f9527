#pragma once
#include "platform/standard.h"

namespace Torvane {

enum class DependencyStatus { available, unavailableDisabled, unavailableMissing, unavailableOther };

/// The first analytics service: named events and user properties.
class AppAnalytics {
public:
    // The service's predefined names
    static constexpr std::string_view allowAdPersonalizationProperty = "allow_personalized_ads";
    static constexpr std::string_view signUpMethodProperty = "sign_up_method";
    static constexpr std::string_view loginEvent = "login";

    virtual ~AppAnalytics() = default;

    /// `onChecked` comes even when the component that asked has since been destroyed, so it must hold that by `Ref`.
    virtual void checkDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void logEvent(std::string_view name) = 0;
    virtual void logEvent(std::string_view name, std::string_view parameter, int value) = 0;
};

enum class Progression { started, completed, failed };

/// The second analytics service: how far players get.
class ProgressAnalytics {
public:
    virtual ~ProgressAnalytics() = default;

    virtual void initialize() = 0;
    virtual void customEvent(std::string_view name) = 0;
    virtual void progressionEvent(Progression kind, std::string_view environment, std::string_view stage) = 0;
};

}
