/*
 * Runs a character's steps by two routes that meet in `getSound`: the foot triggers call it
 * directly, and `onUpdate` reaches it for timed steps when the animator is not in use. `getSound`
 * identifies the ground, picks the matching surface and its sound, and leaves print, dust and
 * noise on the way, so that its caller has only the sound to play. The current step state adds the
 * feet's volume, the pace of timed steps and the noise, and may hand over to another state after a
 * delay.
 */
#include "character/footsteps/footStepManager.h"

#include "character/controller/playerController.h"
#include "character/footsteps/footStepSurfaceSystem.h"
#include "character/footsteps/noiseMeshSystem.h"
#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float silenceAtStart = 1;  ///< Seconds, while the characters drop onto the ground.
constexpr float groundRayHeight = 0.1f;
constexpr float groundRayLength = 0.5f;

void buildRecords(const List<Ref<AudioClip>>& clips, List<AudioElement>& records)
{
    // An empty clip list leaves the records alone, so records that were filled in directly are
    // kept.
    if (clips.empty()) return;

    records.clear();
    for (const Ref<AudioClip> clip : clips) records.add({.clip = clip});
}

int drawSoundIndex(footStepManager::footStepsLayer& surface)
{
    const int count = surface.poolSoundsAudioElements.size();
    if (surface.randomPool) return Random::range(0, count);

    // The index is raised before use: from 0, three sounds play in the order 1, 2, 0. With no
    // sounds it comes back to 0, which `getSound` turns down with its `hasIndex` test.
    if (++surface.poolIndex >= count) surface.poolIndex = 0;
    return surface.poolIndex;
}

}

void footStepManager::onStart()
{
    buildSoundRecords();
    if (useFootPrints || useFootParticles) footPrintsParent = findOrCreateHolder("Foot Prints Parent");

    if (!useFootStepStateList)
        setFeetVolumeRange(feetVolumeRangeClamps);
    else if (!currentFootStepStateAssigned)
        applyFootStepState(std::string(currentFootStepStateName));
    currentSurfaceName = defaultSurfaceName;
}

// Playback from the lists reads the records and not the clips, so a clip added to a list after
// this has run is not heard.
void footStepManager::buildSoundRecords()
{
    for (const auto& state : footStepStateList) {
        state->customSoundAudioElement.adopt(state->customSound, nullptr);
        buildRecords(state->poolCustomSounds, state->poolCustomSoundsAudioElements);
    }
    for (const auto& surface : footSteps) buildRecords(surface->poolSounds, surface->poolSoundsAudioElements);
}

void footStepManager::onUpdate()
{
    if (stepsEnabled && !footStepPaused) {
        // The direction is set before the timed step, whose ground ray and print ray both follow
        // it. It comes from the body's own axes, so it also fits a character that is tilted.
        const Transform& body = *playerManager->transform();
        if (wallRunningActive)
            raycastDirection = wallRunningOnRightSide ? body.right() : -body.right();
        else
            raycastDirection = -body.up();

        if (!usingAnimator && currentFootStepStateAssigned) updateTimedStep(*currentFootStepState);
    }
    // Stands outside the test above so that prints go on ageing while steps are off or paused.
    removeExpiredFootPrints();
}

void footStepManager::onDisable()
{
    // Deactivation ends the routine; with the flag left set, the controller would never ask for a state again.
    if (!object()->activeInHierarchy()) delayToNewStateActive = false;
}

// ---- Timed steps ----

bool footStepManager::isTimedStepDue(const footStepState& state) const
{
    const bool supported = playerManager->playerOnGround || wallRunningActive || state.ignoreOnGround;
    const bool moving = playerManager->isPlayerMoving(0) && !playerManager->obstacleToAvoidMovementFound;
    // A play-once state is due even in mid-air or at rest until its sound is marked as played.
    // After that it steps on movement like any other state.
    return (supported && moving) || (state.playSoundOnce && !state.soundPlayed);
}

