// The special tools' rules that the station's play does not reach: the rotor's turns, the gravity gun's hold and the
// gravity gun's and the attract tool's charge thresholds and early releases, the healer's rounding and shared timer,
// and the flamethrower running dry; and the phone's photo, which finds what it shows.
#include "abilities/powers/launchedObjects.h"
#include "character/controller/playerController.h"
#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjectProperties.h"
#include "support/FieldEntry.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/tools/attrackObjectsSystem.h"
#include "weapons/tools/flamethrowerWeapon.h"
#include "weapons/tools/gravityGun.h"
#include "weapons/tools/healerWeapon.h"
#include "weapons/tools/plasmaCutterSystem.h"
#include "weapons/tools/smartphoneDevice.h"

namespace Torvane {

namespace {

float rotorAngle(const plasmaCutterSystem& cutter)
{
    return cutter.mainRotor->localRotation().eulerAngles().z;
}

}

TEST(PlasmaCutterRotor, TheFixedTurnsGoNinetyAndBackAndARequestWhileTurningIsIgnored)
{
    TestWorld world;
    const auto cutter = world.build<plasmaCutterSystem>(R"(
        name: Cutter
        components:
          plasmaCutterSystem: {mainRotor: Rotor, useFixedVerticalHorizontalRotations: true, rotationSpeed: 3}
        children:
          Rotor: {}
    )");
    world.step();
    int turns = 0;
    cutter->eventOnRotateWeapon.addListener(nullptr, [&] { turns++; });

    for (const float expected : {90.f, 0.f, 90.f}) {
        cutter->changeRotorRotation();
        world.step();
        cutter->changeRotorRotation();  // Still turning: ignored.
        world.run(1.2s);
        EXPECT_FALSE(cutter->rotating);
        EXPECT_NEAR(Math::deltaAngle(rotorAngle(*cutter), expected), 0, 0.5f);
    }
    EXPECT_EQ(turns, 3);

    cutter->manualRotationAmount = 15;
    cutter->rotateRotorToLeft();
    EXPECT_NEAR(Math::deltaAngle(rotorAngle(*cutter), 75), 0, 0.5f);
}

TEST(GravityGunAnchor, AResetOfAnAnchorAlreadyInPlaceEndsAtOnceAndLeavesNoNaN)
{
    TestWorld world;
    const auto gun = world.build<gravityGun>(R"(
        name: Gun
        components:
          gravityGun: {holdDistance: 0, mainCameraTransform: Camera}
        children:
          Camera:
            children:
              Fixed Grabbed Transform: {}
    )");
    gun->fixedGrabedTransform = gun->mainCameraTransform->find("Fixed Grabbed Transform");
    world.step();
    // The anchor lies where the reset would take it: no distance, so no time to take.
    gun->resetFixedGrabedTransformPosition();
    world.step(3);
    const Vec3 at = gun->fixedGrabedTransform->localPosition();
    EXPECT_FALSE(Math::isNaN(at.x) || Math::isNaN(at.y) || Math::isNaN(at.z));
    EXPECT_EQ(at, Vec3::zero);

    // From a metre and a half off, it glides back in a little over a tenth of a second.
    gun->fixedGrabedTransform->setLocalPosition({0, 0, 1.5f});
    gun->resetFixedGrabedTransformPosition();
    world.run(0.3s);
    EXPECT_LT(gun->fixedGrabedTransform->localPosition().length(), 0.05f);
}

// Defaults: a crate is held 3 m plus its width before the camera at a gain of 10, may stray 10.5 m (4 + 3 + 3 + 0.5)
// and 2 more once settled, settles after half a second, and the charge climbs at 1500 a second to 3500.
TEST(GravityGunHold, TheFreeHoldsFiguresAndTheChargesClimb)
{
    TestWorld world;
    const auto gun = world.build<gravityGun>(R"(
        name: Gun
        components:
          gravityGun: {mainCameraTransform: Camera, grabbedObjectTag: Untagged, grabbedObjectLayer: Ignore Raycast,
                       ableToGrabTags: [Untagged]}
        children:
          Camera: {}
    )");
    const auto crate = world.build<Rigidbody>(R"(
        name: Crate
        position: [0, 0, 3]
        components:
          BoxCollider: {size: 1}
          Rigidbody: {useGravity: false}
    )");
    world.step();

    gun->grabCurrenObject(crate->object());
    ASSERT_EQ(gun->objectHeld, crate->object());
    EXPECT_FLOAT_EQ(gun->currentMaxDistanceHeld, 10.5f);
    world.step();
    EXPECT_TRUE(isNear(crate->velocity(), {0, 0, 10}, 0.01f)) << toText(crate->velocity());
    EXPECT_FALSE(gun->grabbed);
    world.run(0.55s);
    ASSERT_TRUE(gun->grabbed);

    gun->weaponActive = true;
    const float start = Time::now();
    for (int frame = 0; frame < 5; ++frame) {
        gun->inputHoldToLaunchObject();
        world.step();
    }
    EXPECT_NEAR(gun->holdTimer, 1500 * (Time::now() - start), 1500 * Time::delta() + 1);
    EXPECT_TRUE(gun->chargingThrowObject);
    while (Time::now() - start < 3) {
        gun->inputHoldToLaunchObject();
        world.step();
    }
    EXPECT_GE(gun->holdTimer, 3500);
    EXPECT_LT(gun->holdTimer, 3500 + 1500 * Time::delta() + 1);

    // Settled, it is let go once it is more than 12.5 m off.
    crate->transform()->setPosition({0, 0, 12.4f});
    crate->setVelocity(Vec3::zero);
    world.step();
    EXPECT_TRUE(gun->isGrabbedObject());
    crate->transform()->setPosition({0, 0, 12.6f});
    crate->setVelocity(Vec3::zero);
    world.step();
    EXPECT_FALSE(gun->isGrabbedObject());
}

// A character is held by its hips, but what the gun took is the character: its own grab settings answer the drop.
TEST(GravityGunDrop, ACharacterHeldByItsHipsFiresTheCharactersDropEvents)
{
    TestWorld world;
    const auto gun = world.build<gravityGun>(R"(
        name: Gun
        components:
          gravityGun: {mainCameraTransform: Camera, grabbedObjectTag: Untagged, grabbedObjectLayer: Ignore Raycast}
        children:
          Camera: {}
    )");
    const auto character = world.spawn<playerController>("character/character", {0, 0, 3});
    const Ref<SceneObject> body = character->object();
    gun->ableToGrabTags.add(Tag(body->tag()));
    const auto properties = body->addComponent<grabObjectProperties>();
    properties->useEventsOnDropObject = true;
    int drops = 0;
    properties->eventOnDropObject.addListener(nullptr, [&] { drops++; });
    world.step();

    gun->grabCurrenObject(body);
    ASSERT_TRUE(gun->grabbedObjectIsRagdoll);
    ASSERT_TRUE(gun->objectHeld);
    ASSERT_NE(gun->objectHeld, body);
    gun->dropObject();
    EXPECT_EQ(drops, 1);
    // The drop gives the body back its tag and forgets that the hold was by the hips.
    EXPECT_EQ(body->tag(), gun->originalGrabbedObjectTag);
    EXPECT_FALSE(gun->grabbedObjectTagLayerStored);
    EXPECT_FALSE(gun->grabbedObjectIsRagdoll);
}

TEST(HealerBeam, LeftAtItsDefaultsItDrainsAndChangingModeMakesItHeal)
{
    TestWorld world;
    const auto healer = world.build<healerWeapon>(R"(
        name: Healer
        components:
          healerWeapon: {canHeal: true, healRate: 0.1, healtAmount: 10, canDamage: true, damageRate: 0.1,
                         damageAmount: 10}
    )");
    const auto target = world.build<health>(R"(
        name: Target
        position: [0, 1, 3]
        components:
          BoxCollider: {size: [1, 2, 0.5]}
          health: {healthAmount: 50, maxHealthAmount: 100, objectIsCharacter: false}
    )");
    world.step();
    EXPECT_FALSE(healer->healModeActive);

    // Drain: one hit of 10 at the first due step, 0.1 s after the target was taken.
    healer->downButtonAction();
    healer->changeTriggerState(true, target->object(), Time::now());
    world.run(0.15s);
    EXPECT_FLOAT_EQ(target->healthAmount, 40);
    healer->upButtonAction();

    // Heal mode with no weapon to draw the heal from: the first due step lets go of the target, health unchanged.
    healer->changeMode();
    EXPECT_TRUE(healer->healModeActive);
    healer->downButtonAction();
    healer->changeTriggerState(true, target->object(), Time::now());
    world.run(0.15s);
    EXPECT_FALSE(healer->currentHealthElement);
    EXPECT_FLOAT_EQ(target->healthAmount, 40);
}

namespace {

class ToolsAtTheStation : public testing::Test, public PlaySession {
protected:
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    bool walkedIn = false;

