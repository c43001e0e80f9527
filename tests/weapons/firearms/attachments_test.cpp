/*
 * Checks how weapon attachments are chosen, picked up, carried and saved, and then how a laser
 * sight draws its beam and dot. The attachments' events write into a second weaponSystem, so the
 * tests learn which event ran last by reading one field of it. A world step and
 * setAttachmentInitialState come before any selection, as the starting choices are applied there.
 * The laser tests build their own worlds, connect camera, gun and icon by hand, and read the flags
 * and positions after some frames have run.
 */
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/laserAttachment.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

using namespace Torvane;

namespace {

/// A barrel place of three attachments, the second not owned, whose events write the pitch of a target firearm; a
/// sight place whose only attachment is not owned; and a carry-only lamp. The pitch tells which event came last.
class WeaponAttachments : public testing::Test {
protected:
    // Within the barrel place the activate events write 2, 3 and 4, and each deactivate event
    // writes 1. A reading of 1 therefore means that a removal came last, and any other of these
    // values names the attachment.
    WeaponAttachments()
    {
        auto weapon = world.build(R"({
            components: {weaponAttachmentSystem: {attachmentInfoList: [
                {Name: Barrel, objectToReplace: [Iron], attachmentPlaceInfoList: [
                    {Name: A, attachmentObject: A, activateEvent: [{Target:weaponSystem.weaponSpeed: 2}],
                     deactivateEvent: [{Target:weaponSystem.weaponSpeed: 1}]},
                    {Name: B, attachmentEnabled: false, attachmentObject: B,
                     activateEvent: [{Target:weaponSystem.weaponSpeed: 3}],
                     deactivateEvent: [{Target:weaponSystem.weaponSpeed: 1}]},
                    {Name: C, attachmentObject: C, activateEvent: [{Target:weaponSystem.weaponSpeed: 4}],
                     deactivateEvent: [{Target:weaponSystem.weaponSpeed: 1}]}]},
                {Name: Sight, attachmentPlaceInfoList: [{Name: Scope, attachmentEnabled: false}]},
                {Name: Side, attachmentPlaceInfoList: [
                    {Name: Lamp, attachmentActive: true, onlyEnabledWhileCarrying: true,
                     activateEvent: [{Target:weaponSystem.usingWeapon: true}],
                     deactivateEvent: [{Target:weaponSystem.usingWeapon: false}]}]}]}},
            children: {A: {active: false}, B: {active: false}, C: {active: false}, Iron: {},
                       Target: {components: {weaponSystem: {}}}}})");
        attachments = weapon->getComponent<weaponAttachmentSystem>();
        target = findObject("Target")->getComponent<weaponSystem>();
        // The components get one frame to start before the initial state is applied to them.
        world.step();
        attachments->setAttachmentInitialState();
    }

    // Places go by their position in the list: 0 is the barrel, 1 the sight, 2 the side with the
    // lamp.
    weaponAttachmentSystem::attachmentPlace& place(int index) { return *attachments->attachmentInfoList[index]; }
    // A name that is not among the barrel attachments falls through to the replaced part. "Iron"
    // relies on this, but so would a misspelt name, which would report the iron part without
    // failing.
    bool shown(const char* name)
    {
        for (auto& each : place(0).attachmentPlaceInfoList)
            if (each->Name == name) return each->attachmentObject->activeSelf();
        return place(0).objectToReplace[0]->activeSelf();
    }

    TestWorld world;
    Ref<weaponAttachmentSystem> attachments;
    Ref<weaponSystem> target;
};

}

// At start-up every attachment's element takes its select sound, so one without a sound plays none; the editor's own
// sounds replace their elements' clips only when they are set.
TEST_F(WeaponAttachments, EveryAttachmentTakesItsSelectSoundAndTheEditorsSoundsOnlyWhenSet)
{
    const Ref<AudioClip> confirm = Assets::load<AudioClip>("sounds/ui_confirm.wav");
    const Ref<AudioClip> click = Assets::load<AudioClip>("sounds/ui_click.wav");
    weaponAttachmentSystem::attachmentInfo& withSound = *place(0).attachmentPlaceInfoList[0];
    weaponAttachmentSystem::attachmentInfo& silent = *place(0).attachmentPlaceInfoList[2];
    withSound.selectAttachmentSound = confirm;
    silent.selectAttachmentSound = nullptr;
    // The element is given a clip beforehand, so finding it null afterwards proves that the
    // missing sound was really written over it.
    silent.selectAttachmentAudioElement->clip = click;
    attachments->removeAttachmentSound = confirm;
    attachments->startEditWeaponSound = nullptr;
    // Here the clip given beforehand must survive, since the editor's start sound is null. This is
    // the opposite of what happens to an attachment's element.
    attachments->startEditWeaponAudioElement->clip = click;

    attachments->InitializeAudioElements();
    EXPECT_EQ(withSound.selectAttachmentAudioElement->clip, confirm);
    EXPECT_EQ(silent.selectAttachmentAudioElement->clip, nullptr);
    EXPECT_EQ(attachments->removeAttachmentAudioElement->clip, confirm);
    EXPECT_EQ(attachments->startEditWeaponAudioElement->clip, click);
}

