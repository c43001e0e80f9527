// A rifle on the ground lies on its side, as a rifle does: the one that a fallen gunman lets go of, and the one that
// a level sets down by the car park's stop.
#include "damage/health/health.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

TEST(DroppedGuns, ARifleLiesOnItsSideAndNotOnItsNarrowUnderside)
{
    TestWorld world;
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 7);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    world.run(1s);
    const Ref<SceneObject> gunman = findObject("Levels/Level 8/Gang/Gunman 1/Character");
    ASSERT_TRUE(gunman);
    gunman->getComponent<health>()->killByButton();
    world.run(4s);

    int rifles = 0;
    for (const Ref<weaponPickup>& gun : findAllInScene<weaponPickup>()) {
        if (gun->object()->name() != "Rifle") continue;
        const bool dropped = Vec3::distance(gun->transform()->position(), gunman->transform()->position()) < 4;
        if (!dropped && gun->object()->path() != "Levels/Level 8/Environment/Rifle") continue;
        SCOPED_TRACE(dropped ? "the fallen gunman's rifle" : "the rifle by the stop");
        ++rifles;
        // The box is 6 cm across the gun and 26 cm from its sights to its magazine: on its side, 6 cm stand up.
        const Bounds box = gun->object()->getComponent<Collider>()->bounds();
        EXPECT_LT(box.size().y, 0.1f) << "it stands " << box.size().y << " m high";
        EXPECT_LT(box.min().y, 0.05f) << "it has not come down";
    }
    EXPECT_EQ(rifles, 2);
}

}
}
