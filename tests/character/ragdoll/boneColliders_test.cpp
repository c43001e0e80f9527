#include "character/ragdoll/ragdollActivator.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(BoneColliders, ARayRightAfterAMoveFindsTheBonesWhereTheMoveLeftThem)
{
    PlaySession play;
    play.world.run(0.5s);
    const Ref<ragdollActivator> ragdoll = play.player->getComponent<ragdollActivator>();
    const Ref<Transform> head = ragdoll->headTransform;
    const Ref<Collider> headCollider = head->getComponent<Collider>();
    ASSERT_TRUE(headCollider);
    // The player's bones take part in the physics only once he falls. Switched on, the head's must follow each move of
    // the man or of his bones, however made, in time for the next query.
    headCollider->setEnabled(true);
    headCollider->object()->setActive(true);
    const LayerMask layer = LayerMask::only(headCollider->object()->layer());

    // Straight down onto where the head's collider should be: nothing of the man lies above it.
    const auto hitFromAbove = [&](Vec3 centre) {
        RaycastHit hit;
        const bool found = Physics::raycast(centre + Vec3{0, 1.5f, 0}, Vec3::down, hit, 3, layer);
        return found && hit.collider == headCollider && std::abs(hit.point.x - centre.x) < 0.01f &&
               std::abs(hit.point.z - centre.z) < 0.01f;
    };
    const struct {
        const char* move;
        std::function<Vec3()> make;  ///< Moves, and gives how far the head went.
    } moves[] = {
        {"the man's own transform",
         [&] {
             play.player->transform()->setPosition(play.player->transform()->position() + Vec3{2, 0, 1});
             return Vec3{2, 0, 1};
         }},
        {"the head itself, by gameplay",
         [&] {
             head->setPosition(head->position() + Vec3{0.3f, 0, 0});
             return Vec3{0.3f, 0, 0};
         }},
        {"the hips, by gameplay",
         [&] {
             const Ref<Transform> hips = ragdoll->rootMotion;
             hips->setPosition(hips->position() + Vec3{0, 0, -0.5f});
             return Vec3{0, 0, -0.5f};
         }},
    };
    for (const auto& [move, make] : moves) {
        SCOPED_TRACE(move);
        play.world.step();
        const Vec3 before = headCollider->bounds().center;
        const Vec3 offset = make();
        EXPECT_TRUE(hitFromAbove(before + offset));
        EXPECT_TRUE(isNear(headCollider->bounds().center, before + offset));
    }
}

}
}
