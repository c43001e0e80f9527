#pragma once
#include "platform/scene/Component.h"

namespace Torvane {

/// The base of components that shape the navigation mesh. Switching one on or off brings the mesh up to date.
class NavSource : public Component {
public:
    void afterFieldWritten() override;

protected:
    void onEnable() override;
    void onDisable() override;
};

}