    /// The tool of that name in the hands, as the station's table gives it.
    template <typename T> Ref<T> draw(std::string_view pickup, std::string_view tool)
    {
        if (!walkedIn) walkIntoField(*this, 4);
        walkedIn = true;
        const Vec3 at =
            findObject("Tools Station")
                ->transform()
                ->inverseTransformPoint(findObject(fmt::format("Tools Station/{}", pickup))->transform()->position());
        const bool firstRow = at.z < -8;  // Faced from the field's middle; the second row from the first.
        goTo("Tools Station", {at.x, 0, at.z + (firstRow ? 0.9f : -0.9f)}, firstRow ? 180 : 0);
        world.run(0.5s);
        user.press(KeyCode::E);
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && hub->getCurrentWeaponName() == tool; }, 3s);
        return hub->getWeaponSystemByName(tool)->object()->getComponentInChildren<T>();
    }
};

}

TEST_F(ToolsAtTheStation, AGravityGunReleaseAtAChargeOfUpTo300IsNoThrowAndAboveItIs)
{
    const auto gun = draw<gravityGun>("Gravity Gun", "Gravity Gun");
    ASSERT_TRUE(gun);
    const Ref<SceneObject> crate = findObject("Tools Station/Tools Crate 4");

    for (const bool charged : {false, true}) {
        SCOPED_TRACE(charged);
        gun->grabCurrenObject(crate);
        gun->objectFocus = true;
        world.runUntil([&] { return gun->isCarryingObject(); }, 2s);
        ASSERT_TRUE(gun->isCarryingObject());
        // 0.15 s of charge at 1500 a second is 225; 0.3 s is 450.
        const int frames = charged ? 18 : 9;
        for (int frame = 0; frame < frames; ++frame) {
            gun->inputHoldToLaunchObject();
            world.step();
        }
        gun->inputReleaseToLaunchObject();
        EXPECT_FALSE(gun->isGrabbedObject());
        EXPECT_EQ(static_cast<bool>(crate->getComponent<launchedObjects>()), charged);
        world.run(1s);
    }
}

