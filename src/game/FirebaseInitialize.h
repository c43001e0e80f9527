#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Starts the first analytics service, and sends it the game's events.
class FirebaseInitialize : public Component {
public:
    static inline Ref<FirebaseInitialize> Instance;

    void SetEvent(std::string_view EventName) { Services::appAnalytics().logEvent(EventName); }
};

}
