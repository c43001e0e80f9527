#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Starts the first analytics service, and sends it the game's events. The first one survives scene loads.
class FirebaseInitialize : public Component {
public:
    static inline Ref<FirebaseInitialize> Instance;

    DependencyStatus dependencyStatus = DependencyStatus::unavailableOther;
    bool firebaseInitialized = false;

    void SetEvent(std::string_view EventName);
    void SetEventWithParam(std::string_view ScreenName, std::string_view EventName, int value);

protected:
    void onStart() override;

private:
    /// Sets the service up, and marks the holder when it is still there.
    static void InitializeFirebase(const Ref<FirebaseInitialize>& holder);
};

}
