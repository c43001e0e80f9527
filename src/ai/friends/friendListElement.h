#pragma once
#include "ai/friends/friendListManager.h"

namespace Torvane {

/// On each element of the friend menu: its widgets, set on the template in the scene.
class friendListElement : public Component {
public:
    friendListManager::friendInfo friendListElementInfo;
};

}
