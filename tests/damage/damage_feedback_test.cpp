// What is left on screen and in the scene after damage: the player's wound and its indicators, and the remains of a
// destroyed prop.
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/damageScreenSystem.h"
#include "damage/health/health.h"
#include "damage/sources/destroyableObject.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class DamageFeedback : public testing::Test {
protected:
    TestWorld world;
};

}

TEST_F(DamageFeedback, TheRemainsOfAPropGoOnlyOnceTheirTimeToFadeIsUp)
{
    struct Case {
        bool storeRendererParts;
        bool fadePiecesEnabled;
        float stillThereAt;  ///< Seconds after the destruction.
        float goneBy;
    };
    // With 2 s before the fade: pieces that fade take 5 s more; the others go at the end of the 2 s.
    const Case cases[] = {
        {true, true, 6.9f, 7.1f},
        {true, false, 1.9f, 2.1f},
        {false, true, 1.9f, 2.1f},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pieces " << c.storeRendererParts << ", fading " << c.fadePiecesEnabled);
        const auto prop = world.build<destroyableObject>(R"(
            name: Prop
            components:
              MeshRenderer: {mesh: cube}
              destroyableObject: {timeToFadePieces: 2}
        )");
        prop->storeRendererParts = c.storeRendererParts;
        prop->fadePiecesEnabled = c.fadePiecesEnabled;
        world.step();

        prop->destroyObject();
        ASSERT_TRUE(prop->destroyed);
        world.run(TestWorld::Seconds(c.stillThereAt));
        EXPECT_TRUE(prop) << "gone too soon";
        world.run(TestWorld::Seconds(c.goneBy - c.stillThereAt));
        EXPECT_FALSE(prop) << "still there";
    }
}

// Only enabled meshes off the scanner's layer break off as loose pieces, and fade; a second destruction adds nothing,
// and a prop whose explosion is off cannot be destroyed at all.
TEST_F(DamageFeedback, OnlyEnabledMeshesOffTheScannerLayerBreakOffAndOnlyOnce)
{
    const auto prop = world.build<destroyableObject>(R"(
        name: Prop
        components:
          BoxCollider: {}
          destroyableObject: {}
        children:
          Lid: {components: {MeshRenderer: {mesh: cube}}}
          Hidden: {components: {MeshRenderer: {mesh: cube, enabled: false}}}
          Scan Mark: {layer: Scanner, components: {MeshRenderer: {mesh: cube}}}
    )");
    const auto part = [&](std::string_view name) { return prop->object()->transform()->find(name)->object(); };
    const auto sealed = world.build<destroyableObject>(R"(
        name: Sealed
        components:
          MeshRenderer: {mesh: cube}
          destroyableObject: {explosionEnabled: false}
    )");
    int destroyedEvents = 0;
    prop->useEventOnObjectDestroyed = true;
    prop->eventOnObjectDestroyed.addListener(nullptr, [&] { ++destroyedEvents; });
    world.step();

    prop->destroyObject();
    prop->destroyObject();
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_EQ(prop->rendererParts.size(), 1);
    EXPECT_TRUE(part("Lid")->getComponent<Rigidbody>());
    EXPECT_EQ(part("Lid")->layer(), Layers::ignoreRaycast);
    for (const char* kept : {"Hidden", "Scan Mark"}) {
        SCOPED_TRACE(kept);
        EXPECT_FALSE(part(kept)->getComponent<Rigidbody>());
        EXPECT_FALSE(part(kept)->getComponent<Collider>());
    }
    EXPECT_FALSE(prop->getComponent<BoxCollider>()->enabled()) << "the prop's own collider, which belongs to no piece";

    sealed->destroyObject();
    EXPECT_FALSE(sealed->destroyed);
    EXPECT_FALSE(sealed->getComponent<Rigidbody>());
}