void footStepManager::updateTimedStep(footStepState& state)
{
    if (!isTimedStepDue(state)) return;

    if (state.checkPlayerOnGround) {
        const Transform& body = *playerManager->transform();
        RaycastHit hit;
        // The ray starts 0.1 above the body's origin and is 0.5 long, so when it points down it
        // reaches 0.4 below. A miss leaves `soundPlayed` unset, and a play-once state tries again
        // in the next frame.
        if (!Physics::raycast(body.position() + body.up() * groundRayHeight, raycastDirection, hit, groundRayLength,
                              layer, Triggers::ignore))
            return;
        currentSurface = hit.collider->object();
    }

    const float pace = playerManager->animSpeedMultiplier;
    // Faster animation shortens the interval: 0.3 s at a pace of 1.5 gives a step every 0.2 s. A
    // pace of zero must be caught before the division, and means no steps.
    if (pace <= 0 || Time::now() <= lastFootstepTime + state.stepInterval / pace) return;

    chooseTimedSound(state);
    // The interval restarts when a sound was chosen, even if sounds are off. Without one, as on
    // unknown ground, the time stays and the next frame looks again.
    if (currentSoundEffect) {
        if (soundsEnabled) playTimedSound(state);
        lastFootstepTime = Time::now();
    }
    // Set even if no sound was found, so a play-once state does not keep trying.
    if (state.playSoundOnce) state.soundPlayed = true;
}

void footStepManager::chooseTimedSound(const footStepState& state)
{
    const List<AudioElement>& customSounds = state.poolCustomSoundsAudioElements;

    if (!state.playCustomSound) {
        if (currentSurface)
            currentSoundEffect =
                getSound(playerManager->transform()->position(), currentSurface, footStep::footType::center);
    } else if (state.useCustomSoundList && !customSounds.empty()) {
        // A list that is switched on but empty falls through to the single custom sound.
        currentSoundEffect = customSounds[Random::range(0, customSounds.size())];
    } else {
        currentSoundEffect = state.customSoundAudioElement;
    }
}

void footStepManager::playTimedSound(const footStepState& state)
{
    currentVolumeRange = state.feetVolumeRange;
    currentVolumeValue = Random::range(currentVolumeRange.x, currentVolumeRange.y);
    // Here the drawn value is clamped, not the range, so the lower clamp is a real floor: with
    // clamps of 0.3 and 0.6, a draw of 0.2 becomes 0.3.
    if (useFeetVolumeRangeClamps)
        currentVolumeValue = Math::clamp(currentVolumeValue, feetVolumeRangeClamps.x, feetVolumeRangeClamps.y);

    // `changeFootStespType` switches the foot objects off for timed steps, so the sound goes to
    // the camera's source.
    currentSoundEffect->adopt(nullptr, cameraAudioSource);
    AudioPlayer::PlayOneShot(*currentSoundEffect, object(), currentVolumeValue);
}

// ---- Surfaces ----

std::optional<AudioElement> footStepManager::getSound(Vec3 position, Ref<SceneObject> ground, footStep::footType side)
{
    if (playerManager->isDead) return {};
    // The clock is the game's and not the character's, so one that appears at 30 s is heard at
    // once. Leaving early here also means no print, dust or noise.
    if (Time::now() > silenceAtStart) footStepsCanBePlayed = true;
    if (!footStepsCanBePlayed) return {};

    // Cleared first, so that a lookup without a match does not leave the previous step's indices
    // behind.
    soundFound = false;
    footStepIndex = -1;
    poolSoundIndex = -1;
    currentObjectBelowPlayer = ground;
    identifyGround(ground);

    const Shared<footStepsLayer> surface = advanceMatchingSurfaces(position);
    if (!surface) return {};

    if (useFootPrints) placeFootPrint(side, *surface);
    if (useFootParticles) createParticles(side, *surface);
    setNoiseOnStep(position);

    // A surface without sounds is silent, but its step still counts.
    const List<AudioElement>& sounds = surface->poolSoundsAudioElements;
    return sounds.hasIndex(poolSoundIndex) ? sounds[poolSoundIndex] : AudioElement();
}

void footStepManager::identifyGround(Ref<SceneObject> ground)
{
    // The component lookups run only when the ground object changes. A surface renamed underfoot
    // is therefore noticed only after a step on something else.
    if (ground == previousObjectBelowPlayer) return;
    previousObjectBelowPlayer = ground;

    terrainDetected = ground->getComponent<Terrain>();
    // The old surface name may stay, since matching ignores names on a terrain and the next change
    // of ground sets it anew.
    if (terrainDetected) return;

    const Ref<footStepSurfaceSystem> named = ground->getComponent<footStepSurfaceSystem>();
    currentSurfaceName = named ? named->getSurfaceName() : defaultSurfaceName;
}

