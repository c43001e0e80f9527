#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The splash: starts the second analytics service, then opens the home menu.
class Loading : public Component {
public:
    void LoadLevelASync();

protected:
    void onStart() override;

private:
    Routine waitThenLoad();
};

}