TEST_F(ToolsAtTheStation, AnAttractReleaseWithinHalfASecondKeepsTheCratesAndALowChargeDropsThemWhereTheyAre)
{
    const auto tool = draw<attrackObjectsSystem>("Attract Tool", "Attract Tool");
    ASSERT_TRUE(tool);
    goTo("Tools Station", {1.6f, 0, -5.2f}, 0);
    world.run(0.5s);

    tool->inputGrabObjects();
    ASSERT_TRUE(world.runUntil([&] { return tool->isCarryingObjects(); }, 1s));
    world.run(0.2s);
    tool->inputReleaseToLaunchObject();
    EXPECT_TRUE(tool->isCarryingObjects()) << "too early";
    world.run(0.5s);

    List<Ref<SceneObject>> crates;
    for (const auto& held : tool->grabbedObjectList) crates.add(held->objectToMove);
    tool->inputHoldToLaunchObject();  // One frame of charge: far below 300.
    tool->inputReleaseToLaunchObject();
    EXPECT_FALSE(tool->isCarryingObjects());
    ASSERT_FALSE(crates.empty());
    for (const auto& crate : crates) {
        EXPECT_FALSE(crate->getComponent<launchedObjects>()) << crate->path();
        EXPECT_TRUE(crate->getComponent<Rigidbody>()->useGravity()) << crate->path();
    }
}

TEST_F(ToolsAtTheStation, TheHealerSpendsEachStepsAmountRoundedHalvesToEvenAndDropsAFullTarget)
{
    const auto healer = draw<healerWeapon>("Healer", "Healer");
    ASSERT_TRUE(healer);
    playerWeaponSystem& cell = *hub->getWeaponSystemByName("Healer");
    const Ref<SceneObject> car = findObject("Tools Station/Knocked Car");
    applyDamage::checkHealth({.objectToDamage = car, .damageAmount = 100, .position = car->transform()->position()});
    healer->canRefillFuel = false;
    healer->healRate = 0.5f;
    healer->layer = LayerMask();  // The beam's ray finds nothing, so the target given stays the target.

    for (const auto& [amount, spent] : {std::pair{2.5f, 2}, {3.5f, 4}}) {
        healer->healtAmount = amount;
        const int before = cell.getWeaponClipSize();
        healer->changeTriggerState(true, car, Time::now());
        healer->downButtonAction();
        healer->changeTriggerState(true, car, Time::now());
        world.run(0.52s);
        healer->upButtonAction();
        EXPECT_EQ(before - cell.getWeaponClipSize(), spent) << amount;
    }

    // At full health the first due step lets go of the target.
    applyDamage::setHeal(1000, car);
    healer->downButtonAction();
    healer->changeTriggerState(true, car, Time::now());
    world.run(0.6s);
    EXPECT_FALSE(healer->currentHealthElement);
    healer->upButtonAction();
}

