// Where the player's camera stands when he dies, when he walks up beside a parked car, and behind a won level's
// completion panel: always out of bodies, cars and walls, and looking at what matters.
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Graphics.h"
#include "platform/scene/search.h"
#include "play/campaign/body_in_view.h"
#include "play/campaign/level_01_way.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

class CameraFraming : public testing::Test, public PlaySession {
protected:
    Ref<playerCamera> rig = player->getPlayerCameraGameObject()->getComponent<playerCamera>();
    Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();

    Vec3 cameraPosition() const { return rig->getMainCamera()->transform()->position(); }
};

}

// The rig holds its framing still while the player is dead, so one shot while aiming used to lie under the aim's view
// from over his shoulder, a step from the ragdoll and inside it as it fell. The view now steps back as he dies.
TEST_F(CameraFraming, APlayerKilledWhileAimingIsSeenFromTheWalkingDistance)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    user.press(KeyCode::H);
    ASSERT_TRUE(
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return weapons->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return weapons->aimingInThirdPerson; }, 2s));
    world.run(0.8s);
    const float aimedDistance = Vec3::distance(cameraPosition(), rig->pivotCameraTransform->position());
    ASSERT_LT(aimedDistance, 2) << "not the aim's framing";

    applyDamage::killCharacter(player->object());
    world.run(3s);
    user.keyUp(KeyCode::Mouse1);
    snap("dead_while_aiming");

    ASSERT_TRUE(player->isPlayerDead());
    const Vec3 hips = rig->hipsTransform->position();
    EXPECT_GT(Vec3::distance(cameraPosition(), hips), 2.8f) << "the view lies on the body";
    EXPECT_GT(Vec3::distance(cameraPosition(), rig->pivotCameraTransform->position()), 3) << "still the aim's framing";
    EXPECT_GT(cameraPosition().y, hips.y + 0.8f) << "the view looks along the ground";
}

// Level 3's player stands by his car, and walks up the street to the taxi parked ahead of it, and looks all round
// him beside each: the view stays out of both, whichever way it turns.
TEST(CameraBesideACar, LooksRoundBesideTheCarAndTheParkedTaxiWithoutEnteringThem)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(campaign::startLevelInPlay(world, user, 2, false));
    const Ref<playerCamera> rig = campaign::playerBody()
                                      ->object()
                                      ->getComponent<playerController>()
                                      ->getPlayerCameraGameObject()
                                      ->getComponent<playerCamera>();
    const Ref<Transform> view = rig->getMainCamera()->transform();

    for (const std::string_view car : {"Level 3/Car/Saloon", "Streets/Parked Taxi"}) {
        SCOPED_TRACE(car);
        const Ref<SceneObject> body = findObject(car);
        ASSERT_TRUE(body);
        const Vec3 side = body->transform()->position() - body->transform()->right() * 1.3f;
        ASSERT_TRUE(campaign::walkThrough(world, user, {side}, {.within = 0.4f, .limit = 20s}));

        int inside = 0;
        for (const float pitch : {0.0f, -6.0f, 6.0f}) {
            for (int step = 0; step < 90; step++) {
                user.moveMouseBy({16, pitch});
                world.step();
                const bool clipped =
                    Physics::checkSphere(view->position(), 0.12f, rig->settings.layer, Triggers::ignore);
                if (clipped && inside++ == 0) snap(fmt::format("inside_{}", body->name()));
            }
        }
        snap(fmt::format("beside_{}", body->name()));
        EXPECT_EQ(inside, 0) << "frames with the view inside something";
    }
}

