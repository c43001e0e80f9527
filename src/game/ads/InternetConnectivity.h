/*
 * Declares a checker that answers through a callback, since the ping is awaited in a routine.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Measures a ping and says whether the connection is good enough.
class InternetConnectivity : public Component {
public:
    using ConnectionCallback = std::function<void(bool connected, Shared<Ping> ping)>;

    static inline Ref<InternetConnectivity> _instance;

    // Reaching this limit counts as not connected.
    float timeOut = 1;
    // An answer must take fewer milliseconds than this.
    int ping = 130;
    float tempTime = 0;
    // While set, it turns away further calls to CheckInternetConnection.
    bool busy = false;

    void CheckInternetConnection(ConnectionCallback action);
    void CheckPing(std::string ip, ConnectionCallback action);

protected:
    void onCreate() override;

private:
    Routine pingRoutine(std::string address, ConnectionCallback action);
};

}