/// Draws a sound from every surface that matches the ground, and returns the last of them.
Shared<footStepManager::footStepsLayer> footStepManager::advanceMatchingSurfaces(Vec3 position)
{
    // Looked up on every step, unlike the surface name, because one terrain object can hold many
    // layers.
    surfaceIndex = terrainDetected ? GetMainTexture(*terrainDetected, position) : -1;

    Shared<footStepsLayer> found;
    for (int index = 0; index < footSteps.size(); ++index) {
        const Shared<footStepsLayer>& surface = footSteps[index];
        const bool matches = terrainDetected ? surface->checkTerrain && surface->terrainTextureIndex == surfaceIndex
                                             : surface->checkSurfaceSystem && surface->Name == currentSurfaceName;
        if (!matches) continue;

        // There is no early exit: if entries 1 and 4 both match, both draw a sound and move on
        // their turn, but only entry 4 is returned.
        found = surface;
        soundFound = true;
        footStepIndex = index;
        poolSoundIndex = drawSoundIndex(*surface);
    }
    return found;
}

int footStepManager::GetMainTexture(const Terrain& terrain, Vec3 position)
{
    // Turns the position into a share of the terrain's size, then into a weight map cell. For a
    // terrain that starts at x = 100 and is 500 wide, x = 225 is a share of 0.25, which is column
    // 128 of 512.
    const Vec3 share = Vec3::unscale(position - terrain.transform()->position(), terrain.size);
    const int column = Math::toInt(share.x * terrain.weightMapWidth());
    const int row = Math::toInt(share.z * terrain.weightMapHeight());

    int strongest = 0;
    float greatestWeight = 0;
    for (int index = 0; index < terrain.layerCount(); ++index) {
        const float weight = terrain.layerWeight(column, row, index);
        // Only a greater weight wins, so a tie goes to the lower index: 0.2, 0.4, 0.4 gives 1. If
        // all weights are zero the result is 0.
        if (weight <= greatestWeight) continue;
        strongest = index;
        greatestWeight = weight;
    }
    return strongest;
}

void footStepManager::removeSound(int footStepIndex, int poolSoundIndex)
{
    if (isPlaying()) return;
    // Indices out of range are ignored. Only the clip list is edited, as the records are built
    // from it when play starts.
    if (footSteps.hasIndex(footStepIndex) && footSteps[footStepIndex]->poolSounds.hasIndex(poolSoundIndex))
        footSteps[footStepIndex]->poolSounds.removeAt(poolSoundIndex);
}

void footStepManager::setNoiseOnStep(Vec3 position)
{
    const Shared<footStepState> state = currentFootStepState;
    // The assigned flag must be tested first, because the state pointer may be null until a state
    // has been applied.
    if (!currentFootStepStateAssigned || !useFootStepStateList || !state->stateEnabled || !state->useNoise) return;

    if (state->useNoiseDetection) {
        applyDamage::sendNoiseSignal(state->noiseRadius, position, noiseDetectionLayer, state->noiseDecibels,
                                     state->forceNoiseDetection, showNoiseDetectionGizmo, state->noiseID);
    }
    // Both the state and the manager must allow the ring. The manager of the rings is looked up
    // last, so nothing is searched for when no ring is wanted.
    if (state->useNoiseMesh && useNoiseMesh && noiseMeshSystem::locate(noiseMeshManager, mainNoiseMeshManagerName))
        noiseMeshManager->addNoiseMesh(state->noiseRadius, position + Vec3::up, state->noiseExpandSpeed);
}

// ---- Step states ----

void footStepManager::setFootStepState(std::string_view stateName)
{
    // Repeated requests for the current state stop here, so they neither replay its play-once
    // sound nor restart its delay. A name that matches no state does not become current, and is
    // searched for on each call.
    if (useFootStepStateList && stateName != currentFootStepStateName) applyFootStepState(stateName);
}

