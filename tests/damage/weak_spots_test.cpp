// Where on a body a point lies, by the weak spots of its health, and the switches that others turn on a health while
// the game runs.
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A health at the origin with a head at 1.7 m, a body at 1 m, a spot with no place, a twin of the body at the same
/// height after it, and a belt a little in front of the body that the body's weapons stick to.
class WeakSpots : public testing::Test {
protected:
    WeakSpots()
    {
        owner->advancedSettings.useWeakSpots = true;
        owner->addWeakSpot(at("Head", {0, 1.7f, 0}), "Head", 2, false);
        owner->addWeakSpot(at("Body", {0, 1, 0}), "Body", 1.5f, false);
        owner->addWeakSpot(nullptr, "Nowhere", 1, false);
        owner->addWeakSpot(at("Twin", {0, 1, 0}), "Twin", 1, false);
        spots[0]->useBoneTransformToAttachWeapons = true;
        spots[1]->transformToAttachWeapons = at("Belt", {0, 0.9f, 0.2f});
    }

    Ref<Transform> at(std::string name, Vec3 position)
    {
        const Ref<Transform> place = createObject(std::move(name), owner->transform())->transform();
        place->setPosition(position);
        return place;
    }

    TestWorld world;
    Ref<health> owner = world.add<health>("Owner");
    List<Shared<health::weakSpot>>& spots = owner->advancedSettings.weakSpots;
};

}

// A spot with no place counts as lying at the health for the nearest spot and the name check, and is passed over by
// the position search and the attach point; of two spots at one distance the first wins.
TEST_F(WeakSpots, TheLookUpsTakeTheNearestSpotAndTreatASpotWithoutAPlaceEachInItsOwnWay)
{
    struct Nearest {
        Vec3 point;
        int index;
    };
    for (const Nearest& c : {Nearest{{0, 0.1f, 0}, 2}, Nearest{{0, 1, 0}, 1}, Nearest{{0, 2, 0}, 0}}) {
        SCOPED_TRACE(toText(c.point));
        EXPECT_EQ(owner->getClosesWeakSpotIndex(c.point), c.index);
    }

    struct Position {
        const char* name;
        Vec3 point;
        List<std::string> names;
        bool filter;
        float maxDistance;
        Vec3 expected;
    };
    const Position positions[] = {
        {"the placeless spot is passed over", {0, 0.1f, 0}, {}, false, 0, {0, 1, 0}},
        {"no limit reaches any distance", {0, 3, 0}, {}, false, 0, {0, 1.7f, 0}},
        {"a limit of 1 with every spot farther", {0, 3, 0}, {}, false, 1, health::noWeakSpotPosition},
        {"only the names asked for", {0, 2, 0}, {"Body"}, true, 0, {0, 1, 0}},
        {"names ignored without the filter", {0, 2, 0}, {"Body"}, false, 0, {0, 1.7f, 0}},
    };
    for (const Position& c : positions) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            isNear(owner->getClosestWeakSpotPositionToPosition(c.point, c.names, c.filter, c.maxDistance), c.expected));
    }

    EXPECT_TRUE(owner->checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 0.1f, 0}, {"Nowhere"}, 0.5f));
    EXPECT_FALSE(owner->checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 0.1f, 0}, {"Head", "Body"}, 0.5f));
    EXPECT_TRUE(owner->checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 1.6f, 0}, {"Head"}, 0.5f));

    EXPECT_EQ(owner->getTransformToAttachWeaponsByClosestPosition({0, 0.1f, 0}), spots[1]->transformToAttachWeapons);
    EXPECT_EQ(owner->getTransformToAttachWeaponsByClosestPosition({0, 2, 0}), spots[0]->spotTransform);
}

// The nearest spot names itself in the log only while both the drawing and the damage notes are on.
TEST_F(WeakSpots, TheNearestSpotIsNamedInTheLogOnlyWithTheGizmoAndTheDamageNotes)
{
    for (const auto& [gizmo, notes] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(testing::Message() << "gizmo " << gizmo << ", notes " << notes);
        owner->advancedSettings.showGizmo = gizmo;
        owner->showDamageReceivedDebugInfo = notes;
        world.forgetLog();
        owner->getClosesWeakSpotIndex({0, 0.1f, 0});
        EXPECT_EQ(world.logged("Nowhere"), gizmo && notes);
    }
}

TEST_F(WeakSpots, TheSpotToolsResetMultipliersAndFireEveryEventInOrder)
{
    spots[0]->killedWithOneShoot = true;
    owner->resetWeakSpotDamageMultipliers();
    for (const auto& spot : spots) {
        EXPECT_FLOAT_EQ(spot->damageMultiplier, 1) << spot->name;
        EXPECT_FALSE(spot->killedWithOneShoot) << spot->name;
    }

    std::string order;
    for (const auto& spot : spots) spot->damageFunction.addListener(nullptr, [&, name = spot->name] { order += name; });
    owner->activateAllEventsOnDamageWeakSpotsList();
    EXPECT_EQ(order, "HeadBodyNowhereTwin");
    EXPECT_TRUE(owner->checkIfWeakSpotListContainsTransform(spots[3]->spotTransform));
    EXPECT_FALSE(owner->checkIfWeakSpotListContainsTransform(spots[1]->transformToAttachWeapons));
}

