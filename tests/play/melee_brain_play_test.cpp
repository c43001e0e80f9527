// The melee brain in a real fight: the sparring partner at the melee station, against a player who trades blows
// with him and steps back.
#include "ai/navigation/AINavMesh.h"
#include "character/actions/playerActionSystem.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr std::string_view station = "Melee Station";

class MeleeBrainInPlay : public testing::Test, public PlaySession {
protected:
    Ref<SceneObject> partner = findObject("Melee Station/Sparring Partner/Character", Inactive::include);
    Ref<playerController> partnerBody = partner->getComponent<playerController>();
    Ref<AINavMesh> partnerNavigation = partner->getComponent<AINavMesh>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<grabObjects> hands = player->getComponent<grabObjects>();

    /// Onto the chalked square with the sword from the table, and invincible: the fight is about him.
    void stepOntoTheSquare()
    {
        goTo(station, {-5.2f, 0, 0.2f}, 0);
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Sword";
            },
            1s));
        user.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 1s));
        player->getComponent<health>()->invincible = true;
        goTo(station, {-1, 0, -2}, 0);
        world.run(0.3s);
        user.hold(KeyCode::W, 0.6s);
    }
};

}

// Blows traded, then the player steps back out of reach: the partner, whose navigation asks to come after him,
// walks after him, each time. He once stood where the exchange had left him, his legs asked to walk and none moving.
TEST_F(MeleeBrainInPlay, AfterAnExchangeOfBlowsThePartnerWalksAfterAPlayerWhoStepsBack)
{
    stepOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return partnerNavigation && !partnerNavigation->navMeshPaused; }, 3s));
    const Ref<health> partnerHealth = partner->getComponent<health>();
    partnerHealth->invincible = true;

    float longestStall = 0, stall = 0;
    std::string stalledIn;
    const auto watch = [&] {
        const Vec3 asked = partnerNavigation->getCurrentMovementDirection();
        const Vec3 moving = partner->getComponent<Rigidbody>()->velocity();
        if (asked.withY(0).length() > 0.5f && moving.withY(0).length() < 0.1f && !partnerHealth->dead) {
            stall += Time::delta();
            if (stall > longestStall) {
                longestStall = stall;
                stalledIn =
                    fmt::format("action {} ({}), can move {}, paused {}", partnerBody->getCurrentActionName(),
                                partnerBody->isActionActive(), partnerBody->canMove, partnerNavigation->navMeshPaused);
            }
        } else {
            stall = 0;
        }
    };
    for (int exchange = 0; exchange < 6; ++exchange) {
        // Up to him and a few cuts.
        for (int cut = 0; cut < 4; ++cut) {
            const Ref<Transform> frame = findObject(station)->transform();
            const Vec3 him = frame->inverseTransformPoint(partner->transform()->position()).withY(0);
            const Vec3 me = frame->inverseTransformPoint(position()).withY(0);
            const Vec3 towards = (him - me).normalized();
            goTo(station, him - towards * 1.1f, Math::atan2(towards.x, towards.z) * Math::radToDeg);
            user.press(KeyCode::Mouse0);
            world.runUntil([&] { return watch(), false; }, 0.7s);
        }
        // Back out of reach, and wait for him to come.
        user.keyDown(KeyCode::S);
        world.runUntil([&] { return watch(), false; }, 0.8s);
        user.keyUp(KeyCode::S);
        world.runUntil([&] { return watch(), false; }, 3s);
    }
    EXPECT_LT(longestStall, 1.5f) << stalledIn;
}

}