void footStepManager::applyFootStepState(std::string_view stateName)
{
    bool found = false;
    for (const auto& state : footStepStateList) {
        // Every entry is visited so that the flag is cleared on those left behind. If two enabled
        // states share the name, both are entered and the later one stays.
        state->isCurrentState = state->stateEnabled && state->Name == stateName;
        if (!state->isCurrentState) continue;

        enterState(state);
        found = true;
    }
    // Only the feet's range goes back to the default; `currentFootStepState` and its name stay as
    // they were.
    if (!found) setFeetVolumeRange(feetVolumeRangeClamps);
}

void footStepManager::enterState(const Shared<footStepState>& state)
{
    currentFootStepState = state;
    currentFootStepStateAssigned = true;
    currentFootStepStateName = state->Name;
    // Lets a play-once state sound again each time it is entered.
    state->soundPlayed = false;

    newVolumeRange = state->feetVolumeRange;
    if (useFeetVolumeRangeClamps) {
        // Each clamp is only an upper limit for its own end of the range. With clamps of 0.3 and
        // 0.6, a state's 0.4 to 0.9 becomes 0.3 to 0.6, while 0.1 to 0.5 is left alone.
        newVolumeRange.x = Math::clamp(newVolumeRange.x, 0, feetVolumeRangeClamps.x);
        newVolumeRange.y = Math::clamp(newVolumeRange.y, 0, feetVolumeRangeClamps.y);
    }
    setFeetVolumeRange(newVolumeRange);

    if (state->setNewStateAfterDelay)
        setNewFootStepStateAfterDelay(state->newStateName, state->newStateDelay);
    else
        stopSetNewFootStepStateAfterDelay();
}

void footStepManager::setFeetVolumeRange(Vec2 range)
{
    // Reaches only the steps made by foot triggers; timed steps draw from the state's own range in
    // `playTimedSound`.
    for (const Ref<footStep> foot : {leftFootStep, rightFootStep}) {
        if (foot) foot->setStepVolumeRange(range);
    }
}

void footStepManager::setNewFootStepStateAfterDelay(std::string stateName, float delay)
{
    restart(newStateRoutine, changeStateAfterDelay(std::move(stateName), delay));
}

void footStepManager::stopSetNewFootStepStateAfterDelay()
{
    stopRoutine(newStateRoutine);
    delayToNewStateActive = false;
}

// The name is taken by value because the routine outlives the call that starts it, and a view
// could point at a string that is gone after the wait.
Routine footStepManager::changeStateAfterDelay(std::string stateName, float delay)
{
    delayToNewStateActive = true;
    co_await Wait::seconds(delay);

    // Finished first: the new state may start a delay of its own.
    delayToNewStateActive = false;
    // `enterState` stops or restarts whatever this handle holds, and that must not be the routine
    // that is running right now.
    newStateRoutine = {};
    setFootStepState(stateName);
}

// ---- The feet ----

void footStepManager::changeFootStespType(bool state)
{
    // With the type `raycast` the steps are timed whatever the caller asks for, and the foot
    // objects stay off.
    usingAnimator = state && typeOfFootStep != footStepType::raycast;
    for (const Ref<SceneObject> foot : {leftFoot, rightFoot}) {
        if (foot) foot->setActive(usingAnimator);
    }
}

void footStepManager::enableOrDisableFootSteps(bool state)
{
    for (const Ref<Collider> trigger : {leftFootCollider, rightFootCollider}) {
        if (trigger) trigger->setEnabled(state);
    }
}

void footStepManager::enableOrDisableFootStepsComponents(bool state)
{
    // The colliders stay as they are; each foot turns its contacts away by its own flag.
    for (const Ref<footStep> foot : {leftFootStep, rightFootStep}) {
        if (foot) foot->enableOrDisableFootStep(state);
    }
}

void footStepManager::enableOrDisableFootStepsWithDelay(bool state, float delay)
{
    for (const Ref<footStep> foot : {leftFootStep, rightFootStep}) {
        // A foot on an inactive object is skipped and keeps its present state, as the delay needs
        // a routine that runs on an active object.
        if (foot && foot->object()->activeInHierarchy()) foot->setFooStepStateWithDelay(state, delay);
    }
}

void footStepManager::setWallRunningState(bool active, bool onRightSide)
{
    // `onUpdate` reads this to turn the rays toward the wall, and `isTimedStepDue` counts a wall
    // run as support in place of the ground.
    wallRunningActive = active;
    wallRunningOnRightSide = onRightSide;
}

}
