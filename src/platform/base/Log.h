#pragma once
#include "platform/scene/Event.h"

namespace Torvane {

enum class LogLevel { info, warning, error, fault };

/// The game's log. With further arguments the text is a format: `Log::info("Main Manager {} added", name)`.
namespace Log {

void write(LogLevel level, std::string_view text);

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

/// Counts a fault, which fails a test or a headless run. The same text is written only once.
void fault(std::string_view text);

int faultCount();
/// Faults of different texts: a mistake met again, as in a template used twice, counts once.
int distinctFaultCount();

/// Fires for every line written.
Event<std::string, LogLevel>& messageReceived();

/// While one lives, a line that repeats one written since the first of them began is dropped: the design-time notes
/// of a scene's bake, which each copy of a template writes alike, reach the log once. Faults are counted as ever.
class EachLineOnce {
public:
    EachLineOnce();
    ~EachLineOnce();
    EachLineOnce(const EachLineOnce&) = delete;
    EachLineOnce& operator=(const EachLineOnce&) = delete;
};

/// Lines below this level are not printed to the terminal; they still fire `messageReceived`.
void setTerminalLevel(std::optional<LogLevel> lowest);

/// Whether a line of this level reaches the terminal or a listener. One that does not is dropped before it is
/// formatted, so a line written every step costs nothing while nobody reads it. Faults are always counted.
bool shows(LogLevel level);

template <class First, class... Rest>
void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    if (shows(LogLevel::info)) info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    if (shows(LogLevel::warning)) warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    if (shows(LogLevel::error)) error(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void fault(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    fault(fmt::format(format, first, rest...));
}

}

}
