#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class checkpointSystem;

/// A trigger volume along a level: entering it saves the game into the checkpoint slot.
class checkpointElement : public Component {
public:
    int checkpointID = 0;  ///< Saved with the game; the first checkpoint is 1.
    bool overwriteThisCheckpoint = false;  ///< Save even where the loaded game started.
    List<Tag> tagToSave;  ///< What may set it off.
    bool saveInEveryTriggerEnter = false;
    bool useCustomSaveTransform = false;
    Ref<Transform> customSaveTransform;  ///< Where the player comes back, instead of the checkpoint itself.
    bool useCustomCameraTransform = false;
    Ref<Transform> customCameraTransform;
    Ref<Transform> customCameraPivotTransform;
    bool checkpointAlreadyFound = false;
    bool useEventOnCheckpointActivated = false;
    Event<> eventOnCheckpointActivated;
    Ref<checkpointSystem> checkpointManager;  ///< The scene's when empty.
    Ref<Collider> mainCollider;

    void setCheckPointManager(Ref<checkpointSystem> manager) { checkpointManager = manager; }

protected:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    Routine enableTriggerAfterStart();
};

}