TEST(HealthSettings, TheRunTimeSwitchesSetWhatTheySayAndNoMore)
{
    TestWorld world;
    const auto life = world.add<health>("Owner");
    const auto fire = share(health::damageTypeInfo{.Name = "Fire", .damageTypeID = 2});
    life->damageTypeInfoList.add(fire);
    world.step();

    // Full protection at most.
    life->setBlockDamageProtectionAmount(1.5f);
    EXPECT_FLOAT_EQ(life->blockDamageProtectionAmount, 1);
    life->setBlockDamageProtectionAmount(0.4f);
    EXPECT_FLOAT_EQ(life->blockDamageProtectionAmount, 0.4f);

    // The general multiplier is switched only where the scene allows it.
    life->generalDamageMultiplerEnabled = false;
    life->setGeneralDamageMultiplerActiveState(true);
    EXPECT_FALSE(life->generalDamageMultiplerActive);
    life->generalDamageMultiplerEnabled = true;
    life->setGeneralDamageMultiplerActiveState(true);
    EXPECT_TRUE(life->generalDamageMultiplerActive);

    // Damage types by name; a name that no entry has changes nothing.
    life->enableOrDisableDamageTypeInfo("Fire", false);
    life->increaseDamageTypeInfo("Fire", 0.5f);
    life->setObtainHealthOnDamageTypeState("Fire", true);
    life->increaseDamageTypeInfo("Ice", 5);
    EXPECT_FALSE(fire->damageTypeEnabled);
    EXPECT_FLOAT_EQ(fire->damageTypeResistance, 1.5f);
    EXPECT_TRUE(fire->obtainHealthOnDamageType);
    EXPECT_EQ(life->damageTypeInfoList.size(), 1);

    // The aim point drops a unit for a crouch, or by the offset asked for, from where it started.
    ASSERT_TRUE(life->getPlaceToShoot());
    const Vec3 start = life->originalPlaceToShootPosition;
    life->changePlaceToShootPosition(true);
    EXPECT_TRUE(isNear(life->getPlaceToShoot()->localPosition(), start - Vec3::up));
    life->setPlaceToShootPositionOffset(0.4f);
    EXPECT_TRUE(isNear(life->getPlaceToShoot()->localPosition(), start - Vec3::up * 0.4f));
    life->changePlaceToShootPosition(false);
    EXPECT_TRUE(isNear(life->getPlaceToShoot()->localPosition(), start));
}

}

namespace Torvane {

// The humanoid spots come from the rig under the object's first child, in a fixed order with fixed multipliers; an
// animator anywhere else gives none and leaves the list as it was.
TEST(HumanoidWeakSpots, ComeFromTheRigUnderTheFirstChildOnly)
{
    TestWorld world;
    const auto rig = [&] {
        return world.build("{model: models/characters/metarig_humanoid.glb, components: {Animator: {avatar: "
                           "avatars/blender_metarig}}}");
    };

    const auto owner = world.add<health>("Owner");
    rig()->transform()->setParent(owner->transform());
    owner->addWeakSpot(nullptr, "Old", 3, true);
    owner->setHumanoidWeaKSpots();

    struct Spot {
        const char* name;
        float multiplier;
    };
    const Spot expected[] = {{"Head", 1},
                             {"Upper Body", 2},
                             {"Lower Body", 2},
                             {"Upper Left Leg", 2},
                             {"Lower Left Leg", 0.5f},
                             {"Upper Right Leg", 2},
                             {"Lower Right Leg", 0.5f},
                             {"Upper Left Arm", 2},
                             {"Lower Left Arm", 0.5f},
                             {"Upper Right Arm", 2},
                             {"Lower Right Arm", 0.5f}};
    const auto& spots = owner->advancedSettings.weakSpots;
    ASSERT_EQ(spots.size(), std::size(expected));
    for (int index = 0; index < spots.size(); ++index) {
        SCOPED_TRACE(expected[index].name);
        EXPECT_EQ(spots[index]->name, expected[index].name);
        EXPECT_FLOAT_EQ(spots[index]->damageMultiplier, expected[index].multiplier);
        EXPECT_FALSE(spots[index]->killedWithOneShoot);
        EXPECT_TRUE(spots[index]->spotTransform);
    }

    // The rig on the object itself, its first child an empty pivot.
    const Ref<SceneObject> body = rig();
    const auto standing = body->addComponent<health>();
    createObject("Pivot", body->transform())->transform()->setSiblingIndex(0);
    standing->addWeakSpot(nullptr, "Old", 3, true);
    standing->setHumanoidWeaKSpots();
    ASSERT_EQ(standing->advancedSettings.weakSpots.size(), 1);
    EXPECT_EQ(standing->advancedSettings.weakSpots[0]->name, "Old");
}

}
