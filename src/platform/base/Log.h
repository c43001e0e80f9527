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

/// Lines below this level are not printed to the terminal; they still fire `messageReceived`.
void setTerminalLevel(std::optional<LogLevel> lowest);

template <class First, class... Rest>
void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    error(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void fault(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    fault(fmt::format(format, first, rest...));
}

}

}
