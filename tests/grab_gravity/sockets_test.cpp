#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "grab_gravity/place/objectToPlaceSystem.h"
#include "grab_gravity/place/putObjectSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A pedestal at the origin and whatever is dropped into its slot, 1.6 m up.
struct Pedestal {
    explicit Pedestal(std::string_view extra = "")
    {
        socket = world.build<putObjectSystem>(fmt::format(R"(
            extends: devices/pedestal_socket
            components:
              putObjectSystem: {{{}}}
        )",
                                                          extra));
        world.build("extends: city/ground");
    }

    Ref<SceneObject> drop(std::string_view templatePath, Vec3 position = {0, 1.6f, 0})
    {
        return world.spawn(templatePath, position);
    }

    bool seated(Ref<SceneObject> thing)
    {
        return world.runUntil([&] { return socket->objectAdjustedToPlacePosition; }, 5s) &&
               thing->transform()->parent() == socket->placeToPutObject &&
               isNear(thing->transform()->position(), socket->placeToPutObject->position(), 0.02f);
    }

    TestWorld world;
    Ref<putObjectSystem> socket;
};

TEST(Sockets, APedestalTakesEveryListedNameExactlyAsWritten)
{
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case& c : {Case{"Crate", true}, Case{"Pipe", true}, Case{"crate", false}, Case{"Crates", false}}) {
        SCOPED_TRACE(c.name);
        Pedestal pedestal;
        const auto crate = pedestal.world.build(fmt::format(R"(
            extends: grab/crate
            position: [0, 1.6, 0]
            components: {{objectToPlaceSystem: {{objectName: "{}"}}}}
        )",
                                                            c.name));
        EventCount placed(pedestal.socket->objectPlacedEvent);
        pedestal.world.run(1s);
        EXPECT_EQ(pedestal.socket->objectPlaced, c.taken);
        EXPECT_EQ(placed(), c.taken ? 1 : 0);
        if (c.taken) EXPECT_TRUE(pedestal.seated(crate));
    }
}

