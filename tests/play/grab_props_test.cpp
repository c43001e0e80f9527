// The carrying and placing lot, played by keyboard and by finger: the dispenser's crate onto the pedestal, the fuse
// into its box, the heavy crate dragged, and the lifting power's throw.
#include "character/ik/IKSystem.h"
#include "character/ik/firstPersonArmsSystem.h"
#include "devices/doors/doorSystem.h"
#include "grab_gravity/dispenser/objectDistributorSystem.h"
#include "grab_gravity/drag/dragObjectHandsSystem.h"
#include "grab_gravity/drag/dragObjectSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/place/putObjectSystem.h"
#include "grab_gravity/power/grabObjectsPowerSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// This number fills the "Lot 14/..." object paths and is also handed to goTo, so lookups and
// walking refer to the same lot. Change it here and both follow.
constexpr int propsLot = 14;

// The shared set-up for the tests below. It is not a testing::Test fixture: each TEST builds its
// own as a local, which lets it choose keyboard or phone before the session starts.
class PlayGrabProps : public PlaySession {
public:
    explicit PlayGrabProps(bool phone = false) : PlaySession(60, phone) {}

    Ref<SceneObject> find(std::string_view path) const { return findObject(fmt::format("Lot {}/{}", propsLot, path)); }
    // Finds a component on the named object or below it, inactive children included. A missing
    // object gives null instead of a crash, so callers assert the result before using it.
    template <class T> Ref<T> find(std::string_view path) const
    {
        const Ref<SceneObject> found = find(path);
        return found ? found->getComponentInChildren<T>(Inactive::include) : nullptr;
    }

    /// The Grab input: B, or on a phone its touch button.
    void grab()
    {
        // A finger goes down, stays 0.1 s and lifts, where the keyboard needs one press. Both ways
        // then run 0.6 s, so callers may check the outcome at once, even when they expect that
        // nothing happened.
        if (phone_) {
            constexpr int thumb = 2;
            user.fingerDown(thumb, TestUser::centreOf("Touch Buttons/On Foot/Grab"));
            world.run(0.1s);
            user.fingerUp(thumb);
        } else {
            user.press(KeyCode::B);
        }
        world.run(0.6s);
    }

    // Both members are initialised after the PlaySession base is complete, so the player exists
    // and the platform has been chosen by the time they are read.
    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    bool phone_ = Application::isPhone();
};

TEST(GrabProps, ACrateFromTheDispenserOnThePedestalHoldsTheWestGateOpen)
{
    PlayGrabProps play;
    const auto dispenser = play.find<objectDistributorSystem>("Dispenser");
    const auto gate = play.find<doorSystem>("Doors/West Door");
    ASSERT_TRUE(dispenser && gate);

    play.goTo(propsLot, {-4.2f, 0, -6.5f}, -90);
    play.user.press(KeyCode::E);
    ASSERT_TRUE(play.world.runUntil([&] { return static_cast<bool>(dispenser->currentObjectSpawned); }, 2s));
    // Kept here because the dispenser moves on once the crate is carried off; the pedestal check
    // further down needs this very crate to compare with.
    const Ref<SceneObject> crate = dispenser->currentObjectSpawned;
    play.world.run(0.8s);
    play.grab();
    ASSERT_TRUE(play.world.runUntil([&] { return play.hands->carryingPhysicalObject; }, 2s));
    // Carried off the tray, the dispenser is ready for the next.
    EXPECT_TRUE(play.world.runUntil([&] { return !dispenser->objectSpawned; }, 3s));
    EXPECT_EQ(dispenser->unitsText->text(), "4");
    TestUser::screenshot("grab_props_carried_crate.png");

    play.goTo(propsLot, {-3, 0, 1.3f}, 0);
    play.world.run(0.5s);
    // Carried into the pedestal's reach, it is taken out of the hands.
    const auto pedestal = play.find<putObjectSystem>("Pedestal");
    // No grab is pressed here: walking up is enough. The placing is awaited first and the gate
    // after it, since the gate takes time of its own to open.
    ASSERT_TRUE(play.world.runUntil([&] { return pedestal->objectPlaced; }, 3s));
    EXPECT_EQ(pedestal->currentObjectPlaced, crate);
    ASSERT_TRUE(play.world.runUntil([&] { return gate->isDoorOpened(); }, 4s));
    TestUser::screenshot("grab_props_pedestal.png");

    // Taken off again and carried away: the gate shuts.
    play.grab();
    ASSERT_TRUE(play.hands->carryingPhysicalObject);
    // Backing off for a second takes the crate out of the pedestal's reach, and only then are the
    // empty pedestal and the closing gate checked.
    play.user.hold(KeyCode::S, 1s);
    EXPECT_FALSE(pedestal->objectPlaced);
    EXPECT_TRUE(play.world.runUntil([&] { return gate->isDoorClosed(); }, 4s));
}

