#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

/// An area with a gravity of its own for the characters and loose objects inside it: regular, zero, or the up axis of
/// `gravityDirectionTransform`. The area is a polygon of room points in the horizontal plane, between a lowest and a
/// highest point. Things join through `checkObjectToAdd` and leave through `checkObjectToRemove`, usually from a
/// trigger's enter and exit events; one that leaves the trigger while still within the polygon and the heights stays.
class zeroGravityRoomSystem : public Component {
public:
    /// A debug record: whether an object stands within the polygon this frame.
    struct objectInfo {
        Ref<Transform> objectTransform;
        bool isInside = false;
    };

    // ---- The room's gravity ----

    bool roomHasRegularGravity = false;  ///< With `roomHasZeroGravity`: both off is a custom direction.
    bool roomHasZeroGravity = false;
    Ref<Transform> gravityDirectionTransform;  ///< Its up axis is the custom direction.
    std::string explanation =
        "The Gravity Direction will use the Up direction of the above Gravity Direction Transform object.";
    bool useNewGravityOutside = false;  ///< Leaving gives this, instead of regular gravity:
    bool outsideHasZeroGravity = false;  ///< zero gravity, or else...
    Ref<Transform> outsideGravityDirectionTransform;  ///< ...the up axis of this.
    bool objectsAffectedByGravity = true;
    bool charactersAffectedByGravity = true;

    // ---- Gravity force ----

    /// Objects inside get −`newGravityForceForObjects`: room values pull along the gravity when negative, as a
    /// character controller's do.
    bool changeGravityForceForObjects = false;
    float newGravityForceForObjects = 0;
    bool changeGravityForceForCharacters = false;  ///< Leaving gives back the controller's own starting force.
    float newGravityForceForCharacters = 0;  ///< m/s²; the controller's default is −9.8.

    // ---- Pushes ----

    bool addForceToObjectsOnZeroGravityState = false;  ///< Push every object when the room turns weightless.
    float forceAmountToObjectOnZeroGravity = 0;
    Ref<Transform> forceDirectionToObjectsOnZeroGravity;  ///< Along its up axis.
    ForceMode forceModeToObjectsOnZeroGravity = ForceMode::force;
    bool addInitialForceToObjectsOnZeroGravityState = false;  ///< An explosion at start, in a weightless room.
    float initialForceToObjectsOnZeroGravity =
        0;  ///< Strength of the explosion push that scatters loose bodies as the gravity goes.
    float initialForceRadiusToObjectsOnZeroGravity =
        0;  ///< Metres that push reaches from `initialForcePositionToObjectsOnZeroGravity`.
    Ref<Transform> initialForcePositionToObjectsOnZeroGravity;

    // ---- Who is inside ----

    List<Tag> nonAffectedObjectsTagList;  ///< Never added as objects, nor is anything inside a parent so tagged.
    List<Tag> charactersTagList;  ///< Handled as characters.
    Tag playerTag;  ///< Told which room it is in.
    List<Ref<Transform>> roomPointsList;  ///< The polygon's corners, in order.
    List<Ref<SceneObject>> objectsInsideList;
    List<Ref<SceneObject>> charactersInsideList;
    List<Ref<SceneObject>> charactersInsideListAtStart;  ///< Added once, when 0.05 s of game time have passed.
    bool addObjectsInsideParent = false;  ///< At start, every loose body with a collider under the parent joins.
    Ref<Transform> objectsInsideParent;
    Ref<Transform> highestPointPoisition;
    Ref<Transform> lowestPointPosition;

    // ---- Sounds ----

    bool useSounds = false;  ///< Every sound of the room needs it.
    Ref<AudioSource> mainAudioSource;  ///< Serves all five.
    Ref<AudioClip> regularGravitySound;
    AudioElement regularGravityAudioElement;
    Ref<AudioClip> zeroGravitySound;
    AudioElement zeroGravityAudioElement;
    Ref<AudioClip> customGravitySound;
    AudioElement customGravityAudioElement;
    bool useSoundsOnCharacters = false;
    Ref<AudioClip> soundOnEntering;
    AudioElement onEnteringAudioElement;
    Ref<AudioClip> soundOnExiting;
    AudioElement onExitingAudioElement;

    // ---- Debugging and the room's drawing ----

    bool debugModeActive = false;
    bool debugModeListActive = false;
    bool showGizmo = true;
    float centerGizmoScale = 0;
    Color roomCenterColor;
    Color gizmoLabelColor;
    Color linesColor;
    bool useHandleForWaypoints = false;
    float offsetOnNewRoomPoint = 2;  ///< Metres between a new room point and the last.
    Ref<Transform> roomCenter;
    Ref<Transform> roomPointsParent;

    // ---- State ----

    List<Vec2> roomPoints2DList;  ///< The room points' x and z at start.
    Vec3 currentGravityDirection;
    List<Shared<objectInfo>> objectInfoList;
    bool charactersInsideAtStartAdded = false;

    // ---- Who is inside ----

    void checkObjectToAdd(Ref<SceneObject> objectToAdd);
    /// Nothing while it is still within the polygon and the heights.
    void checkObjectToRemove(Ref<SceneObject> objectToRemove);
    void addObjectToRoom(Ref<SceneObject> objectToAdd) { checkObjectToAdd(objectToAdd); }
    /// Every loose body with a collider under the transform.
    void addObjectsToRoom(Ref<Transform> parentToCheck);
    /// Gives one object the room's gravity.
    void setObjectInsideState(Ref<SceneObject> objectToCheck);
    void removeObjectFromRoom(Ref<SceneObject> objectToRemove);
    bool objectInsideRoom(Ref<SceneObject> objectToCheck) const { return objectsInsideList.contains(objectToCheck); }

    // ---- The room's state ----

    void setRegularGravityStateOnRoom();
    void setZeroGravityStateOnRoom();
    void setCustomGravityStateOnRoom();
    void setCustomGravityStateOnRoom(Ref<Transform> newGravityDirection);
    void setOriginalGravityDirectionStateOnRoom();
    void setNewGravityForceValueForObjectsInsideRoom(float newValue);
    void setOriginalGravityForceValueForObjectsInsideRoom();
    void setGravityForceValueForObjectsInsideRoom(bool setOriginal, float newValue);
    void updateObjectsAndCharactersGravityInsideRoom();
    void setCharactersGravityStateOnRoom(bool regularGravity, bool zeroGravity);
    void addForceToObjectsOnZeroGravity();
    void addExplosionForceToObjectsOnZeroGravity();

    // ---- Geometry ----

    /// The even-odd test of (x, z) against the room polygon.
    bool ContainsPoint(Vec2 point) const;
    /// Its height lies strictly between the lowest and the highest point.
    bool checkInsideFarthestPosition(Vec3 point) const;
    /// Whether a parent, not the object itself, has a tag of the list.
    static bool FindParentWithTag(Ref<SceneObject> childObject, const List<Tag>& tagList);
    void playSound(AudioElement& sound);

    // ---- Room points, edited without an editor window ----

    void addRoomPoint();
    void addRoomPoint(int index);
    void removeRoomPoint(int index);
    void removeAllRoomPoints();
    void renameRoomPoints();
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void addChildsFromParent(Ref<Transform> parent, List<Ref<SceneObject>>& addTo) const;
    void applyCharacterGravity(SceneObject& character, bool regularGravity, bool zeroGravity, Vec3 direction);
    void applyOutsideGravity(SceneObject& character);
    bool isInsideVolume(Vec3 horizontalPoint, Vec3 heightPoint) const;
    void warnOfEmptyEntry() const;
    void removeDebugRecord(Ref<SceneObject> removed);
};

}
