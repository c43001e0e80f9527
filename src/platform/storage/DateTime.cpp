/*
 * Converts between a count of ticks and calendar dates, clock times, Unix seconds, text and a
 * 64-bit stored form. The tick count is the reading of a clock in the value's zone, and the zone
 * is only a label beside it. Calendar work goes through std::chrono, whose days start in 1970, so
 * daysBefore1970 is added or taken off on the way. The present moment comes from currentUnixTime,
 * for local and UTC time alike.
 */
#include "platform/storage/DateTime.h"

#include "platform/base/Strings.h"
#include "platform/math/toText.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

#include <chrono>
#include <ctime>

namespace Torvane {

namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t secondsPerDay = 24 * 60 * 60;
constexpr int64_t ticksPerDay = ticksPerSecond * secondsPerDay;
// From 1 January of year 1: 1969 years of 365 days and 477 leap days make 719,162.
constexpr int64_t daysBefore1970 = 719'162;
constexpr int64_t daysBefore10000 = 3'652'059;
constexpr int zoneShift = 62;  ///< The zone takes the top two bits of the stored form.

double systemUnixTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct SimulatedCalendar : System {
    // Worked out once, when the system is made. Taking off the time already run makes worldBegan +
    // realNow() equal the real date at that moment; from then on only the world's clock moves it.
    const double worldBegan = systemUnixTime() - Time::realNow();
};

double currentUnixTime()
{
    // The test for a world comes first, so that World::current() is not reached without one.
    if (!World::exists() || !World::current().options().headless) return systemUnixTime();
    return World::current().system<SimulatedCalendar>().worldBegan + Time::realNow();
}

DateTime unixEpoch(DateTime::Zone zone)
{
    return {daysBefore1970 * ticksPerDay, zone};
}

std::chrono::year_month_day calendarDateOf(int64_t ticks)
{
    // The division drops the time of day: any tick of day 719,162 gives 0, which is 1 January
    // 1970.
    return std::chrono::sys_days(std::chrono::days(ticks / ticksPerDay - daysBefore1970));
}

int secondOfDay(int64_t ticks)
{
    // For 17:05:00 this is 61,500, from which hour() gets 17, minute() 1025 % 60 = 5 and second()
    // 0.
    return static_cast<int>(ticks / ticksPerSecond % secondsPerDay);
}

}

DateTime DateTime::now()
{
    return fromUnixTime(currentUnixTime());
}

DateTime DateTime::utcNow()
{
    return unixEpoch(Zone::utc).plusSeconds(currentUnixTime());
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second)
{
    // The month must be from 1 to 12, but a day past the end of its month runs on into the next:
    // 30 February 2023 becomes 2 March. Hours, minutes and seconds run over in the same way below.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const int64_t daysSince1970 = date.time_since_epoch().count();
    const DateTime midnight{(daysBefore1970 + daysSince1970) * ticksPerDay};
    return midnight.plusSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::fromUnixTime(double seconds)
{
    const auto wholeSeconds = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // tm_gmtoff is the zone's lead over UTC in seconds at that very moment, summer time included.
    // One hour ahead, 0 gives 01:00 on 1 January 1970. The whole seconds serve only to find this
    // offset; the fraction survives in the sum.
    return unixEpoch(Zone::local).plusSeconds(seconds + static_cast<double>(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::fromBinary(uint64_t bits)
{
    const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << zoneShift) - 1));
    // The first tick of the year 10000 is already refused.
    if (ticks >= daysBefore10000 * ticksPerDay) return std::nullopt;

    // A fourth zone marks a local time in the hour that repeats when the clocks go back.
    return DateTime{ticks, std::min(static_cast<Zone>(bits >> zoneShift), Zone::local)};
}

uint64_t DateTime::toBinary() const
{
    // Ticks must lie from 0 to below 2^62, or they would spill into the zone's bits. A value read
    // with the fourth zone is written back as plain local time, so its bits differ from those that
    // were read.
    return static_cast<uint64_t>(ticks) | static_cast<uint64_t>(zone) << zoneShift;
}

int DateTime::year() const
{
    return static_cast<int>(calendarDateOf(ticks).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDateOf(ticks).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDateOf(ticks).day()));
}

int DateTime::hour() const
{
    return secondOfDay(ticks) / 3600;
}

int DateTime::minute() const
{
    return secondOfDay(ticks) / 60 % 60;
}

int DateTime::second() const
{
    return secondOfDay(ticks) % 60;
}

DateTime DateTime::plusSeconds(double seconds) const
{
    // Rounds to the nearest tick; negative seconds go back in time.
    return {ticks + std::llround(seconds * ticksPerSecond), zone};
}

double DateTime::secondsSince(DateTime earlier) const
{
    // Subtracted as integers first, since a double cannot hold every present-day tick count
    // exactly. Zones are not reconciled: the result is the difference between two clock readings.
    return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}

std::string DateTime::format(std::string_view pattern) const
{
    // "yyyy" must come before "yy", which would otherwise match inside it. The values put in are
    // digits, so no later code can match them.
    const std::pair<std::string_view, int> parts[] = {
        {"yyyy", year()}, {"yy", year() % 100}, {"MM", month()},  {"dd", day()},
        {"HH", hour()},   {"mm", minute()},     {"ss", second()},
    };

    std::string text(pattern);
    for (const auto& [code, value] : parts) {
        // The code's length is the width: 4 becomes "04" for "MM".
        text = Strings::replace(text, code, toPaddedText(value, static_cast<int>(code.size())));
    }
    return text;
}

std::string toText(DateTime value)
{
    return value.format("yyyy-MM-dd HH:mm:ss");
}

}