// Driven up beside the taxi parked ahead of it, level 3's car stops between the taxi and the docks' sign, and its
// driver looks all round: the chase camera stood at the depth where its sweep met an obstacle, on the taxi's face or
// in the sign's post beside the sweep, and the view entered them. It now keeps the sweep's width clear of them.
TEST(CameraBesideACar, TheDriversViewLooksRoundBesideTheParkedTaxiWithoutEnteringWhatStandsThere)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = campaign::startLevelInPlay(world, user, 2, false);
    ASSERT_TRUE(game);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    ASSERT_TRUE(campaign::getIn(world, user, car));
    campaign::driveThrough(world, user, car->transform(), {{20.3f, 0, 13.5f}},
                           {.within = 1.5f, .speed = 4, .limit = 20s});
    user.keyDown(KeyCode::Space);
    world.run(2s);
    const Ref<SceneObject> taxi = findObject("Streets/Parked Taxi");
    ASSERT_LT(Vec3::distance(car->transform()->position(), taxi->transform()->position()), 4) << "not beside the taxi";

    int inside = 0;
    for (const float pitch : {0.0f, -6.0f, 6.0f}) {
        for (int step = 0; step < 90; step++) {
            user.moveMouseBy({16, pitch});
            world.step();
            const Vec3 eye = Camera::main()->transform()->position();
            for (const Ref<Collider>& entered :
                 Physics::overlapSphere(eye, 0.12f, LayerMask::all(), Triggers::ignore)) {
                if (entered->transform()->isChildOf(car->transform())) continue;
                if (inside++ == 0) {
                    snap("driven_beside_the_taxi_inside");
                    ADD_FAILURE() << "the view entered " << entered->object()->path() << " at " << toText(eye);
                }
            }
        }
    }
    snap("driven_beside_the_taxi");
    EXPECT_EQ(inside, 0) << "frames with the view inside something";
}

// With his back to the depot shed's back wall in level 13, the player who turned the view round had it pressed against
// his face, which filled the picture in a dotted screen. So close, the body is gone from the view: the picture differs
// from the same frame drawn without it in hardly a pixel.
TEST(CameraInTightPlaces, AViewPressedAgainstThePlayerIsNotFilledByHisBody)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(campaign::startLevelInPlay(world, user, 12, false));
    const Ref<Transform> body = campaign::playerBody();
    body->setPosition({5.5f, 0, 38.6f});
    world.run(1s);
    // Round to look back across the shed: the view comes between him and the wall.
    for (int step = 0; step < 40; ++step) {
        user.moveMouseBy({30, 0});
        world.step();
    }
    world.run(1.5s);
    snap("shed_back_wall");

    const Ref<SceneObject> model = body->findDescendant("Model")->object();
    const Picture seen = Graphics::captureScreen();
    model->setActive(false);
    const Picture without = Graphics::captureScreen();
    model->setActive(true);
    ASSERT_EQ(seen.width, without.width);
    int differing = 0;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x) {
            const uint8_t* a = seen.pixel(x, y);
            const uint8_t* b = without.pixel(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40) ++differing;
        }
    EXPECT_LT(differing, seen.width * seen.height / 50) << "of the picture's pixels are the body's";
}

// Level 1 is won in the depot's shed. Behind the completion panel the view looks across the depot, and not up at
// the shed's roof, whose underside filled the top of the picture.
TEST(CameraBehindTheCompletionPanel, Level1sWinIsSeenWithNoCeilingOverIt)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = campaign::startLevel(world, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(campaign::routes[0](world, user));
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s));
    world.run(0.5s);
    snap("level_01_won");

    // What is drawn last is what shows behind the panel.
    Ref<Camera> view;
    for (const Ref<Camera>& camera : findAllInScene<Camera>())
        if (camera->isActiveAndEnabled() && !camera->targetTexture && (!view || camera->depth > view->depth))
            view = camera;
    ASSERT_TRUE(view);
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        const Ray ray = view->viewportPointToRay({x, 0.85f});
        RaycastHit hit;
        if (!Physics::raycast(ray, hit, 80, Physics::defaultLayers, Triggers::ignore)) continue;
        EXPECT_GT(hit.normal.y, -0.7f) << "a ceiling at the top of the view: " << hit.collider->object()->path();
    }
}

