#pragma once
#include "character/footsteps/footStep.h"
#include "core/audio/AudioElement.h"

namespace Torvane {

class noiseMeshSystem;

/// Turns a character's steps into sounds, prints, dust and noise that others can hear. While the animator runs, the
/// steps come from a `footStep` on each foot; without it, as in first person, the manager times them itself.
class footStepManager : public Component {
public:
    enum class footStepType { triggers, raycast };

    /// A way of stepping, such as "Walking" or "Air Landing".
    struct footStepState {
        std::string Name;
        bool stateEnabled = true;
        Vec2 feetVolumeRange{0.8f, 1.2f};  ///< Least and greatest volume, 0 to 1, drawn for each step.
        bool setNewStateAfterDelay = false;
        float newStateDelay = 0;  ///< Seconds after this state starts before `newStateName` takes over.
        std::string newStateName;

        // For timed steps only
        float stepInterval = 0.3f;  ///< Seconds, at the normal animation speed.
        bool playSoundOnce = false;  ///< One step as the state begins, even without movement.
        bool checkPlayerOnGround = true;  ///< A ray must find the surface.
        bool ignoreOnGround = false;  ///< Steps in the air too.
        bool playCustomSound = false;  ///< Instead of the surface's sound, print, dust and noise.
        Ref<AudioClip> customSound;
        AudioElement customSoundAudioElement;
        bool useCustomSoundList = false;
        List<Ref<AudioClip>> poolCustomSounds;
        List<AudioElement> poolCustomSoundsAudioElements;

        // Noise
        bool useNoise = false;
        bool useNoiseDetection = false;  ///< The AI can hear it.
        bool useNoiseMesh = true;  ///< It shows as a ring.
        float noiseRadius = 0;  ///< Metres within which the AI hears a step.
        float noiseExpandSpeed = 0;  ///< Scale a second at which the step's noise ring grows to `noiseRadius`.
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;

        // State
        bool isCurrentState = false;
        bool soundPlayed = false;
    };

    /// A kind of ground. Of several that match, the last is heard.
    struct footStepsLayer {
        std::string Name;
        List<Ref<AudioClip>> poolSounds;
        List<AudioElement> poolSoundsAudioElements;
        bool randomPool = false;  ///< Otherwise the sounds take turns.
        int poolIndex = 0;
        bool checkSurfaceSystem = true;  ///< Matches ground of this name.
        bool checkTerrain = false;  ///< Matches terrain where that layer is the strongest.
        /// Terrain texture layer, from 0, that this surface stands for when `checkTerrain`.
        int terrainTextureIndex = 0;
        std::string terrainTextureName;
        bool useFootPrints = false;
        Ref<SceneObject> rightFootPrint;
        Ref<SceneObject> leftFootPrint;
        bool useFootParticles = false;
        Ref<SceneObject> footParticles;
    };

    // Steps and their sounds
    // First, what every frame reads, of this topic and others: a crowd's men each read it anew every frame.
    bool stepsEnabled = true;
    bool footStepPaused = false;  ///< Stops only the timed steps.
    bool usingAnimator = true;
    bool wallRunningActive = false;
    bool wallRunningOnRightSide = false;
    bool currentFootStepStateAssigned = false;  ///< No state is current before the first one applied.
    bool useFootPrints = false;
    bool removeFootPrintsInTime = false;  ///< All together, so long after the first.
    bool usePoolingSystemEnabled = true;
    bool footPrintsNotEmpty = false;
    Ref<playerController> playerManager;
    Vec3 raycastDirection = Vec3::down;  ///< Of the timed steps' and the prints' rays: down, or to a wall run's side.

    bool soundsEnabled = false;
    footStepType typeOfFootStep = footStepType::triggers;
    LayerMask layer;  ///< What counts as ground.
    bool useFeetVolumeRangeClamps = false;
    Vec2 feetVolumeRangeClamps{0.8f, 1.2f};  ///< Also the volume when no state applies.
    std::string defaultSurfaceName = "Concrete";
    List<Shared<footStepsLayer>> footSteps;

    // Step states, without which there are no timed steps and no noise
    bool useFootStepStateList = false;
    List<Shared<footStepState>> footStepStateList;
    std::string currentFootStepStateName;
    std::string defaultGroundFootStepState = "Walking";

    // Prints and dust. Pooled ones must return to the pool by themselves: only the others are capped and timed.
    Ref<SceneObject> rightFootPrint;
    Ref<SceneObject> leftFootPrint;
    bool useFootPrintsFromStates = false;  ///< A surface's own prints come first.
    float maxFootPrintDistance = 0;  ///< From the foot to the ground.
    float distanceBetweenPrintsInFisrtPerson = 0;  ///< To either side of the character.
    bool useFootPrintMaxAmount = false;
    int footPrintMaxAmount = 0;  ///< Footprints lying at once, with `useFootPrintMaxAmount`; beyond it the oldest go.
    float timeToRemoveFootPrints = 0;
    bool vanishFootPrints = false;
    float vanishSpeed = 0;
    bool useFootParticles = false;
    Ref<SceneObject> footParticles;
    bool useFootParticlesFromStates = false;