TEST_F(ToolsAtTheStation, AFlamethrowerThatRunsDryGoesOutAndStaysOutUntilLitAgainOnceLoaded)
{
    const auto flame = draw<flamethrowerWeapon>("Flamethrower", "Flamethrower");
    ASSERT_TRUE(flame);
    playerWeaponSystem& tank = *hub->getWeaponSystemByName("Flamethrower");
    tank.weaponSettings.clipSize = 3;
    flame->useEnergyRate = 0.1f;
    flame->amountEnergyUsed = 1;
    flame->playSoundRate = 0.5f;
    flame->minDelayToPlaySound = 0.2f;

    // The game has run longer than both sound delays: the sound plays at the first step.
    const float litAt = Time::now();
    flame->enableWeapon();
    ASSERT_TRUE(flame->isWeaponEnabled());
    EXPECT_TRUE(world.runUntil([&] { return flame->initialSoundWaitChecked; }, 0.05s));
    EXPECT_LT(flame->lastTimeSoundPlayed - litAt, 0.05f);

    // Three rounds at one a tenth of a second.
    ASSERT_TRUE(world.runUntil([&] { return flame->reloading; }, 1s));
    EXPECT_FALSE(flame->isWeaponEnabled());
    flame->enableWeapon();
    EXPECT_FALSE(flame->isWeaponEnabled()) << "out of fuel";

    tank.weaponSettings.clipSize = 5;
    ASSERT_TRUE(world.runUntil([&] { return !flame->reloading; }, 3s));
    EXPECT_FALSE(flame->isWeaponEnabled());
    flame->enableWeapon();
    EXPECT_TRUE(flame->isWeaponEnabled());
    flame->disableWeapon();
}

// A photo along +z finds the post it hits 10 m off; with the capsule it also finds the post half a metre beside that
// line, though not the one 3 m beside it. Each found post is told, and with it the object that the phone sends.
TEST(SmartphonePhoto, TheCapsuleFindsEveryObjectRoundTheLineToTheFirstHit)
{
    for (const bool capsule : {false, true}) {
        SCOPED_TRACE(capsule);
        TestWorld world;
        const auto phone = world.build<smartphoneDevice>(R"(
            name: Phone
            components:
              smartphoneDevice:
                canMakePhotos: true
                checkObjectFoundOnCapture: true
                rayDistanceToCheckObjectFound: 20
                layerToCheckObjectFound: [Default]
                capsuleCastRadius: 1
                raycastTransform: .
                sendObjectOnCapture: true
        )");
        phone->useCapsuleRaycast = capsule;
        phone->objectToSendOnCapture = phone->object();
        const auto post = [&](Vec3 position) {
            return world.build<eventObjectFoundOnCaptureSystem>(fmt::format(R"(
                position: [{}, 0, {}]
                components:
                  BoxCollider: {{size: [0.4, 2, 0.4]}}
                  eventObjectFoundOnCaptureSystem: {{useEventToSendObject: true}}
            )",
                                                                            position.x, position.z));
        };
        const auto hit = post({0, 0, 10});
        const auto beside = post({0.5f, 0, 5});
        const auto far = post({3, 0, 5});
        std::vector<Ref<SceneObject>> sent;
        for (const auto& each : {hit, beside, far})
            each->eventToSendObject.addListener(nullptr, [&](Ref<SceneObject> object) { sent.push_back(object); });
        world.step();

        phone->takePhoto();
        EXPECT_TRUE(hit->eventTriggered);
        EXPECT_EQ(beside->eventTriggered, capsule);
        EXPECT_FALSE(far->eventTriggered);
        EXPECT_EQ(sent.size(), capsule ? 2u : 1u);
        for (const auto& object : sent) EXPECT_EQ(object, phone->object());
    }
}

}