TEST(GrabProps, OnlyItsOwnFuseOpensTheEastGateByFinger)
{
    // Passing true starts the session as a phone, so every play.grab() in this test goes through
    // the touch button.
    PlayGrabProps play(true);
    const auto gate = play.find<doorSystem>("Doors/East Door");
    const auto fuseBox = play.find<putObjectSystem>("Fuse Box");
    ASSERT_TRUE(gate && fuseBox);

    const Ref<SceneObject> fuse = play.find("Fuse");
    play.goTo(propsLot, {2, 0, 0.2f}, 0);
    play.grab();
    ASSERT_TRUE(play.world.runUntil([&] { return play.hands->carryingPhysicalObject; }, 2s));
    // Being full-handed is not enough: another prop picked up by mistake would make the fuse box
    // checks below meaningless.
    EXPECT_EQ(play.hands->currentPhysicalObjectGrabbed, fuse);

    play.goTo(propsLot, {1.45f, 0, 3.7f}, 0);
    play.world.run(0.5s);
    TestUser::screenshot("grab_props_fuse_carried.png");
    // Unlike the pedestal, which takes a crate on approach, the fuse box is given its fuse by a
    // second grab.
    play.grab();
    // Waits until the fuse has been brought to its place in the box, a later and stricter point
    // than objectPlaced, before timing the gate.
    ASSERT_TRUE(play.world.runUntil([&] { return fuseBox->objectAdjustedToPlacePosition; }, 4s));
    ASSERT_TRUE(play.world.runUntil([&] { return gate->isDoorOpened(); }, 4s));
    TestUser::screenshot("grab_props_fuse_box.png");

    // Kept for good: a grab does not take it out again.
    play.grab();
    // Nothing can be awaited when nothing should happen; the 0.6 s that grab() runs gives a wrong
    // pick-up time to show.
    EXPECT_FALSE(play.hands->carryingPhysicalObject);
    EXPECT_TRUE(fuseBox->objectPlaced);
}

