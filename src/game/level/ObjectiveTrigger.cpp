/*
 * Turns contact with tagged objects into level progress: completing the level, getting into its
 * car, holding that car still for a moment, or stopping time for a tutorial hint. Zones arrive
 * through the trigger callback and glass through the collision callback, and the tag chooses the
 * reaction. The car is reached through the current level's handler. Two reactions finish later, in
 * the public methods that the delayed calls name.
 */
#include "game/level/ObjectiveTrigger.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "ui/map/mapObjectInformation.h"
#include "vehicles/car/carController.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

// An object without map information is left alone, so a zone need not have an icon.
void removeMapIcon(const Ref<SceneObject>& object)
{
    if (const Ref<mapObjectInformation> icon = object->getComponent<mapObjectInformation>()) icon->removeMapObject();
}

void setKinematic(const Ref<SceneObject>& object, bool kinematic)
{
    if (const Ref<Rigidbody> body = object->getComponent<Rigidbody>()) body->setKinematic(kinematic);
}

// The car controller is looked up on the same object as the level's vhm, which must be set; a vhm
// without one is left as it is.
void setBraking(const LevelHandler& level, bool braking)
{
    if (const Ref<carController> car = level.vhm->getComponent<carController>()) car->braking = braking;
}

void enableCarSphere(const LevelHandler& level, bool enabled)
{
    if (const Ref<SphereCollider> sphere = level.vhm->getComponent<SphereCollider>()) sphere->setEnabled(enabled);
}

}

void ObjectiveTrigger::onTriggerEnter(Ref<Collider> other)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game) return;
    const Ref<SceneObject> reached = other->object();
    // Each of a character's colliders meets a zone in the same step; the first one that reacts switches it off, and
    // the others must not react again (a second "incar" would take the player straight back out).
    if (!reached->activeInHierarchy()) return;

    if (other->hasTag("bag") || other->hasTag("car")) {
        game->LevelComplete();
        // The body frozen here belongs to this component's own object, while the bag or car that
        // was reached is switched off.
        setKinematic(object(), true);
        reached->setActive(false);
        removeMapIcon(reached);
    }
    if (other->hasTag("incar")) {
        // A level without a car of its own has nothing to get into: only the zone and the arrows change.
        const bool levelHasACar = game->lh && game->lh->vhm;
        // The arrows and the car's sphere are switched on here and off again in the
        // "carandshooting" zone, so a change to one branch usually needs its counterpart in the
        // other.
        if (game->lh && game->lh->arrows) game->lh->arrows->setActive(true);
        if (levelHasACar) enableCarSphere(*game->lh, true);
        reached->setActive(false);
        if (levelHasACar) game->INCar();
        removeMapIcon(reached);
    }
    if (other->hasTag("carandshooting")) {
        // The car's driving model holds its brakes until the reset.
        setBraking(*game->lh, true);
        // A kinematic body is not moved by forces, so the car stays put until ResetBrake undoes
        // both this and the braking.
        setKinematic(game->lh->vhm->object(), true);
        reached->setActive(false);
        game->lh->vhm->activateDevice();
        if (game->lh->arrows) game->lh->arrows->setActive(false);
        if (game->activate_btn) game->activate_btn->setActive(false);
        enableCarSphere(*game->lh, false);
        // The method is called by name, so a rename must reach this string too, or the car would
        // stay braked and kinematic.
        callAfter(0.5f, "ResetBrake");
        removeMapIcon(reached);
    }
    if (other->hasTag("drawweapon") || other->hasTag("aim")) {
        // Nothing in this class starts time again, so whatever ends the hint has to restore the
        // scale.
        Time::setScale(0);
        reached->setActive(false);
        // The step counter is also the index of the hint: at step 1 the object at index 1 is
        // shown. An index outside the list or an empty entry shows nothing.
        if (game->tutorialobjs.hasIndex(game->tutorialCount) && game->tutorialobjs[game->tutorialCount])
            game->tutorialobjs[game->tutorialCount]->setActive(true);
    }
}

void ObjectiveTrigger::onCollisionEnter(const Collision& collision)
{
    const Ref<SceneObject> hit = collision.object();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    // Glass that an earlier contact has switched off is ignored, so one pane queues the completion
    // only once.
    if (!hit || !game || !hit->activeInHierarchy() || !hit->hasTag("glassbreak")) return;
    game->lh->vhm->activateDevice();
    if (hit->transform()->childCount() > 0) hit->transform()->child(0)->object()->setActive(true);
    // Queued on this component and not on the glass, which is switched off just below.
    callAfter(1, "CallLevelCompleteAfterTime");
    hit->setActive(false);
    removeMapIcon(hit);
}

void ObjectiveTrigger::CallLevelCompleteAfterTime()
{
    // Looked up again, because the game manager may have gone during the delay.
    if (GamePlayManager::Instance) GamePlayManager::Instance->LevelComplete();
}

void ObjectiveTrigger::ResetBrake()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    // The level or its car may have gone since the zone was reached, so the whole chain is checked
    // before the car is released.
    if (!game || !game->lh || !game->lh->vhm) return;
    setBraking(*game->lh, false);
    setKinematic(game->lh->vhm->object(), false);
}

}