// Level 17 starts on the harbour lookout's top, and the view behind the player used to stand past the top's back rail,
// which hid his legs. The top now runs on under the view, and nothing stands between it and his feet.
TEST(CameraAtALevelsStart, TheHarbourLookoutShowsThePlayerDownToHisFeet)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(campaign::startLevelInPlay(world, user, 16, false));
    world.run(1s);
    snap("level_17_start");

    const Ref<Transform> body = campaign::playerBody();
    const Vec3 eye = Camera::main()->transform()->position();
    for (const float height : {0.1f, 0.5f, 1.0f}) {
        RaycastHit hit;
        const Vec3 point = body->position() + Vec3(0, height, 0);
        if (!Physics::linecast(eye, point, hit, Physics::defaultLayers, Triggers::ignore)) continue;
        EXPECT_TRUE(hit.collider->transform()->isChildOf(body))
            << "the view of him " << height << " m up is blocked by " << hit.collider->object()->path();
    }
}

// Level 1's way up the street passes the taxi parked at the kerb. A player who stops beside it and looks all round, by
// the mouse and by the thumb on a phone's screen, has the view pressed against him as the taxi comes behind him; his
// body thins out there, and never takes up more than a small part of the view.
TEST(CameraInTightPlaces, BesideLevel1sTaxiTheViewLooksRoundWithoutFillingItWithHisBody)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by the mouse");
        TestWorld world;
        TestUser user(world);
        if (phone) Screen::setResolution(2340, 1080, false);
        ASSERT_TRUE(campaign::startLevelInPlay(world, user, 0, phone));
        campaign::playerBody()->object()->getComponent<health>()->setInvincibleState(true);
        const Ref<Transform> taxi = findObject("Streets/Parked Taxi")->transform();
        // Out of the yard and up the street, as the level's way goes.
        ASSERT_TRUE(campaign::level01::walk(world, user, campaign::level01::toFirst));
        ASSERT_TRUE(campaign::walkThrough(world, user, {{16, 0, 10}}));
        // On the street's side of it, and round its back onto the kerb's.
        for (const float side : {1.3f, -1.3f}) {
            SCOPED_TRACE(fmt::format("{} m to the taxi's right", side));
            const Vec3 spot = (taxi->position() + taxi->right() * side).withY(0);
            const Vec3 behind = spot - taxi->forward() * 3.5f;
            const Vec3 behindTheStreetSide =
                (taxi->position() + taxi->right() * 1.3f - taxi->forward() * 3.5f).withY(0);
            ASSERT_TRUE(campaign::walkThrough(world, user, {behindTheStreetSide, behind, spot},
                                              {.within = 0.4f, .limit = 30s}));
            campaign::Keys keys(user);
            // The camera snaps in front of what it meets at once, and the body thins out from the next physics step:
            // two frames at most may show it whole.
            int filled = 0;
            int longest = 0;
            for (int step = 0, run = 0; step < 150; ++step) {
                keys.turn(world, 12);
                const bool isFilled = campaign::BodyInView::shareNow() > 0.15f;
                if (isFilled && filled++ == 0)
                    snap(fmt::format("beside_the_taxi_{}_{}", phone ? "phone" : "mouse", side > 0 ? "street" : "kerb"));
                run = isFilled ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_LE(longest, 2) << "frames on end with his body over more than 0.15 of the view, of " << filled;
        }
    }
}