TEST(GrabProps, TheHeavyCrateIsTooHeavyToLiftAndIsDraggedByTheWalk)
{
    PlayGrabProps play;
    const auto crate = play.find<dragObjectSystem>("Heavy Crate");
    ASSERT_TRUE(crate);
    play.goTo(propsLot, {-3.5f, 0, -2.5f}, 0);
    play.world.run(0.5s);

    // Offered to the hands, it gets the grab's prompt, which names the action and promises no lift.
    const Ref<SceneObject> prompt = findObject("Grab Prompt", Inactive::include);
    ASSERT_TRUE(prompt && prompt->activeInHierarchy());
    EXPECT_EQ(findObject("Grab Prompt/Grab Key")->getComponent<Text>()->text(), "[B]");
    EXPECT_EQ(findObject("Grab Prompt/Grab Action")->getComponent<Text>()->text(), "Grab");

    // Grab finds it too heavy, and the weight panel says so.
    play.grab();
    EXPECT_FALSE(play.hands->carryingPhysicalObject);
    const Ref<SceneObject> panel = findObject("Weight Panel", Inactive::include);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->activeInHierarchy());
    const Ref<Text> weight = findObject("Weight Panel/Weight", Inactive::include)->getComponent<Text>();
    EXPECT_EQ(weight->text(), "400Kg");
    // Compares the width the text wants with the width of its rectangle; a longer weight or larger
    // font that no longer fits would fail here.
    EXPECT_LE(weight->preferredSize().x, weight->getComponent<RectTransform>()->rect().width) << "it keeps to its line";
    TestUser::screenshot("grab_props_weight_panel.png");

    // Dragging has its own key, E, apart from the grab on B. The 1.2 s let the crate finish
    // adjusting its position, so that the starting point read below is at rest.
    play.user.press(KeyCode::E);
    play.world.run(1.2s);
    ASSERT_TRUE(crate->objectGrabbed);
    EXPECT_FALSE(crate->adjustingObjectPosition);
    const Vec3 before = crate->transform()->position();
    // Both hands on the grips of the face before him.
    const auto grips = crate->getComponent<dragObjectHandsSystem>();
    ASSERT_TRUE(grips->handsOnGrips());
    const Ref<Animator> body = play.player->getComponent<IKSystem>()->animator;
    // Measures from the animated hand bone to the grip, so it shows where the body's hand really
    // ended up, not merely where it was told to go.
    const auto handOff = [&](HumanBone hand, const Ref<Transform>& grip) {
        return Vec3::distance(body->boneTransform(hand)->position(), grip->position());
    };
    EXPECT_LT(handOff(HumanBone::rightHand, crate->rightIKHandPosition), 0.1f);
    EXPECT_LT(handOff(HumanBone::leftHand, crate->leftIKHandPosition), 0.1f);
    const Transform& character = *play.player->transform();
    // Distances alone would pass with the grips on the far face or swapped over. In the
    // character's own space z runs forward and x to the right, so these two limits pin down the
    // face and the side.
    EXPECT_LT(character.inverseTransformPoint(crate->rightIKHandPosition->position()).z, 0.8f) << "on the near face";
    EXPECT_GT(character.inverseTransformPoint(crate->rightIKHandPosition->position()).x, 0.2f) << "on his right";
    TestUser::screenshot("grab_props_drag.png");
    play.user.hold(KeyCode::S, 1.5s);
    const Vec3 pulled = crate->transform()->position();
    EXPECT_GT(Vec3::distance(pulled, before), 1.5f);
    // Still square in front of the character, as far off as when it was taken, and held by the same grips.
    EXPECT_NEAR(Vec3::distance(pulled, play.player->transform()->position()), crate->distanceToPlayer, 0.25f);
    EXPECT_LT(handOff(HumanBone::rightHand, crate->rightIKHandPosition), 0.1f);
    TestUser::screenshot("grab_props_dragged_back.png");

    play.user.press(KeyCode::E);
    play.world.run(0.2s);
    // The crate, its grips and the character's IK each keep their own record of the hold, and all
    // three must clear. Walking on afterwards then shows that the crate stays where it was left.
    EXPECT_FALSE(crate->objectGrabbed);
    EXPECT_FALSE(grips->handsPlaced);
    EXPECT_FALSE(play.player->getComponent<IKSystem>()->objectGrabbed) << "the hands let go";
    play.user.hold(KeyCode::S, 1s);
    EXPECT_TRUE(isNear(crate->transform()->position(), pulled, 0.1f));
}

