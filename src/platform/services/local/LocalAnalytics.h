#pragma once
#include "platform/services/Analytics.h"
#include "platform/services/local/ServiceDesk.h"

namespace Torvane {

class LocalAppAnalytics : public AppAnalytics {
public:
    DependencyStatus dependencyStatus = DependencyStatus::available;  ///< What the check answers.
    float checkSeconds = 0;  ///< Real seconds that the check takes to answer.

    explicit LocalAppAnalytics(ServiceDesk& desk) : desk_(desk) {}

    void checkDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void setCollectionEnabled(bool enabled) override;
    void setUserProperty(std::string_view name, std::string_view value) override;
    void logEvent(std::string_view name) override;
    void logEvent(std::string_view name, std::string_view parameter, int value) override;

private:
    // Borrowed, not owned: the desk must outlive this object, and LocalServices ensures it by
    // declaring the desk before the services.
    ServiceDesk& desk_;
};

class LocalProgressAnalytics : public ProgressAnalytics {
public:
    explicit LocalProgressAnalytics(ServiceDesk& desk) : desk_(desk) {}

    void initialize() override;
    void customEvent(std::string_view name) override;
    void progressionEvent(Progression kind, std::string_view environment, std::string_view stage) override;

private:
    ServiceDesk& desk_;
};

}
