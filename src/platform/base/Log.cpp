#include "platform/base/Log.h"

#include "platform/base/PerWorld.h"
#include "platform/base/Strings.h"

#include <set>

namespace Torvane::Log {
namespace {

struct Journal {
    Event<std::string, LogLevel> messageReceived;
    std::set<std::string, std::less<>> faultsWritten;
    int faultCount = 0;
    bool notifying = false;
    int eachLineOnce = 0;  ///< How many `EachLineOnce` live.
    std::set<std::string, std::less<>> linesWrittenOnce;
};

PerWorld<Journal> journal;

/// Bytes of the longest line written. A message may quote what came from outside, a setting or a file's text, and
/// a huge one must not fill the disk with its copies: the rest of the line is left out, and its size said.
constexpr size_t longestLine = 1000;
std::optional<LogLevel> terminalLevel = LogLevel::info;

void notifyListeners(std::string_view text, LogLevel level)
{
    // A listener that logs must not hear itself.
    if (std::exchange(journal->notifying, true)) return;
    try {
        journal->messageReceived(std::string(text), level);
    } catch (const std::exception& cause) {
        fault("a log listener: {}", cause.what());
    }
    journal->notifying = false;
}

}

bool shows(LogLevel level)
{
    return (terminalLevel && level >= *terminalLevel) || journal->messageReceived.hasListeners();
}

void write(LogLevel level, std::string_view whole)
{
    std::string cut;
    if (whole.size() > longestLine) cut = Strings::excerpt(whole, longestLine);
    const std::string_view text = cut.empty() ? whole : std::string_view(cut);
    if (journal->eachLineOnce > 0 && level != LogLevel::fault && !journal->linesWrittenOnce.emplace(text).second)
        return;
    if (terminalLevel && level >= *terminalLevel) {
        const std::string_view prefix = level == LogLevel::fault   ? "fault: "
                                        : level == LogLevel::error ? "error: "
                                                                   : "";
        fmt::print(stderr, "{}{}\n", prefix, text);
    }
    if (journal->messageReceived.hasListeners()) notifyListeners(text, level);
}

void info(std::string_view text)
{
    write(LogLevel::info, text);
}

void warning(std::string_view text)
{
    write(LogLevel::warning, text);
}

void error(std::string_view text)
{
    write(LogLevel::error, text);
}

void fault(std::string_view text)
{
    ++journal->faultCount;
    if (journal->faultsWritten.emplace(text).second) write(LogLevel::fault, text);
}

EachLineOnce::EachLineOnce()
{
    ++journal->eachLineOnce;
}

EachLineOnce::~EachLineOnce()
{
    if (--journal->eachLineOnce == 0) journal->linesWrittenOnce.clear();
}

int faultCount()
{
    return journal->faultCount;
}

int distinctFaultCount()
{
    return static_cast<int>(journal->faultsWritten.size());
}

Event<std::string, LogLevel>& messageReceived()
{
    return journal->messageReceived;
}

void setTerminalLevel(std::optional<LogLevel> lowest)
{
    terminalLevel = lowest;
}

}