// In first person the view's own arms hold the crate's top edge while it is dragged, and let go with the drag.
TEST(GrabProps, InFirstPersonTheViewsArmsHoldTheDraggedCrate)
{
    PlayGrabProps play;
    const auto crate = play.find<dragObjectSystem>("Heavy Crate");
    const auto arms = play.player->getComponent<firstPersonArmsSystem>();
    ASSERT_TRUE(crate && arms);
    play.goTo(propsLot, {-3.5f, 0, -2.5f}, 0);
    // The view is changed before the drag begins, so the arms take hold in first person from the
    // start.
    play.user.press(KeyCode::V);
    play.world.run(0.5s);
    ASSERT_TRUE(play.player->isPlayerOnFirstPerson());

    play.user.press(KeyCode::E);
    play.world.run(1.2s);
    ASSERT_TRUE(crate->objectGrabbed);
    ASSERT_TRUE(arms->holdingGrips);
    // The limit is 0.01 here against 0.1 for the body's hands in the third-person test: the view's
    // arms must sit practically on the grips.
    EXPECT_LT(Vec3::distance(arms->rightArm->position(), crate->rightIKHandPosition->position()), 0.01f);
    EXPECT_LT(Vec3::distance(arms->leftArm->position(), crate->leftIKHandPosition->position()), 0.01f);
    TestUser::screenshot("grab_props_drag_first_person.png");

    play.user.hold(KeyCode::S, 1s);
    EXPECT_TRUE(arms->holdingGrips) << "held all the way back";
    play.user.press(KeyCode::E);
    play.world.run(0.2s);
    EXPECT_FALSE(crate->objectGrabbed);
    EXPECT_FALSE(arms->armsShown);
}

TEST(GrabProps, ThePadsPowerLiftsWhatLiesAroundAndThrowsItWhereTheViewRests)
{
    PlayGrabProps play;
    const auto power = play.player->getComponent<grabObjectsPowerSystem>();
    ASSERT_TRUE(power);
    EXPECT_FALSE(power->grabObjectsEnabled);

    const Ref<SceneObject> barrel = play.find("Lift Props/Barrel");
    play.goTo(propsLot, {4, 0, -8.6f}, 0);
    play.world.run(0.3s);
    ASSERT_TRUE(power->grabObjectsEnabled);
    play.user.press(KeyCode::Quote);
    play.world.run(1.5s);
    ASSERT_TRUE(power->carryingObjects);
    EXPECT_GE(power->grabbedObjectList.size(), 5);
    TestUser::screenshot("grab_props_lifted.png");

    // Read while the barrel still hangs in the air, so the distance checked later covers the throw
    // and not the lift.
    const Vec3 lifted = barrel->transform()->position();
    EXPECT_GT(lifted.y, 1.5f);
    play.user.hold(KeyCode::Slash, 1s);
    EXPECT_FALSE(power->carryingObjects);
    play.world.run(0.5s);
    // Dropping from rest for half a second under ordinary gravity covers about 1.2 m, so more than
    // 4 can't come from merely letting go.
    EXPECT_GT(Vec3::distance(barrel->transform()->position(), lifted), 4);
    TestUser::screenshot("grab_props_thrown.png");

    // Off the pad the power goes.
    play.goTo(propsLot, {-1, 0, -9}, 0);
    play.world.run(0.3s);
    EXPECT_FALSE(power->grabObjectsEnabled);
}

