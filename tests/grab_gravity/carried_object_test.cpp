/*
 * Spawns a box on the ground and drives its grabPhysicalObjectSystem by direct calls, with no
 * input played. The fixture steps the world once after the spawn, so each test starts from a box
 * that is set up but not yet carried. Some tests feed colliders to checkTriggerInfo and read back
 * the list of users it keeps; the others carry, drop or switch the box and read its mass, layer,
 * trigger and tags.
 */
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

struct CarriedBox {
    CarriedBox()
    {
        world.build("extends: city/ground");
        carried = world.spawn<grabPhysicalObjectSystem>("grab/handled_box", {0, 0.3f, 0});
        world.step();
    }

    /// Someone who could carry it, on a layer of that name.
    Ref<Collider> user(std::string_view layer)
    {
        // The layer fills the single pair of braces; the doubled ones come out of fmt::format as
        // the plain braces that the yaml needs.
        const auto someone = world.build(fmt::format(R"(
            layer: {}
            components:
              CapsuleCollider: {{radius: 0.3, height: 1.8}}
        )",
                                                     layer));
        someone->addComponent<grabObjects>();
        return someone->getComponent<Collider>();
    }

    TestWorld world;
    Ref<grabPhysicalObjectSystem> carried;
};

TEST(CarriedObjects, OnlyUsersOnTheLayersForUsersAreOffered)
{
    CarriedBox box;
    const auto player = box.user("player");
    const auto passerBy = box.user("Default");
    // The passer-by enters first, so a list of one that names the player shows that he was
    // refused, not merely outnumbered.
    box.carried->checkTriggerInfo(passerBy, true);
    box.carried->checkTriggerInfo(player, true);
    ASSERT_EQ(box.carried->grabObjectsList.size(), 1);
    EXPECT_EQ(box.carried->currentUser, player->object());

    box.carried->checkTriggerInfo(player, false);
    EXPECT_TRUE(box.carried->grabObjectsList.empty());
}

TEST(CarriedObjects, ALimpCharacterIsNotOfferedToItself)
{
    CarriedBox box;
    const auto himself = box.user("player");
    box.carried->objectIsCharacter = true;
    // He stands on the layer that the test above sees accepted, so an empty list can come only
    // from his being the carried character.
    box.carried->character = himself->object();
    box.carried->checkTriggerInfo(himself, true);
    EXPECT_TRUE(box.carried->grabObjectsList.empty());
}

TEST(CarriedObjects, WhileCarriedItsBodiesWeighTheSetMassAndIgnoreRays)
{
    CarriedBox box;
    box.carried->setRigidbodyMassValue = true;
    box.carried->rigidbodyMassValue = 1;
    const auto body = box.carried->getComponent<Rigidbody>();
    const auto carrier = box.world.build("name: Carrier");

    box.carried->grabObject(carrier);
    EXPECT_TRUE(box.carried->objectGrabed);
    EXPECT_FLOAT_EQ(body->mass(), 1);
    EXPECT_EQ(body->object()->layer(), Layers::ignoreRaycast);
    EXPECT_FALSE(box.carried->grabObjectTrigger->enabled());

    box.carried->dropObject();
    // The drop has to bring back the box's own 12 in place of the 1 set for the carry.
    EXPECT_FLOAT_EQ(body->mass(), 12);
    EXPECT_EQ(body->object()->layer(), Layers::defaultLayer);
    EXPECT_TRUE(box.carried->grabObjectTrigger->enabled());

    // The bodies were counted at the first carry: one added since is left alone.
    const auto added = box.world.build("components: {Rigidbody: {mass: 3}}");
    // Made a child of the box, it would take the set mass of 1 if the bodies were counted again at
    // this carry.
    added->transform()->setParent(box.carried->transform());
    box.carried->grabObject(carrier);
    EXPECT_FLOAT_EQ(added->getComponent<Rigidbody>()->mass(), 3);
}

TEST(CarriedObjects, AnEmptyTagBecomesTheDefaultAndStays)
{
    CarriedBox box;
    box.carried->setActiveOrInactiveObjectState(false);
    EXPECT_EQ(box.carried->object()->tag(), "Untagged");
    box.carried->setActiveOrInactiveObjectState(true);
    EXPECT_EQ(box.carried->object()->tag(), "box");
    EXPECT_EQ(box.carried->tagForObjectWhenActive, "box");
    EXPECT_EQ(box.carried->tagForObjectWhenInactive, "Untagged");
}

TEST(CarriedObjects, PuttingAwayAnObjectThatIsNotCarriedChangesNothing)
{
    CarriedBox box;
    box.carried->setKeepOrCarryGrabbebObjectState(true);
    EXPECT_FALSE(box.carried->keepGrabbedObjectState);
}

}
}