    // Noise
    LayerMask noiseDetectionLayer;
    bool useNoiseMesh = true;
    bool showNoiseDetectionGizmo = false;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";

    // The character
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    Ref<footStep> leftFootStep;
    Ref<footStep> rightFootStep;
    Ref<Collider> leftFootCollider;
    Ref<Collider> rightFootCollider;
    Ref<AudioSource> cameraAudioSource;  ///< For timed steps.

    // State
    bool delayToNewStateActive = false;
    bool footStepsCanBePlayed = false;  ///< Set once the first second of play is over.
    float lastFootstepTime = 0;
    Shared<footStepState> currentFootStepState;
    Vec2 newVolumeRange;  ///< The feet's range from the last state applied.
    Vec2 currentVolumeRange;  ///< The range of the last timed step, and the volume drawn from it.
    float currentVolumeValue = 0;
    Ref<SceneObject> currentSurface;
    // The ground of the last lookup, and what was found on it when it changed
    Ref<SceneObject> currentObjectBelowPlayer;
    Ref<SceneObject> previousObjectBelowPlayer;
    Ref<Terrain> terrainDetected;
    std::string currentSurfaceName;
    int surfaceIndex = -1;  ///< The terrain layer under the last step; -1 off a terrain.
    // The last lookup: the surface entry that decided it, and the sound drawn from it; -1 when none.
    bool soundFound = false;
    int footStepIndex = -1;
    int poolSoundIndex = -1;
    // Prints lying about, the oldest first, and the time since the first of them
    List<Ref<SceneObject>> footPrints;
    float destroyFootPrintsTimer = 0;
    Ref<Transform> footPrintsParent;
    bool usingCenterSideToLeft = false;  ///< Which side the last print of a timed step was on.

    /// Makes a step's print, dust and noise, and returns its sound for the caller to play; nothing on unknown ground.
    std::optional<AudioElement> getSound(Vec3 position, Ref<SceneObject> ground, footStep::footType side);

    /// The terrain layer that is strongest at the position.
    static int GetMainTexture(const Terrain& terrain, Vec3 position);

    // Step states. Asking for the current one changes nothing.
    void setFootStepState(std::string_view stateName);
    void setDefaultGroundFootStepState() { setFootStepState(defaultGroundFootStepState); }
    void setNewFootStepStateAfterDelay(std::string stateName, float delay);
    void stopSetNewFootStepStateAfterDelay();
    bool isDelayToNewStateActive() const { return delayToNewStateActive; }

    /// True for steps from the feet's triggers, if `typeOfFootStep` allows; false for timed steps.
    void changeFootStespType(bool state);

    /// Switches the feet's colliders.
    void enableOrDisableFootSteps(bool state);
    void enableOrDisableFootStepsComponents(bool state);
    void enableOrDisableFootStepsWithDelay(bool state, float delay);

    void setWallRunningState(bool active, bool onRightSide);
    void setFootStepPausedState(bool state) { footStepPaused = state; }
    void setUseNoiseMeshState(bool state) { useNoiseMesh = state; }
    void setRightFootStep(Ref<SceneObject> foot) { rightFoot = foot; }
    void setLeftFootStep(Ref<SceneObject> foot) { leftFoot = foot; }

    /// Design time: takes one sound out of a surface's list.
    void removeSound(int footStepIndex, int poolSoundIndex);
    /// Design time: nothing to do while the game runs.
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    /// The ground that one side's last print was left on, and what prints on it ride with.
    struct PrintGround {
        Ref<SceneObject> surface;
        Ref<Transform> parent;
    };

    void buildSoundRecords();
    void applyFootStepState(std::string_view stateName);
    void enterState(const Shared<footStepState>& state);
    void setFeetVolumeRange(Vec2 range);
    Routine changeStateAfterDelay(std::string stateName, float delay);

    bool isTimedStepDue(const footStepState& state) const;
    void updateTimedStep(footStepState& state);
    void chooseTimedSound(const footStepState& state);
    void playTimedSound(const footStepState& state);
    void identifyGround(Ref<SceneObject> ground);
    Shared<footStepsLayer> advanceMatchingSurfaces(Vec3 position);
    void setNoiseOnStep(Vec3 position);

    Ref<SceneObject> spawn(Ref<SceneObject> original, Vec3 position, Quat rotation) const;
    void placeFootPrint(footStep::footType side, const footStepsLayer& surface);
    Ref<Transform> parentForPrint(bool isLeft, Ref<SceneObject> ground);
    void createFootPrint(Ref<SceneObject> original, bool isLeft, const RaycastHit& hit);
    void recordFootPrint(Ref<SceneObject> print);
    void removeExpiredFootPrints();
    void createParticles(footStep::footType side, const footStepsLayer& surface);

    RoutineHandle newStateRoutine;
    std::optional<AudioElement> currentSoundEffect;
    Ref<noiseMeshSystem> noiseMeshManager;
    PrintGround leftPrintGround;
    PrintGround rightPrintGround;
};

}