TEST(GrabProps, ASteadyFrameOfDraggingTheHeavyCrateOrOfHoldingWhatThePowerLiftedAllocatesNothing)
{
    PlayGrabProps play;
    // Runs 0.3 s before the counter is created, so allocations made while a movement starts up
    // stay out; only the next 0.5 s are counted.
    const auto counted = [&] {
        play.world.run(0.3s);
        const AllocationCounter allocations;
        play.world.run(0.5s);
        return allocations.count();
    };

    const auto crate = play.find<dragObjectSystem>("Heavy Crate");
    play.goTo(propsLot, {-3.5f, 0, -2.5f}, 0);
    play.world.run(0.5s);
    play.user.press(KeyCode::E);
    play.world.run(1.2s);
    ASSERT_TRUE(crate->objectGrabbed);
    // The key is pressed and released separately so that it stays down throughout counted(); a
    // timed hold would be over before counting began.
    play.user.keyDown(KeyCode::S);
    EXPECT_EQ(counted(), 0) << "dragging the crate back";
    play.user.keyUp(KeyCode::S);
    // A zero count would prove nothing had the drag quietly ended, so the hold is confirmed after
    // counting. The same goes for the power below.
    EXPECT_TRUE(crate->objectGrabbed);
    play.user.press(KeyCode::E);
    play.world.run(0.2s);

    const auto power = play.player->getComponent<grabObjectsPowerSystem>();
    play.goTo(propsLot, {4, 0, -8.6f}, 0);
    play.world.run(0.3s);
    play.user.press(KeyCode::Quote);
    play.world.run(1.5s);
    ASSERT_TRUE(power->carryingObjects);
    // Turning on the pad, what it holds up turning with the view.
    play.world.run(0.3s);
    // Counted in place, not through counted(), because the mouse has to move during the
    // measurement: 30 moves of 4 pixels, 120 in all. The lift's own allocations came earlier and
    // are left out.
    const AllocationCounter turning;
    for (int frame = 0; frame < 30; ++frame) play.user.moveMouseBy({4, 0});
    EXPECT_EQ(turning.count(), 0) << "turning with what the power holds up";
    EXPECT_TRUE(power->carryingObjects);
}

TEST(GrabProps, ThePadsButtonsLiftAndThrowByFinger)
{
    PlayGrabProps play(true);
    const auto power = play.player->getComponent<grabObjectsPowerSystem>();
    const std::string lift = "Touch Buttons/On Foot/Lift Objects";
    const std::string launch = "Touch Buttons/On Foot/Launch Objects";
    EXPECT_FALSE(findObject(lift));

    play.goTo(propsLot, {4, 0, -8.6f}, 0);
    play.world.run(0.3s);
    ASSERT_TRUE(findObject(lift) && findObject(launch)) << "no buttons for the power on the pad";
    play.user.click(lift);
    play.world.run(1.2s);
    ASSERT_TRUE(power->carryingObjects);
    TestUser::screenshot("grab_props_lifted_by_finger.png");

    constexpr int thumb = 3;
    // The finger goes down and up in separate steps, so the growing launch force can be read in
    // mid-press. Lifting the finger is what throws.
    play.user.fingerDown(thumb, TestUser::centreOf(launch));
    play.world.run(0.8s);
    EXPECT_GT(power->currentForceToLaunchObjects, power->minForceToLaunchObjects);
    play.user.fingerUp(thumb);
    play.world.run(0.2s);
    EXPECT_FALSE(power->carryingObjects);

    play.goTo(propsLot, {-1, 0, -9}, 0);
    play.world.run(0.3s);
    EXPECT_FALSE(findObject(lift));
}

TEST(GrabProps, InFirstPersonTheLiftedThingsFloatAtTheTopOfTheView)
{
    PlayGrabProps play;
    const auto power = play.player->getComponent<grabObjectsPowerSystem>();
    play.goTo(propsLot, {4, 0, -8.6f}, 0);
    play.user.press(KeyCode::V);
    play.world.run(0.5s);
    ASSERT_TRUE(play.player->firstPersonActive);
    play.user.press(KeyCode::Quote);
    play.world.run(1.5s);
    ASSERT_TRUE(power->carryingObjects);
    // Checks what each thing is attached to, not where it is, so the result doesn't hang on how
    // far it has floated. The assert stops the test before a null is dereferenced.
    for (const auto& lifted : power->grabbedObjectList) {
        ASSERT_TRUE(lifted->objectToMove);
        EXPECT_EQ(lifted->objectToMove->transform()->parent(), lifted->objectToFollowFirstPerson);
    }
    TestUser::screenshot("grab_props_lifted_first_person.png");

    // Back in third person they go over the head.
    play.user.press(KeyCode::V);
    play.world.run(0.5s);
    // The things are still held from the lift in first person: changing the view alone must move
    // them to the other parent, with no new lift.
    const auto& first = power->grabbedObjectList[0];
    EXPECT_EQ(first->objectToMove->transform()->parent(), first->objectToFollowThirdPerson);
}

}
}
