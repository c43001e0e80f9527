// The weapons wheel on a bare hub: its slots laid round the ring and the slot under the arrow growing at its rate.
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane {

namespace {

// The component on the root refers by name to the child that holds the weapon system, so both
// parts come from one build.
constexpr std::string_view gunYaml = R"(
components:
  IKWeaponSystem: {weaponObject: Gun, weaponSystemManager: Gun, weaponEnabled: true}
children:
  Gun:
    components:
      playerWeaponSystem: {weaponSettings: {ammoPerClip: 5, clipSize: 5}}
)";

/// A wheel of 8 slots on a hub that owns three guns.
class WeaponsWheel : public testing::Test {
protected:
    WeaponsWheel()
    {
        hub = world.build<playerWeaponsManager>("{name: Hub, components: {playerWeaponsManager: {}}}");
        for (const char* name : {"Pistol", "Rifle", "Shotgun"}) {
            const Ref<IKWeaponSystem> gun = world.build<IKWeaponSystem>(gunYaml);
            // All guns share one text, so the name is what tells them apart when the slots are
            // compared.
            gun->weaponSystemManager->weaponSettings.Name = name;
            // The order in this list decides which gun gets which slot.
            hub->weaponsList.add(gun);
        }
        // The text holds a single slot element; the wheel's eight slots are made from it.
        wheel = world.build<weaponListManager>(R"({
            name: Wheel UI,
            components: {weaponListManager: {weaponListManagerEnabled: true, weaponsListElement: Slots/Slot,
                                              weaponsSlotsWheel: Slots}},
            children: {Slots: {children: {Slot: {
                components: {weaponSlotElement: {slotInfo: {slot: ., slotCenter: Center}}},
                children: {Center: {}}}}}}})");
        // The hub is linked before the first step, so the wheel has it when the world begins to
        // run.
        wheel->weaponsManager = hub;
        world.step();
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<weaponListManager> wheel;
};

}

TEST_F(WeaponsWheel, ThreeGunsTakeTheFirstThreeOfEightSlotsAThirdOfATurnApartAndTheRestStayHidden)
{
    ASSERT_EQ(wheel->weaponSlotInfoList.size(), 8);
    wheel->updateSlotsInfo();

    // The turn is divided by the guns and not by the slots: 360 / 3 = 120 degrees, where eight
    // slots would give 45.
    const float expected[] = {0, 120, 240};
    for (int i = 0; i < 8; i++) {
        const auto& slot = *wheel->weaponSlotInfoList[i];
        EXPECT_EQ(slot.slot->name(), "Weapon Slot " + toText(i + 1));
        EXPECT_EQ(slot.slotActive, i < 3) << i;
        EXPECT_EQ(slot.slot->activeSelf(), i < 3) << i;
        // The hub has just three guns, so reading its list for a hidden slot would go past the
        // end.
        if (i >= 3) continue;
        EXPECT_EQ(slot.Name, hub->weaponsList[i]->getWeaponSystemName());
        EXPECT_NEAR(Quat::angle(slot.slot->transform()->rotation(), Quat::angleAxis(expected[i], Vec3::forward)), 0,
                    0.01f)
            << slot.Name;
    }
}

TEST_F(WeaponsWheel, TheSlotUnderTheArrowScalesAtItsMultiplierInUnitsASecondAndWithoutSmoothingAtOnce)
{
    wheel->changeCurrentSlotMultiplier = 1.5f;
    const auto& slot = wheel->weaponSlotInfoList[0];
    const Ref<Transform> center = slot->slotCenter;
    const Vec3 grown(1.5f, 1.5f, 1.5f);

    // The scale moves as a whole, 1.5 units a second along the way from 1 to 1.5 on every axis (0.87 units long).
    wheel->changeSlotSize(slot, false, 1.5f, true);
    world.run(0.2s);
    // After 0.2 s the scale has moved 0.3 of the 0.87 units; the remaining 0.57 take about 0.38 s,
    // which the next 0.4 s cover. The tolerance of 0.03 allows for 0.02 s of timing.
    EXPECT_NEAR(Vec3::distance(center->localScale(), Vec3::one), 0.2f * 1.5f, 0.03f);
    EXPECT_FLOAT_EQ(center->localScale().x, center->localScale().z);
    world.run(0.4s);
    EXPECT_TRUE(isNear(center->localScale(), grown, 1e-5f));

    // With the flag set the slot shrinks back to a scale of one, whatever multiplier is passed;
    // here it is 0.
    wheel->changeSlotSize(slot, true, 0, true);
    world.run(0.2s);
    EXPECT_NEAR(Vec3::distance(center->localScale(), grown), 0.2f * 1.5f, 0.03f);
    world.run(0.4s);
    EXPECT_TRUE(isNear(center->localScale(), Vec3::one, 1e-5f));

    // No time passes before the check, so the scale has to be set within the call.
    wheel->changeSlotSize(slot, false, 2, false);
    EXPECT_TRUE(isNear(center->localScale(), Vec3(2, 2, 2), 1e-6f)) << "without smoothing at once";
}

}