TEST(Sockets, APlacedObjectIsKinematicAndGlidesOntoThePlace)
{
    Pedestal pedestal;
    const auto barrel = pedestal.drop("grab/barrel", {0.4f, 1.9f, 0.3f});
    ASSERT_TRUE(pedestal.seated(barrel));
    EXPECT_TRUE(barrel->getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(isNear(barrel->transform()->localRotation(), Quat::identity, 0.3f));
    EXPECT_EQ(barrel->getComponent<objectToPlaceSystem>()->currentPutObjectSystem, pedestal.socket);
}

// Half a metre at 3 m/s is a glide of 1/6 s: at 60 frames a second each frame adds 0.1 to t, and the object moves by at
// most t metres. The first move comes with the placing itself, the landing with the third, and the end a frame later.
TEST(Sockets, TheGlideMovesAtOnceAndEndsTheFrameAfterItLands)
{
    Pedestal pedestal;
    pedestal.world.step();
    const Vec3 place = pedestal.socket->placeToPutObject->position();
    const auto crate = pedestal.drop("grab/crate", place + Vec3{0.5f, 0, 0});
    crate->getComponent<Rigidbody>()->setKinematic(true);

    const float frame = Time::delta();
    ASSERT_NEAR(frame, 1.0f / 60, 1e-4f);
    pedestal.socket->checkTriggerInfo(crate->getComponent<Collider>(), true);
    ASSERT_TRUE(pedestal.socket->objectPlaced);
    EXPECT_NEAR(crate->transform()->localPosition().length(), 0.4f, 1e-3f);
    EXPECT_FALSE(pedestal.socket->objectAdjustedToPlacePosition);

    pedestal.world.step();
    EXPECT_NEAR(crate->transform()->localPosition().length(), 0.2f, 1e-3f);
    pedestal.world.step();
    EXPECT_NEAR(crate->transform()->localPosition().length(), 0, 1e-3f);
    EXPECT_FALSE(pedestal.socket->objectAdjustedToPlacePosition);
    pedestal.world.step();
    EXPECT_TRUE(pedestal.socket->objectAdjustedToPlacePosition);
}

// Without a speed the glide's duration would be a division by zero: the object lands at once instead, from however far.
TEST(Sockets, ASocketWithNoSpeedPutsTheObjectInPlaceAtOnce)
{
    {
        Pedestal pedestal("placeObjectPositionSpeed: 0");
        pedestal.world.step();
        const Vec3 place = pedestal.socket->placeToPutObject->position();
        const auto crate = pedestal.drop("grab/crate", place + Vec3{2.5f, 0, 0});
        crate->getComponent<Rigidbody>()->setKinematic(true);
        pedestal.socket->checkTriggerInfo(crate->getComponent<Collider>(), true);
        ASSERT_TRUE(pedestal.socket->objectPlaced);
        EXPECT_TRUE(isNear(crate->transform()->localPosition(), Vec3::zero, 1e-4f));
    }

    Pedestal pedestal("placeObjectPositionSpeed: 0");
    const auto crate = pedestal.drop("grab/crate");
    ASSERT_TRUE(pedestal.world.runUntil([&] { return pedestal.socket->objectAdjustedToPlacePosition; }, 1s));
    const Vec3 local = crate->transform()->localPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_TRUE(isNear(local, Vec3::zero, 0.01f));
    EXPECT_TRUE(pedestal.world.logged("has no placeObjectPositionSpeed"));
}

TEST(Sockets, TakingThePlacedObjectWithinTheDistancePutsItBackWithoutAnEvent)
{
    Pedestal pedestal;
    const auto crate = pedestal.drop("grab/crate");
    ASSERT_TRUE(pedestal.seated(crate));
    const auto marker = crate->getComponent<objectToPlaceSystem>();
    EventCount placed(pedestal.socket->objectPlacedEvent);
    EventCount removed(pedestal.socket->objectRemovedEvent);

    // Held, lifted a little and let go again within the metre: back in place, quietly.
    marker->setObjectInGrabbedState(true);
    EXPECT_TRUE(pedestal.socket->checkingIfObjectIsRemoved);
    crate->transform()->setPosition(crate->transform()->position() + Vec3{0, 0.4f, 0});
    pedestal.world.step();
    marker->setObjectInGrabbedState(false);
    pedestal.world.step();
    ASSERT_TRUE(pedestal.seated(crate));
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(removed(), 0);

    // Held and carried off: removed, announced once, and no longer the place's.
    marker->setObjectInGrabbedState(true);
    crate->transform()->setPosition({3, 1, 0});
    pedestal.world.step();
    EXPECT_FALSE(pedestal.socket->objectPlaced);
    EXPECT_EQ(removed(), 1);
    EXPECT_NE(crate->transform()->parent(), pedestal.socket->placeToPutObject);
}

TEST(Sockets, TheLastObjectComingBackTooSoonIsTakenOnlyAfterTheWait)
{
    Pedestal pedestal("useLimitToCheckIfObjectRemoved: false, updateTriggerStateAfterWait: true");
    const auto crate = pedestal.drop("grab/crate");
    ASSERT_TRUE(pedestal.seated(crate));

    // Taken out, it leaves the slot and is thrown straight back into it.
    crate->getComponent<objectToPlaceSystem>()->setObjectInGrabbedState(true);
    crate->getComponent<objectToPlaceSystem>()->setObjectInGrabbedState(false);
    crate->transform()->setPosition({4, 1.6f, 0});
    pedestal.world.step(3);
    crate->transform()->setPosition({0, 1.6f, 0});
    crate->getComponent<Rigidbody>()->setKinematic(true);
    pedestal.world.step(3);
    EXPECT_FALSE(pedestal.socket->objectPlaced);
    EXPECT_TRUE(pedestal.world.logged("same object to soon, pausing"));

    // The trigger looks again after 0.7 s, and finds it still there.
    EXPECT_TRUE(pedestal.world.runUntil([&] { return pedestal.socket->objectPlaced; }, 2s));
}

TEST(Sockets, OthersPlacedBeforeMustBeExactlyTheNumberNeeded)
{
    for (const int counted : {0, 1, 2}) {
        SCOPED_TRACE(counted);
        Pedestal pedestal("needsOtherObjectPlacedBefore: true, numberOfObjectsToPlaceBefore: 1");
        for (int i = 0; i < counted; i++) pedestal.socket->increaseNumberObjectsPlaced();
        pedestal.drop("grab/crate");
        pedestal.world.run(0.5s);
        EXPECT_EQ(pedestal.socket->objectPlaced, counted == 1);
    }
}

TEST(Sockets, TheCounterDoesNotGoBelowZero)
{
    Pedestal pedestal;
    pedestal.socket->decreaseNumberObjectsPlaced();
    EXPECT_EQ(pedestal.socket->currentNumberObjectsPlaced, 0);
}

TEST(Sockets, AnObjectTurnedTooFarIsTakenOnlyOnceItIsSquare)
{
    Pedestal pedestal("useRotationLimit: true, maxUpRotationAngle: 30, maxForwardRotationAngle: 30");
    const auto crate = pedestal.drop("grab/crate");
    crate->getComponent<Rigidbody>()->setKinematic(true);
    crate->transform()->setRotation(Quat::euler(0, 50, 0));
    pedestal.world.run(0.5s);
    EXPECT_FALSE(pedestal.socket->objectPlaced);
    EXPECT_TRUE(pedestal.socket->objectInsideTrigger);

    crate->transform()->setRotation(Quat::euler(0, 25, 0));
    pedestal.world.step(2);
    EXPECT_TRUE(pedestal.socket->objectPlaced);
}

TEST(Sockets, DroppingThePlacedObjectPushesItOutAlongThePlace)
{
    Pedestal pedestal;
    const auto crate = pedestal.drop("grab/crate");
    ASSERT_TRUE(pedestal.seated(crate));
    pedestal.socket->dropCurrentObjectPlaced(true);
    const auto body = crate->getComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    pedestal.world.step();
    EXPECT_GT(Vec3::dot(body->velocity(), pedestal.socket->placeToPutObject->forward()), 0.3f);
    EXPECT_FALSE(pedestal.socket->objectPlaced);
}

/// A fuse box on a wall at the origin, facing +z, waiting for the fuse named "Fuse".
struct FuseBox {
    explicit FuseBox(std::string_view fuseTemplate = "grab/fuse")
    {
        world.build("extends: city/ground");
        fuse = world.spawn(fuseTemplate, {0, 1.3f, 0.6f});
        fuse->setName("The Fuse");
        fuse->getComponent<Rigidbody>()->setKinematic(true);
        other = world.spawn("grab/fuse", {5, 1, 0});
        socket = world.build<putObjectSystem>("extends: devices/fuse_box\nposition: [0, 0, 0]");
        socket->certainObjectToPlace = fuse;
    }

    TestWorld world;
    Ref<SceneObject> fuse;
    Ref<SceneObject> other;
    Ref<putObjectSystem> socket;
};

TEST(Sockets, AFuseBoxTakesOnlyItsOwnFuseAndKeepsIt)
{
    FuseBox box;
    box.other->getComponent<Rigidbody>()->setKinematic(true);
    box.other->transform()->setPosition({0, 1.3f, 0.6f});
    box.fuse->transform()->setPosition({4, 1, 0});
    box.world.run(0.5s);
    EXPECT_FALSE(box.socket->objectPlaced);

    box.fuse->transform()->setPosition({0.1f, 1.2f, 0.7f});
    ASSERT_TRUE(box.world.runUntil([&] { return box.socket->objectAdjustedToPlacePosition; }, 3s));
    EXPECT_EQ(box.socket->currentObjectPlaced, box.fuse);
    // It stays: the marker no longer answers a grab, and it cannot be carried off in the hands.
    EXPECT_FALSE(box.fuse->getComponent<objectToPlaceSystem>()->objectToPlacedEnabled);
    EXPECT_FALSE(box.fuse->getComponent<grabPhysicalObjectSystem>()->grabObjectPhysically);
    box.fuse->getComponent<objectToPlaceSystem>()->setObjectInGrabbedState(true);
    EXPECT_TRUE(box.socket->objectPlaced);
}

// Set down short of the box, the fuse's reach, a trigger of its own, met the box's slot before the fuse did: the box
// took that trigger by itself off the fuse and seated it, and counted the fuse placed while it lay on the ground. What
// the box takes is the fuse, whichever of its colliders meets the slot.
TEST(Sockets, AFuseBoxMetByTheFusesReachTakesTheWholeFuse)
{
    FuseBox box;
    const Ref<Transform> reach = box.fuse->transform()->find("Grab Trigger");
    ASSERT_TRUE(reach && reach->object()->getComponent<Collider>()->isTrigger());
    // Its body well clear of the slot, 1.2 m deep before the box, and its reach over it.
    box.fuse->transform()->setPosition({0, 1.3f, 2.4f});
    ASSERT_TRUE(box.world.runUntil([&] { return box.socket->objectPlaced; }, 2s)) << "the reach did not meet the slot";
    EXPECT_EQ(box.socket->currentObjectPlaced, box.fuse);
    EXPECT_EQ(reach->parent(), box.fuse->transform()) << "the reach was taken off the fuse";
    ASSERT_TRUE(box.world.runUntil([&] { return box.socket->objectAdjustedToPlacePosition; }, 4s));
    EXPECT_TRUE(isNear(box.fuse->transform()->position(), box.socket->placeToPutObject->position(), 0.02f));
}

// The socket reads the placed object's marker to place, announce and let it out: without one it refuses it.
TEST(Sockets, AFuseBoxWhoseFuseHasNoMarkerRefusesItWithAWarning)
{
    FuseBox box;
    destroyNow(box.fuse->getComponent<objectToPlaceSystem>());
    box.world.run(0.5s);
    EXPECT_FALSE(box.socket->objectPlaced);
    EXPECT_TRUE(box.world.logged("has no objectToPlaceSystem"));
}

}
}
