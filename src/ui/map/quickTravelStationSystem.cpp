/*
 * Activates a station when the player enters its trigger, or at start, and later moves a traveller
 * to its arrival point. Activation plays the animation, creates the map icon and sets the flag
 * that keeps further entries quiet. Travel does not test that flag, so the caller decides whether
 * the station may be used.
 */
#include "ui/map/quickTravelStationSystem.h"

#include "core/audio/AudioPlayer.h"
#include "grab_gravity/gravity/setGravity.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void quickTravelStationSystem::onStart()
{
    if (!stationAnimation) stationAnimation = getComponent<ClipPlayer>();
    InitializeAudioElements();
    if (!mapObjectInformationManager) mapObjectInformationManager = getComponent<mapObjectInformation>();
    // Must follow the lookups above, since activation uses both the animation player and the map
    // information.
    if (activateAtStart) activateStation();
    mapCreatorManager = findInScene<mapCreator>();
}

void quickTravelStationSystem::InitializeAudioElements()
{
    if (!audioSource) audioSource = getComponent<AudioSource>();
    // Copied only when set, so a source or clip configured directly on the audio element survives
    // empty fields here.
    if (audioSource) enterAudioElement.audioSource = audioSource;
    if (enterAudioSound) enterAudioElement.clip = enterAudioSound;
}

void quickTravelStationSystem::activateStation()
{
    // Nothing here stops a repeat; a second direct call plays the animation and asks for the icon
    // again.
    if (stationAnimation && !animationName.empty()) stationAnimation->play(animationName);
    if (mapObjectInformationManager) mapObjectInformationManager->createMapIconInfo();
    stationActivated = true;
}

void quickTravelStationSystem::onTriggerEnter(Ref<Collider> other)
{
    if (stationActivated || !other || !other->hasTag("Player")) return;
    AudioPlayer::PlayOneShot(enterAudioElement, object(), 1);
    activateStation();
}

void quickTravelStationSystem::travelToThisStation(Ref<Transform> currentPlayer)
{
    if (!currentPlayer || !quickTravelTransform) return;

    const Vec3 down = -transform()->up();
    Vec3 target = quickTravelTransform->position();
    // The ray follows the station's own down axis, so a tilted station works too. With ground 2
    // units below the arrival point, the traveller is placed 0.3 above that ground; with no hit in
    // range, at the arrival point itself.
    if (Physics::raycast(quickTravelTransform->position(), down, hit, maxDistanceToCheck, layer))
        target = hit.point + transform()->up() * 0.3f;
    currentPlayer->setPosition(target);
    currentPlayer->setRotation(quickTravelTransform->rotation());

    if (mapCreatorManager && mapObjectInformationManager)
        mapCreatorManager->changeCurrentBuilding(mapObjectInformationManager->getBuildingIndex(),
                                                 currentPlayer->object());

    if (setGravityDirection && setGravityManager)
        if (const auto body = currentPlayer->getComponent<Collider>())
            if (!body->isTrigger()) setGravityManager->checkTriggerType(body, true);

    if (callEventOnTeleport) {
        // The first journey raises the event; later ones do so only if it is set to repeat.
        if (!eventCalled || callEventOnEveryTeleport) eventOnTeleport();
        eventCalled = true;
    }
}

}