TEST_F(WeaponAttachments, SelectingLeavesTheChosenAttachmentsChangesLastAndHidesWhatItReplaces)
{
    // The place with nothing owned is closed at the start; the carry-only lamp is not applied while holstered.
    EXPECT_FALSE(place(1).attachmentPlaceEnabled);
    // The lamp is marked as active in the data, yet its activate event has not run, because the
    // weapon is not being carried.
    EXPECT_FALSE(target->usingWeapon);
    // The selected index counts from one, with 0 kept for nothing selected. The lamp is first in
    // its place and reads 1, and C, third in the barrel, reads 3.
    EXPECT_EQ(place(2).currentAttachmentSelectedIndex, 1);

    // C, listed after A, resets the pitch as A is applied; A is applied once more, after it.
    attachments->setAttachmentState(true, 0, 0, "A");
    // The removal of C writes 1 after A has written 2 for the first time. Without the second
    // application of A the value would stay at 1.
    EXPECT_FLOAT_EQ(target->weaponSpeed, 2);
    EXPECT_EQ(place(0).currentAttachmentSelectedIndex, 1);
    EXPECT_TRUE(shown("A"));
    EXPECT_FALSE(shown("C"));
    EXPECT_FALSE(shown("Iron"));
    EXPECT_TRUE(attachments->isAttachmentAlreadyActiveOnWeapon("A"));

    attachments->setAttachmentState(true, 0, 2, "C");
    // C comes last in the list, so the removal of A has already run by the time C writes its 4.
    EXPECT_FLOAT_EQ(target->weaponSpeed, 4);
    EXPECT_EQ(place(0).currentAttachmentSelectedIndex, 3);
    EXPECT_FALSE(shown("A"));
    EXPECT_TRUE(shown("C"));

    // None: every owned attachment's removal runs, and the replaced part is back.
    attachments->setAttachmentState(false, 0, 0, "");
    EXPECT_FLOAT_EQ(target->weaponSpeed, 1);
    EXPECT_EQ(place(0).currentAttachmentSelectedIndex, 0);
    EXPECT_TRUE(shown("Iron"));
    EXPECT_FALSE(attachments->isAttachmentAlreadyActiveOnWeapon("C"));
}

