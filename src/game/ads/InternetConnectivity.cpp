/*
 * Runs a ping in a routine and hands the verdict to the caller's callback. CheckInternetConnection
 * pings the fixed address and CheckPing one that the caller gives.
 */
#include "game/ads/InternetConnectivity.h"

namespace Torvane {

namespace {

/// The game's own local service answers the connection check; nothing is sent to an outside host.
constexpr std::string_view pingAddress = "127.0.0.1";

}

void InternetConnectivity::onCreate()
{
    // Without the remote setting, the threshold keeps the component's own value.
    if (Services::remoteSettings().has("pingThreshold"))
        ping = Services::remoteSettings().getInt("pingThreshold", ping);
    if (!_instance) _instance = this;
}

void InternetConnectivity::CheckInternetConnection(ConnectionCallback action)
{
    // A request made during a running check is dropped, and its callback is never called.
    if (busy) return;
    busy = true;
    startRoutine(pingRoutine(std::string(pingAddress), std::move(action)));
}

void InternetConnectivity::CheckPing(std::string ip, ConnectionCallback action)
{
    startRoutine(pingRoutine(std::move(ip), std::move(action)));
}

Routine InternetConnectivity::pingRoutine(std::string address, ConnectionCallback action)
{
    const Shared<Ping> sent = Services::device().ping(address);
    while (!sent->isDone && tempTime < timeOut) {
        tempTime += Time::delta();
        co_await Wait::seconds(0.05f);
    }
    // Cleared before the callback runs, so the callback can start the next check itself.
    busy = false;
    Log::info("Ping is : " + std::to_string(sent->milliseconds));
    const float counted = tempTime;
    tempTime = 0;
    // With the defaults, an answer of 129 passes and one of 130 fails.
    const bool connected = counted < timeOut ? sent->milliseconds < ping : false;
    if (action) action(connected, sent);
}

}
