// A lookout by the main street of "Training Ground": what stands between it and its targets.
#include "ai/brain/findObjectivesSystem.h"
#include "platform/physics/queries/queries.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

namespace Torvane {
namespace {

class VehicleUnderFire : public testing::Test, public PlaySession {
protected:
    VehicleUnderFire() { findObject("AI Saloon")->setActive(false); }

    Ref<vehicleHUDManager> vehicle(std::string_view name) const
    {
        return findObject(name)->getComponent<vehicleHUDManager>();
    }

    /// A lookout in its attack mode, `side` metres to the side of a point of the street, facing across it.
    Ref<findObjectivesSystem> postLookout(Vec3 street, float side)
    {
        const auto lookout =
            world.spawn("ai/lookout", street + Vec3(side, 0, 0), Quat::euler(0, side < 0 ? 90 : -90, 0));
        return lookout->getComponentInChildren<findObjectivesSystem>();
    }
};

TEST_F(VehicleUnderFire, ALookoutBesideTheStreetSeesThroughTheReachBoxOfAParkedCar)
{
    // A parked saloon's reach box stands between the lookout and the player; the lookout still sees the player.
    const auto saloon = vehicle("Parked Saloon");
    const Vec3 car = saloon->transform()->position();
    const auto lookout = postLookout(Vec3(car.x, 0, car.z), -6);
    player->playerTransform->setPose(Vec3(car.x + 3.2f, 0, car.z), Quat::euler(0, -90, 0));
    player->setPlayerVelocityToZero();
    world.step();
    lookout->placeToShoot = nullptr;
    lookout->targetIsVehicle = false;
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(lookout->rayCastPosition->position(),
                                 player->transform()->position() + Vec3::up - lookout->rayCastPosition->position(), hit,
                                 20, lookout->layerToCheckRaycastToViewTarget));
    ASSERT_TRUE(hit.collider->isTrigger()) << "the sight line crosses the reach box first";
    EXPECT_TRUE(lookout->checkIfTargetIsPhysicallyVisible(player->object(), false));
}

}
}
