#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Hides a part of a character, and all that hangs from it, by shrinking it to nothing.
class hideBodyPartOnCharacterSystem : public Component {
public:
    // Settings
    bool hideBodyPartEnabled = true;
    bool useTimeBullet = true;
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    Ref<Transform> characterTransform;  ///< Whose mount points are looked up.

    // State
    Ref<Transform> currentBodyPartToHide;

    // With a moment of slow motion. Without an argument, the part is the current one.
    void hideBodyPart();
    void hideBodyPart(Ref<Transform> bodyPart);
    void hideBodyPartFromMountPoint(std::string_view mountPointName);

    // Without
    void hideBodyPartWithoutBulletTimeCheck();
    void hideBodyPartWithoutBulletTimeCheck(Ref<Transform> bodyPart);
    void hideBodyPartFromMountPointWithoutBulletTimeCheck(std::string_view mountPointName);

    void setUseTimeBulletValue(bool state) { useTimeBullet = state; }
    void setHideBodyPartEnabledState(bool state) { hideBodyPartEnabled = state; }

    // Design time
    void setUseTimeBulletValueFromEditor(bool state) { setUseTimeBulletValue(state); }
    void setHideBodyPartEnabledStateFromEditor(bool state) { setHideBodyPartEnabledState(state); }
};

}
