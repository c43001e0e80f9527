/*
 * Answers questions about the machine from fields that the constructor fills once, and notes the
 * device's actions in the journal. In a headless world the constructor leaves the defaults of the
 * header in place. Pings are not sent: the caller gets a Ping at once, and an answer from the desk
 * completes it later.
 */
#include "platform/services/local/LocalDevice.h"

#include "platform/base/Log.h"
#include "platform/rendering/Display.h"
#include "platform/scene/World.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace Torvane {

namespace {

// Matched against the whole code, case included, so a code that is not listed, such as "sk", gives
// "Unknown". "C" and "POSIX" are locale names rather than language codes.
constexpr std::pair<std::string_view, std::string_view> languagesByCode[] = {
    {"ar", "Arabic"},     {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},    {"C", "English"},
    {"POSIX", "English"},
};

/// Such as "fr_CA.UTF-8".
std::string_view userLocale()
{
    // In the order of precedence that POSIX gives them; a variable that is set but empty counts as
    // unset. The result is a view of the environment's own text, so it must be used before the
    // environment changes.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return locale;
    }
    return "C";
}

std::string_view userLanguage()
{
    const std::string_view locale = userLocale();
    // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" becomes "pt". Without any of these
    // marks the whole name stays, as for "C".
    const std::string_view userCode = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [code, language] : languagesByCode) {
        if (code == userCode) return language;
    }
    return "Unknown";
}

}

LocalDevice::LocalDevice(ServiceDesk& desk) : desk_(desk)
{
    if (World::current().options().headless) return;

    // The product is taken before the shift, which divides by 1,048,576: 2,097,152 pages of 4,096
    // bytes give 8192.
    installedMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    asksTheDriver_ = true;
    languageName = userLanguage();
    // If uname fails, the default description stays.
    if (utsname system{}; uname(&system) == 0) systemDescription = fmt::format("{} {}", system.sysname, system.release);
}

std::string LocalDevice::graphicsDevice() const
{
    // Asked when wanted: the window's driver is chosen after the services are made.
    return asksTheDriver_ ? Display::rendererName() : graphicsDeviceName;
}

void LocalDevice::vibrate()
{
    desk_.record("device.vibrate");
}

void LocalDevice::openLink(std::string_view address)
{
    desk_.record(fmt::format("device.openLink {}", address));
    Log::info("Link: {}", address);
}

Shared<Ping> LocalDevice::ping(std::string_view address)
{
    desk_.record(fmt::format("device.ping {}", address));

    const Shared<Ping> ping = share(Ping{.address = std::string(address)});
    // Holds the Ping itself and a copy of the time, so changing pingMilliseconds later does not
    // alter a ping under way.
    const auto finish = [ping, milliseconds = pingMilliseconds] {
        ping->isDone = true;
        ping->milliseconds = milliseconds;
    };
    // The desk counts in seconds: 20 becomes 0.02. With a negative time nothing is queued and
    // isDone is not set here.
    if (pingMilliseconds >= 0) desk_.answerLater(finish, pingMilliseconds / 1000.0f);
    return ping;
}

}
