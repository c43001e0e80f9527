#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The scene's places where friendly characters can take cover.
class AIHidePositionsManager : public Component {
public:
    List<Ref<Transform>> hidePositionList;
};

}