TEST_F(DamageFeedback, AWoundWhoseIndicatorsAreGoneEndsAtOnceUnlessAHitWithoutAttackerIsStillMarked)
{
    const auto player = world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto screen = player->getComponentInChildren<damageScreenSystem>(Inactive::include);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->showAllDamageDirections);
    ASSERT_TRUE(screen->showDamageDirection);
    ASSERT_GT(screen->timeToStartToHeal, 1);

    struct Case {
        const char* hits;  ///< In turn: "-" without an attacker, a letter by that attacker.
        bool stillWounded;  ///< In the step after every attacker has been destroyed.
    };
    // Only a hit without an attacker marks the wound, and only a second hit by an attacker already shown clears it.
    const Case cases[] = {
        {"A", false}, {"AA", false}, {"-", true}, {"-A", true}, {"-AA", false}, {"A-", true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        screen->noAttackerFound = false;
        std::map<char, Ref<SceneObject>> attackers;
        for (const char* hit = c.hits; *hit; ++hit) {
            Ref<SceneObject> attacker;
            if (*hit != '-') {
                auto& known = attackers[*hit];
                if (!known) known = world.build(std::string("name: Attacker ") + *hit);
                attacker = known;
            }
            screen->setDamageDirectionWithoutDamageScreen(attacker);
        }
        for (const auto& [name, attacker] : attackers) destroy(attacker);
        world.step(3);

        EXPECT_TRUE(screen->enemiesDamageList.empty());
        EXPECT_EQ(screen->wounding, c.stillWounded);

        // Long enough for any wound to heal and fade, before the next case.
        world.run(4s);
        ASSERT_FALSE(screen->wounding);
    }
}

// The red comes up over the screen towards the share of health lost, at the first wound as at any later one.
TEST_F(DamageFeedback, TheFirstWoundReddensTheScreenAsGraduallyAsTheNext)
{
    const auto player = world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto screen = player->getComponentInChildren<damageScreenSystem>(Inactive::include);
    ASSERT_TRUE(screen && screen->damageImage);
    const Ref<health> life = screen->healtManager;
    const Ref<SceneObject> attacker = world.build("name: Attacker");

    for (const int wound : {1, 2}) {
        SCOPED_TRACE(wound);
        applyDamage::checkHealth({.objectToDamage = life->object(),
                                  .damageAmount = 20,
                                  .direction = Vec3::forward,
                                  .position = life->transform()->position() + Vec3(0, 1, 0),
                                  .projectileOwner = attacker,
                                  .damageConstant = true,
                                  .ignoreShield = true});
        ASSERT_TRUE(screen->wounding);
        world.run(0.1s);
        const float lost = 1 - life->getCurrentHealthAmount() / life->getMaxHealthAmount();
        EXPECT_GT(screen->damageImage->color().a, 0);
        EXPECT_LT(screen->damageImage->color().a, lost);

        world.run(5s);  // Healed and faded.
        ASSERT_FALSE(screen->wounding);
    }
}

