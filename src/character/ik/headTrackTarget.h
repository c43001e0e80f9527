#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class headTrack;

/// Something that characters turn their heads to while they are inside its trigger.
class headTrackTarget : public Component {
public:
    enum class targetVisibilityTypes {
        None,  ///< Near enough will do, even through a wall.
        Raycast,  ///< It must also be in plain sight.
    };

    // Settings
    bool targetEnabled = true;
    Ref<Transform> targetToLook;  ///< Otherwise this object.
    Vec3 positionOffset;  ///< Along the world's axes from `targetToLook`; otherwise in this object's space.
    float minDistanceToLook = 4;  ///< It is looked at from this far, or nearer.
    targetVisibilityTypes visibilityTypes = targetVisibilityTypes::None;
    List<Tag> tagsToLocate;
    bool useCustomLayer = false;  ///< `customLayer` blocks the view, not the character's own obstacles.
    LayerMask customLayer;
    bool storeHeadTrackFound = false;

    // State
    List<Ref<headTrack>> headTrackFoundList;

    // The last look from a head
    Vec3 positionToLook;
    LayerMask currentLayerMask;  ///< What could block it.
    RaycastHit hit;  ///< What did, if anything.

    bool lookTargetVisible(Vec3 headPosition, LayerMask layer);
    Vec3 getLookPositon();
    void checkTriggerInfo(Ref<SceneObject> character, bool isEnter);
    Ref<Collider> getMainCollider();

    void setEnableState(bool state) { targetEnabled = state; }
    void disableState() { targetEnabled = false; }
    void enableHeadTrack();
    void removeAllHeadTracksFoundAndDisableHeadTrack();

    /// Characters of that tag who are already inside notice it too.
    void addTagToLocate(std::string newTag);
    void removeTagToLocate(std::string oldTag);

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void setColliderEnabled(bool state);

    Ref<Collider> mainCollider;
    bool targetLoLookChecked = false;
    bool targetToLookLocated = false;
};

}