// Level 18's sword fight goes on along the harbour lane, and a player with his back to the shops' wall has the view
// pressed against his head. His body thinned out there, but the sword in his hand and the shield on his arm stayed
// whole, hanging before the view: on a phone they took up two fifths of it. What he holds now fades with him.
TEST(CameraInTightPlaces, InTheSwordFightWithHisBackToAWallTheViewIsFilledNeitherByHimNorByHisSwordAndShield)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by keys and the mouse");
        TestWorld world;
        TestUser user(world);
        if (phone) Screen::setResolution(2340, 1080, false);
        ASSERT_TRUE(campaign::startLevelInPlay(world, user, campaign::levelIndexOf(campaign::playLevel18), phone));
        campaign::playerBody()->object()->getComponent<health>()->setInvincibleState(true);
        campaign::Steps steps(world, user);
        const Ref<grabbedObjectMeleeAttackSystem> melee =
            steps.player()->getComponent<grabbedObjectMeleeAttackSystem>();
        // The sword from the table by Grab, and the shield by walking into its stand's reach.
        ASSERT_TRUE(steps.walkTo({44.8f, 0, -7.4f}, 0.25f));
        steps.lookAt({44.85f, 0.85f, -6.2f}, 3);
        world.run(0.3s);
        steps.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 2s)) << "the sword was not taken";
        campaign::walkThrough(
            world, user, {{46.6f, 0, -8}},
            {.within = 0.4f, .limit = 6s, .mustArrive = false, .stopWhen = [&] { return melee->shieldActive; }});
        ASSERT_TRUE(world.runUntil([&] { return melee->shieldActive; }, 2s)) << "the shield was not taken";

        // Back to the café's wall, facing the water: the view behind him is pressed into the wall.
        ASSERT_TRUE(steps.walkTo({42.4f, 0, -0.3f}, 0.3f));
        steps.lookAt({48, 1.4f, -0.3f}, 3);
        world.run(0.5s);
        const Ref<playerCamera> rig = steps.player()->getPlayerCameraGameObject()->getComponent<playerCamera>();
        ASSERT_LT(Vec3::distance(rig->pivotCameraTransform->position(), rig->getMainCamera()->transform()->position()),
                  0.6f)
            << "the view is not pressed against him";
        snap(phone ? "sword_fight_back_to_the_wall_phone" : "sword_fight_back_to_the_wall");

        // Looking a little to either side, and the guard raised: never more than a small part of the view is his.
        campaign::Keys keys(user);
        float worst = 0;
        for (int step = 0; step < 60; ++step) {
            keys.turn(world, step < 30 ? 6 : -6);
            if (step == 20) keys.block(world, 0.5s);
            worst = std::max(worst, campaign::BodyInView::shareNow());
        }
        EXPECT_LT(worst, 0.08f) << "of the view was his body and what he holds";
    }
}

namespace {

/// Whether, within the time, the view has come round behind the player, out from the wall and with him in it.
bool viewComesBehindHim(TestWorld& world, const Ref<playerCamera>& rig, TestWorld::Seconds limit)
{
    const Ref<Transform> body = campaign::playerBody();
    return world.runUntil(
        [&] {
            const Vec3 looking = rig->getMainCamera()->transform()->forward().withY(0);
            const float fromHim =
                Vec3::distance(rig->pivotCameraTransform->position(), rig->getMainCamera()->transform()->position());
            return Vec3::angle(looking, body->forward().withY(0)) < 30 && fromHim > 2.5f &&
                   campaign::BodyInView::shareNow() > 0.01f;
        },
        limit);
}

/// A point of level 15's strongroom: its x runs south, its z east, from the first door.
Vec3 inTheStrongroom(float x, float z, float height = 0)
{
    return {-10 + z, height, -40.2f - x};
}

}