// The arrow turns to atan2(y, x) - 90 degrees of the attacker's screen point less the screen's centre; behind the
// camera that point is first turned round.
TEST_F(DamageFeedback, TheArrowToAnAttackerOffScreenTurnsByItsScreenPoint)
{
    const auto player = world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto screen = player->getComponentInChildren<damageScreenSystem>(Inactive::include);
    ASSERT_TRUE(screen && screen->mainPlayerCamera);
    ASSERT_FALSE(screen->mainPlayerCamera->isUsingScreenSpaceCamera());
    screen->damageScreenEnabled = true;
    screen->showAllDamageDirections = true;
    screen->showDamageDirection = true;
    screen->timeToStartToHeal = 10;
    const Ref<Camera> camera = screen->mainCamera ? screen->mainCamera : screen->mainPlayerCamera->getMainCamera();

    struct Case {
        const char* where;
        Vec3 fromCamera;  ///< Right, up and forward of the camera.
    };
    const Case cases[] = {
        {"far to the right in front", {40, 2, 5}},
        {"behind and to the left", {-3, 1, -10}},
        {"right behind", {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Ref<Transform> eye = camera->transform();
        const Ref<SceneObject> attacker = world.build("name: Attacker");
        const auto place = [&] {
            attacker->transform()->setPosition(eye->position() + eye->right() * c.fromCamera.x +
                                               eye->up() * c.fromCamera.y + eye->forward() * c.fromCamera.z);
        };
        place();
        screen->setDamageDirectionWithoutDamageScreen(attacker);
        world.step();
        place();
        world.step();
        ASSERT_EQ(screen->enemiesDamageList.size(), 1);

        const Vec3 point = camera->worldToScreenPoint(attacker->transform()->position());
        const Vec2 centre = Vec2(Screen::size()) / 2;
        const Vec2 direction = point.z < 0 ? Vec2(-point.x, -point.y) - centre : Vec2(point.x, point.y) - centre;
        const Quat expected = Quat::euler(0, 0, std::atan2(direction.y, direction.x) * Math::radToDeg - 90);
        const auto& arrow = screen->enemiesDamageList[0]->damageDirection;
        EXPECT_TRUE(arrow->activeSelf());
        EXPECT_LT(Quat::angle(arrow->transform()->localRotation(), expected), 0.5f);

        destroy(attacker);
        world.run(1s);
        ASSERT_TRUE(screen->enemiesDamageList.empty());
    }
}

// Without indicators, half the health gone darkens the screen towards an opacity of 0.5, under a ceiling of 0.6; a
// quarter left stops it at 0.6. With them, one attacker keeps one indicator however often he hits, and the player's
// own hits leave none.
TEST_F(DamageFeedback, TheWoundDarkensTowardsTheShareLostUnderItsCeilingAndKeepsOneIndicatorAnAttacker)
{
    const auto player = world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto screen = player->getComponentInChildren<damageScreenSystem>(Inactive::include);
    ASSERT_TRUE(screen && screen->damageImage);
    screen->damageScreenEnabled = true;
    screen->showAllDamageDirections = false;
    screen->showDamageDirection = true;
    screen->maxAlphaDamage = 0.6f;
    screen->fadeToDamageColorSpeed = 3;
    screen->timeToStartToHeal = 10;
    const Ref<health> life = screen->healtManager;

    struct Case {
        float healthLeft;
        float settlesAt;
    };
    for (const Case c : {Case{50, 0.5f}, Case{25, 0.6f}}) {
        SCOPED_TRACE(c.healthLeft);
        life->healthAmount = c.healthLeft;
        screen->damageImage->setAlpha(0);
        screen->setDamageDirectionWithDamageScreen(nullptr);
        world.run(3s);
        EXPECT_NEAR(screen->damageImage->color().a, c.settlesAt, 0.01f);
    }

    screen->showAllDamageDirections = true;
    const Ref<SceneObject> first = world.build("name: First");
    const Ref<SceneObject> second = world.build("name: Second");
    screen->setDamageDirectionWithoutDamageScreen(first);
    world.run(1s);
    screen->setDamageDirectionWithoutDamageScreen(first);
    EXPECT_EQ(screen->enemiesDamageList.size(), 1);
    EXPECT_FLOAT_EQ(screen->enemiesDamageList[0]->woundTime, Time::now());
    screen->setDamageDirectionWithoutDamageScreen(second);
    EXPECT_EQ(screen->enemiesDamageList.size(), 2);

    const Ref<SceneObject> himself = screen->playerGameObject;
    ASSERT_TRUE(himself);
    screen->setDamageDirectionWithoutDamageScreen(himself);
    world.step(2);
    EXPECT_EQ(screen->enemiesDamageList.size(), 2);
    EXPECT_FALSE(screen->enemiesDamageList.any([&](const auto& entry) { return entry->enemy == himself; }));
}

}