TEST_F(WeaponAttachments, PickingUpOwnsSelectsAndOpensItsPlaceOnlyOnce)
{
    attachments->setAttachmentState(true, 0, 0, "A");
    // B is not owned at first. Picking it up makes it owned and selects it in place of A, so its 3
    // is the last value written and the index becomes 2.
    EXPECT_TRUE(attachments->pickupAttachment("B"));
    EXPECT_FLOAT_EQ(target->weaponSpeed, 3);
    EXPECT_EQ(place(0).currentAttachmentSelectedIndex, 2);
    EXPECT_FALSE(place(0).attachmentPlaceInfoList[0]->attachmentActive);
    // False is returned both for an attachment that is already owned and for a name that no place
    // contains.
    EXPECT_FALSE(attachments->pickupAttachment("B"));
    EXPECT_FALSE(attachments->pickupAttachment("Bayonet"));

    // The sight place was closed because it had nothing owned in it; its first owned attachment
    // opens it.
    EXPECT_TRUE(attachments->pickupAttachment("Scope"));
    EXPECT_TRUE(place(1).attachmentPlaceEnabled);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(WeaponAttachments, CarryOnlyAttachmentsFollowTheDrawAndTheKeep)
{
    attachments->checkAttachmentsOnDrawWeapon();
    EXPECT_TRUE(target->usingWeapon);
    EXPECT_TRUE(place(2).attachmentPlaceInfoList[0]->currentlyActive);
    attachments->checkAttachmentsOnKeepWeapon();
    EXPECT_FALSE(target->usingWeapon);
    // attachmentActive records the choice and survives putting the weapon away, while the
    // deactivate event undoes its effect. The next draw can therefore bring the lamp back without
    // a new selection.
    EXPECT_TRUE(place(2).attachmentPlaceInfoList[0]->attachmentActive);
}

TEST_F(WeaponAttachments, ASaveRestoresByPositionAndAShorterOneLeavesTheRestAsDesigned)
{
    attachments->pickupAttachment("B");
    // The save mirrors the weapon's lists: one entry for each place, and in it one for each
    // attachment, owned or not. Position is the only key, so reordering the places or attachments
    // would give old saves to the wrong ones.
    const auto saved = attachments->getPersistanceAttachmentWeaponInfoList();
    ASSERT_EQ(saved.size(), 3);
    ASSERT_EQ(saved[0]->attachmentList.size(), 3);
    EXPECT_TRUE(saved[0]->attachmentList[1]->attachmentEnabled);
    EXPECT_TRUE(saved[0]->attachmentList[1]->attachmentActive);

    auto fresh = world.add<weaponAttachmentSystem>("Loaded Weapon");
    // The second weapon is given the same attachment list, so what it restores can be read through
    // the fixture's place().
    fresh->attachmentInfoList = attachments->attachmentInfoList;
    // The choices are cleared first, so that B being active afterwards can only come from the
    // save.
    for (auto& attachment : place(0).attachmentPlaceInfoList) attachment->attachmentActive = false;
    fresh->initializeAttachmentValues(saved);
    EXPECT_TRUE(place(0).attachmentPlaceInfoList[1]->attachmentActive);

    // Made before the weapon had its third place and its third barrel attachment: those keep their state.
    auto shorter = saved;
    shorter.removeAt(2);
    shorter[0]->attachmentList.removeAt(2);
    // This change is made after the save. If the restore touched entries that the shorter save
    // lacks, C would not keep this value.
    place(0).attachmentPlaceInfoList[2]->attachmentEnabled = false;
    fresh->initializeAttachmentValues(shorter);
    EXPECT_FALSE(place(0).attachmentPlaceInfoList[2]->attachmentEnabled);
    EXPECT_TRUE(place(2).attachmentPlaceInfoList[0]->attachmentActive);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(WeaponAttachmentsAtStart, TheChosenGripMovesTheHandOnceAndTheOthersLeaveItAlone)
{
    TestWorld world;
    auto weapon = world.build(R"({components: {weaponAttachmentSystem: {attachmentInfoList: [
        {Name: Under, attachmentPlaceInfoList: [
            {Name: Grip, attachmentActive: true, useEventHandPosition: true},
            {Name: Bipod, useEventHandPosition: true},
            {Name: Sling, onlyEnabledWhileCarrying: true, useEventHandPosition: true}]}]}}})");
    auto attachments = weapon->getComponent<weaponAttachmentSystem>();
    auto& list = attachments->attachmentInfoList[0]->attachmentPlaceInfoList;
    // The counters are attached before the first step, so an event fired as early as that would
    // also be counted.
    EventCount gripApplied(list[0]->activateEvent), gripHand(list[0]->activateEventHandPosition);
    EventCount bipodRemoved(list[1]->deactivateEvent), bipodHandBack(list[1]->deactivateEventHandPosition);
    EventCount slingRemoved(list[2]->deactivateEvent), slingHandBack(list[2]->deactivateEventHandPosition);
    // All events are expected from setAttachmentInitialState, which must run the grip's activate
    // event once and the removals of the other two once each.
    world.step();

    attachments->setAttachmentInitialState();
    EXPECT_EQ(gripApplied(), 1);
    EXPECT_EQ(gripHand(), 1) << "once, after the place";
    EXPECT_EQ(bipodRemoved(), 1);
    // The bipod's removal runs without its hand event. Firing that one would move the hand back
    // and undo the position the grip has just asked for.
    EXPECT_EQ(bipodHandBack(), 0);
    EXPECT_EQ(slingRemoved(), 1) << "not carried";
    EXPECT_EQ(slingHandBack(), 0);
}

