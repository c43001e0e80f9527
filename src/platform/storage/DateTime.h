#pragma once
#include "platform/standard.h"

namespace Torvane {

/// A date and a time of day. The default is the earliest there is: midnight on 1 January of the year 1.
struct DateTime {
    enum class Zone { unspecified, utc, local };

    int64_t ticks = 0;  ///< Tenths of a microsecond since the earliest date.
    Zone zone = Zone::unspecified;

    /// In a headless world these start from the real date and then follow the simulated clock.
    static DateTime now();
    static DateTime utcNow();

    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The local time of a moment given in seconds since 1970.
    static DateTime fromUnixTime(double seconds);

    /// As MS-NRBF stores it. Bits that are no date give nothing.
    static std::optional<DateTime> fromBinary(uint64_t bits);
    uint64_t toBinary() const;

    int year() const;
    int month() const;  ///< From 1.
    int day() const;  ///< From 1.
    int hour() const;
    int minute() const;
    int second() const;

    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const;

    /// Fills in yyyy, yy, MM, dd, HH, mm and ss, and keeps everything else: "dd/MM/yy".
    std::string format(std::string_view pattern) const;

    // Comparisons go by the clock's reading, whatever the zones.
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

/// "2031-04-09 17:05:00".
std::string toText(DateTime value);

}