// In level 15 the player rides the lift facing its back wall, and backs out of the cabin as its doors open, by the
// keys or the stick: he turns and walks out towards the view, which looks back into the cabin, and stops against the
// hall's south wall, the view pressed into it and on his head, nothing of him in it, and there it stayed. Before the
// lift's doors, below and above, the view now swings round behind him a moment after he stands still.
TEST(CameraInTightPlaces, BackedOutOfLevel15sLiftTheViewComesRoundBehindHimOnceHeStops)
{
    struct Case {
        bool pad;
        bool upstairs;
    };
    for (const Case row : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", row.pad ? "by the gamepad" : "by the keys",
                                 row.upstairs ? "upstairs" : "on the ground floor"));
        TestWorld world;
        TestUser user(world);
        std::optional<campaign::PadHands> pad;
        if (row.pad) pad.emplace(user);
        ASSERT_TRUE(campaign::startLevelInPlay(world, user, campaign::levelIndexOf(campaign::playLevel15), false));
        campaign::Steps steps(world, user);
        const auto lift = findObject("Level 15/Environment/Strongroom/Lift/Cabin")->getComponent<elevatorSystem>();
        const auto door = findObject("Lift/Landing 0/Door")->getComponent<doorSystem>();
        const Ref<playerCamera> rig = steps.player()->getPlayerCameraGameObject()->getComponent<playerCamera>();

        // Called, and into the cabin, facing its back wall.
        campaign::playerBody()->setPosition(inTheStrongroom(1.5f, 19.6f));
        world.run(0.5s);
        steps.lookAt(inTheStrongroom(1.1f, 20.5f, 1.3f));
        steps.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened() && !lift->moving; }, 12s));
        ASSERT_TRUE(steps.walkTo(inTheStrongroom(2.3f, 20.0f), 0.3f));
        ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f, 21.9f), inTheStrongroom(2.3f, 22.4f)}, 0.25f));
        if (row.upstairs) {
            ASSERT_TRUE(steps.walkTo(inTheStrongroom(2.8f, 21.2f), 0.25f));
            steps.lookAt(inTheStrongroom(3.5f, 21.1f, 1.3f));
            world.run(0.3s);
            steps.press(KeyCode::E);
            ASSERT_TRUE(
                world.runUntil([&] { return lift->currentFloor == 1 && !lift->moving && !lift->closingDoors; }, 12s));
        }
        steps.lookAt(inTheStrongroom(2.3f, 23.2f, row.upstairs ? 5.3f : 1.3f));

        // Backwards out through the doors, and on until the wall stops him.
        campaign::Keys keys(user);
        keys.move({0, -1});
        world.run(2s);
        keys.releaseAll();
        world.run(0.25s);
        snap(fmt::format("backed_out_of_the_lift_{}{}", row.pad ? "pad" : "keys", row.upstairs ? "_upstairs" : ""));
        ASSERT_LT(Vec3::distance(campaign::playerBody()->position(), lift->transform()->position()), 9)
            << "not before the lift";
        EXPECT_TRUE(viewComesBehindHim(world, rig, 2.5s))
            << "the view stayed where it looked, at " << toText(rig->getMainCamera()->transform()->position());
        snap(fmt::format("behind_him_out_of_the_lift_{}{}", row.pad ? "pad" : "keys", row.upstairs ? "_upstairs" : ""));
    }
}

// Level 13's takings lie at the back of the depot's shed. A player who backs out of it walks towards the view, which
// looks back into the shed; once he stands in the yard before it, the view comes round behind him.
TEST(CameraInTightPlaces, BackedOutOfLevel13sShedTheViewComesRoundBehindHimOnceHeStops)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(campaign::startLevelInPlay(world, user, 12, false));
    campaign::Steps steps(world, user);
    const Ref<playerCamera> rig = steps.player()->getPlayerCameraGameObject()->getComponent<playerCamera>();
    steps.find("Environment/East Shutter")->getComponent<doorSystem>()->openDoors();
    world.run(3s);
    ASSERT_TRUE(steps.walkThrough({{5.5f, 0, 21}, {5.5f, 0, 26}, {5.5f, 0, 31}}, 0.4f));

    campaign::Keys keys(user);
    keys.move({0, -1});
    world.run(2.5s);
    keys.releaseAll();
    world.run(0.25s);
    ASSERT_LT(steps.position().z, 22) << "not out of the shed";
    snap("backed_out_of_the_shed");
    EXPECT_TRUE(viewComesBehindHim(world, rig, 2.5s)) << "the view still looks back into the shed";
    snap("behind_him_out_of_the_shed");
}

}
