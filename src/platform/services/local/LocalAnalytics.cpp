/*
 * Turns analytics calls into journal lines, so that what the game reports can be read back as
 * text. Calls of the app analytics begin with "analytics." and those of the progress analytics
 * with "progress.". Only the dependency check owes its caller an answer, which goes through the
 * desk.
 */
#include "platform/services/local/LocalAnalytics.h"

#include "platform/reflection/ClassInfo.h"

namespace Torvane {

void LocalAppAnalytics::checkDependencies(std::function<void(DependencyStatus)> onChecked)
{
    desk_.record("analytics.checkDependencies");
    // The delay is fixed when the check is asked for, but the status is read on delivery, so it
    // can still be changed while the check is waiting.
    desk_.answerLater([this, onChecked = std::move(onChecked)] { onChecked(dependencyStatus); }, checkSeconds);
}

void LocalAppAnalytics::setCollectionEnabled(bool enabled)
{
    desk_.record(fmt::format("analytics.collection {}", enabled));
}

void LocalAppAnalytics::setUserProperty(std::string_view name, std::string_view value)
{
    desk_.record(fmt::format("analytics.property {}={}", name, value));
}

void LocalAppAnalytics::logEvent(std::string_view name)
{
    desk_.record(fmt::format("analytics.event {}", name));
}

void LocalAppAnalytics::logEvent(std::string_view name, std::string_view parameter, int value)
{
    // An event "level" with parameter "stage" and value 3 is noted as "analytics.event level
    // stage=3".
    desk_.record(fmt::format("analytics.event {} {}={}", name, parameter, value));
}

void LocalProgressAnalytics::initialize()
{
    desk_.record("progress.initialize");
}

void LocalProgressAnalytics::customEvent(std::string_view name)
{
    desk_.record(fmt::format("progress.event {}", name));
}

void LocalProgressAnalytics::progressionEvent(Progression kind, std::string_view environment, std::string_view stage)
{
    desk_.record(fmt::format("progress.{} {} {}", enumName(kind), environment, stage));
}

}
