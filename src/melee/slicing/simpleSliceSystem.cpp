/*
 * Keeps the list of a character's body parts and answers a cut on its body with particles. The
 * list comes either from a search of the rigid bodies or from a ragdoll builder's bones, and each
 * source replaces what the other left. Tagging works on the list as it stands, so it has to follow
 * whichever call fills it.
 */
#include "melee/slicing/simpleSliceSystem.h"

#include "character/builders/genericRagdollBuilder.h"
#include "core/utilities/TVN_Utils.h"
#include "melee/slicing/surfaceToSlice.h"

namespace Torvane {

namespace {

constexpr int minRandomStringLength = 10;
constexpr int maxRandomStringLength = 20;  // Exclusive.

}

void simpleSliceSystem::onCreate()
{
    // Starting disabled leaves this false until `setSliceEnabledState(true)` or
    // `initializeValuesOnHackableComponent` sets it; disabling later does not clear it.
    if (sliceEnabled) sliceInitialized = true;
}

void simpleSliceSystem::activateSlice(Ref<Collider> objectCollider, Vec3 newNormalInWorldSpaceValue,
                                      Vec3 positionInWorldSpace, Vec3 slicePosition, bool updateLastObjectSpeed,
                                      Vec3 lastSpeed)
{
    if (!sliceEnabled) return;
    // Every cutter hands the cut's centre point in the first vector, so the particles face along the line from the
    // world's origin through it; the body stays whole, so the plane and the speed have nothing to act on.
    if (mainSurfaceToSlice && mainSurfaceToSlice->useParticlesOnSlice && mainSurfaceToSlice->particlesOnSlicePrefab)
        instantiate(mainSurfaceToSlice->particlesOnSlicePrefab, slicePosition,
                    Quat::lookRotation(newNormalInWorldSpaceValue));
    if (showDebugPrint) {
        const Ref<SceneObject> sliced = objectToSlice ? objectToSlice : object();
        Log::info("Activate Slice on Character {}", sliced->name());
    }
}

void simpleSliceSystem::searchBodyParts()
{
    // The fallback is stored, so later calls keep using this object, whereas `activateSlice` and
    // `createRagdollPrefab` only fall back for the one call.
    if (!objectToSlice) objectToSlice = object();
    severables.clear();
    for (const Ref<Rigidbody>& body : objectToSlice->getComponentsInChildren<Rigidbody>(Inactive::include)) {
        for (const Ref<Collider>& collider : body->getComponents<Collider>()) {
            if (collider->isTrigger()) continue;
            severables.add(body->transform());
            // One solid collider is enough: a body with a trigger and two solid colliders is
            // listed once, and a body with triggers alone is left out.
            break;
        }
    }
    if (!isPlaying()) updateComponent();
}

void simpleSliceSystem::setTagOnBodyParts(std::string newTag)
{
    for (const Ref<Transform>& part : severables)
        if (part) part->object()->setTag(newTag);
}

void simpleSliceSystem::setNewSeverablesList(Ref<SceneObject> newObject)
{
    if (!newObject) return;
    const auto builder = newObject->getComponent<genericRagdollBuilder>();
    // Without a builder the old list survives, because it is cleared only after this check.
    if (!builder) return;
    severables.clear();
    for (const auto& bone : builder->bones)
        if (bone) severables.add(bone->anchor);
}

void simpleSliceSystem::initializeValuesOnHackableComponent()
{
    sliceInitialized = true;
}

void simpleSliceSystem::setSliceEnabledState(bool state)
{
    sliceEnabled = state;
    if (state) sliceInitialized = true;
}

void simpleSliceSystem::setRandomString(std::string newValue)
{
    // The first identifier stays: a later value, given or drawn, does not replace it.
    if (randomString.empty()) randomString = std::move(newValue);
}

void simpleSliceSystem::setRandomString()
{
    if (!setCustomIDOnSliceSpieces || !randomString.empty()) return;
    const int length = Random::range(minRandomStringLength, maxRandomStringLength);
    // The upper bound is exclusive, so the 36 glyphs give indices 0 to 35 and the size itself can
    // be passed.
    for (int index = 0; index < length; ++index)
        randomString += glyphs[Random::range(0, static_cast<int>(glyphs.size()))];
}

void simpleSliceSystem::createRagdollPrefab()
{
    // An existing copy is kept, so `alternatePrefab` has to be emptied before a new one can be
    // built.
    if (alternatePrefab) return;
    alternatePrefab = TVN_Utils::createSliceRagdollPrefab(objectToSlice ? objectToSlice : object(), sliceMaterial,
                                                          setTagOnSkeletonRigidbodies, tagOnSkeletonRigidbodies);
    updateComponent();
}

void simpleSliceSystem::setSliceEnabledStateFromEditor(bool state)
{
    setSliceEnabledState(state);
    updateComponent();
}

void simpleSliceSystem::updateComponent()
{
    if (showDebugPrint) Log::info("Update Simple Slice System {}", object()->name());
}

}