// A laser sight on an aimed gun, beside and below a camera that looks down +z at a wall 10 m away.
TEST(LaserSight, EndsAThousandMetresAlongTheAimInTheSkyAndLeavesADotOnlyWhereCameraAndBeamAgree)
{
    TestWorld world;
    // The wall is 0.2 thick and centred on z = 10, so its near face is at 10 - 0.1 = 9.9, which is
    // where the beam must end.
    const Ref<SceneObject> wall =
        world.build("{position: [0, 1, 10], components: {BoxCollider: {size: [20, 20, 0.2]}}}");
    const auto hub = world.add<playerWeaponsManager>("Hub");
    const auto firing = world.add<playerWeaponSystem>("Gun");
    firing->weaponsManager = hub;
    firing->aimingInThirdPerson = true;
    const Ref<Transform> camera = createObject("Camera")->transform();
    camera->setPose({0, 1, 0}, Quat::identity);
    // The laser starts disabled, so that its renderer, dot, gun and camera are all in place before
    // it is switched on.
    const auto laser = world.build<laserAttachment>(
        "{position: [0.3, 0.8, 0], components: {LineRenderer: {}, laserAttachment: {layer: all, useLaserDot: true, "
        "laserEnabled: false}}}");
    laser->lRenderer = laser->getComponent<LineRenderer>();
    laser->laserDot = createObject("Dot");
    laser->weaponManager = firing;
    laser->mainCameraTransform = camera;
    laser->mainCameraTransformLocated = true;
    world.step();
    laser->setLaserEnabledState(true);
    // The laser was given only the gun; it picks up the hub from it when it is enabled.
    ASSERT_EQ(laser->weaponsManager, hub);

    // Camera and beam meet the wall: the beam ends on it and the dot sits on it.
    world.run(0.5s);
    ASSERT_TRUE(laser->hittingSurface);
    EXPECT_NEAR(laser->lRenderer->position(1).z, 9.9f, 0.01f);
    EXPECT_TRUE(laser->laserDotActive);
    EXPECT_TRUE(laser->laserDot->activeSelf());
    // The dot sits 0.01 in front of the wall's face, at 9.89, where the two surfaces do not
    // coincide.
    EXPECT_NEAR(laser->laserDot->transform()->position().z, 9.89f, 0.005f);

    // A post between the barrel and the aimed point, out of the camera's sight: no surface, no dot, and the beam turns
    // back to the gun's own orientation.
    const Vec3 near = Vec3::lerp(laser->transform()->position(), laser->hitPointPosition, 0.1f);
    // A tenth of the way from (0.3, 0.8, 0) to the aimed point (0, 1, 9.9) is about (0.27, 0.82,
    // 0.99). The post is only 0.05 wide, so it blocks the beam but not the camera's ray along x =
    // 0.
    const Ref<SceneObject> post =
        world.build(fmt::format("{{position: [{}, {}, {}], components: {{BoxCollider: {{size: [0.05, 0.05, 0.05]}}}}}}",
                                near.x, near.y, near.z));
    world.run(0.5s);
    // The camera's ray still meets the wall while the beam meets the post. The dot needs both to
    // find the same object, so it goes out although each ray has hit something.
    EXPECT_FALSE(laser->sameObjectFound);
    EXPECT_FALSE(laser->hittingSurface);
    EXPECT_FALSE(laser->laserDotActive);
    EXPECT_FALSE(laser->laserDot->activeSelf());
    // The laser was turned towards the aimed point before, so half a second is allowed for the
    // turn back and an angle below one degree counts as returned.
    EXPECT_LT(Quat::angle(laser->transform()->localRotation(), Quat::identity), 1);

    // The sky: the beam is drawn a thousand metres along the camera's aim.
    post->setActive(false);
    wall->setActive(false);
    world.run(0.5s);
    EXPECT_FALSE(laser->hittingSurface);
    EXPECT_FALSE(laser->laserDot->activeSelf());
    // The end is measured from the camera at (0, 1, 0) and not from the laser beside it; otherwise
    // it would be off by more than the tolerance of 0.01.
    EXPECT_LT(Vec3::distance(laser->lRenderer->position(1), Vec3(0, 1, 1000)), 0.01f);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(LaserDotOnScreen, TheIconFollowsAPointInViewAndHidesBehindTheCamera)
{
    TestWorld world;
    auto cameraObject = createObject("Camera");
    auto camera = cameraObject->addComponent<Camera>();
    world.build("{components: {Canvas: {}}, children: {Dot: {components: {RectTransform: {}}}}}");
    auto dot = world.add<laserDotOnScreenSystem>("Laser Dot");
    dot->mainCamera = camera;
    dot->laserDotIcon = findObject("Dot");
    dot->laserDotIconRectTransform = dot->laserDotIcon->getComponent<RectTransform>();
    world.step();

    dot->setLasetDotIconActiveState(true);
    // The camera stands at the origin and looks down +z, so this point lies on its axis and must
    // land on the middle of the screen's width.
    dot->updateLaserDotPosition({0, 0, 10});
    EXPECT_TRUE(dot->targetOnScreen);
    EXPECT_TRUE(dot->laserDotIcon->activeSelf());
    EXPECT_NEAR(dot->laserDotIconRectTransform->position().x, Screen::size().x / 2, 1);

    // A point straight behind the camera projects onto the middle of the screen as well, so it has
    // to be ruled out by its depth and not by its screen position.
    dot->updateLaserDotPosition({0, 0, -10});
    EXPECT_FALSE(dot->targetOnScreen);
    EXPECT_FALSE(dot->laserDotIcon->activeSelf());

    // Switched off, it stays hidden wherever the point goes.
    dot->setLasetDotIconActiveState(false);
    dot->updateLaserDotPosition({0, 0, 10});
    EXPECT_FALSE(dot->laserDotIcon->activeSelf());
}
