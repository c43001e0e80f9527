#pragma once
#include "character/builders/buildPlayer.h"

namespace Torvane {

/// Stored values for a `buildPlayer`'s settings. It holds neither their events nor their vectors.
class characterSettingsTemplate : public Asset {
public:
    int characterTemplateID = 0;
    List<Shared<buildPlayer::settingsInfoCategory>> settingsInfoCategoryList;
};

}
