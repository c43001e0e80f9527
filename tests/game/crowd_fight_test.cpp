// The scene "Crowd": two factions across a square, as many as the preference says, kept fighting.
#include "ai/factions/characterFactionManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "game/scene/crowdFight.h"
#include "platform/rendering/Camera.h"
#include "support/testing.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace Torvane {
namespace {

struct Fighters {
    int guards = 0;
    int raiders = 0;
    int dead = 0;
};

Fighters countFighters()
{
    Fighters counted;
    for (const Ref<characterFactionManager> member : findAllInScene<characterFactionManager>()) {
        if (member->factionName == "Guards") ++counted.guards;
        if (member->factionName == "Raiders") ++counted.raiders;
        const Ref<health> life = member->getComponent<health>();
        if (life && life->isDead()) ++counted.dead;
    }
    return counted;
}

/// Where each of the crowd stands as it is made, in the crowd's own frame, in the order of their places.
std::vector<Vec3> standingPlaces()
{
    const Ref<Transform> crowd = findObject("Crowd")->transform();
    std::vector<Vec3> places;
    for (const Ref<Transform> one : crowd->children()) places.push_back(crowd->inverseTransformPoint(one->position()));
    return places;
}

}

TEST(CrowdFight, TheFiftyStandInRowsOfTenTwoAndAHalfDeepOnEachSide)
{
    TestWorld world;
    Preferences::setInt("crowd", 50);
    world.loadScene("Crowd");
    const std::vector<Vec3> places = standingPlaces();
    ASSERT_EQ(places.size(), 50u);
    for (int place = 0; place < 50; ++place) {
        // Even places face the odd ones across 10 m; each side fills rows of ten, 2.5 m apart, from the front.
        const int rank = place / 2;
        const float across = (static_cast<float>(rank % 10) - 4.5f) * 2.5f;
        const float back = 5 + static_cast<float>(rank / 10) * 2.5f;
        const Vec3 expected(across, 0, place % 2 == 0 ? -back : back);
        EXPECT_LT(Vec3::distance(places[place], expected), 1e-3f) << place;
    }
}

TEST(CrowdFight, ABiggerCrowdStandsOnALongerFrontAsDeepAndAsCloseAsTheFifty)
{
    struct Shape {
        int size;
        int inRow;  // men in each full row of a side
    };
    for (const Shape shape : {Shape{200, 40}, Shape{100, 20}, Shape{75, 15}, Shape{51, 11}}) {
        TestWorld world;
        Preferences::setInt("crowd", shape.size);
        world.loadScene("Crowd");
        const std::vector<Vec3> places = standingPlaces();
        ASSERT_EQ(places.size(), static_cast<size_t>(shape.size)) << shape.size;

        float deepest = 0;
        float widest = 0;
        float nearest = 1e9f;
        for (int one = 0; one < shape.size; ++one) {
            deepest = std::max(deepest, std::abs(places[one].z));
            widest = std::max(widest, std::abs(places[one].x));
            for (int other = 0; other < one; ++other)
                nearest = std::min(nearest, Vec3::distance(places[one], places[other]));
        }
        EXPECT_NEAR(deepest, 10, 1e-3f) << shape.size << ": three rows a side, as in the fifty";
        EXPECT_NEAR(widest, static_cast<float>(shape.inRow - 1) / 2 * 2.5f, 1e-3f) << shape.size;
        EXPECT_NEAR(nearest, 2.5f, 1e-3f) << shape.size;
    }
}

// The Overlook shows the whole fight, however many fight and whatever the picture's shape: the rows of 200 and 400
// once ran past the picture's edges, where only the middle of the square was framed. It stands no further back than
// that needs, so the long rows of a big crowd span most of the picture's width.
TEST(CrowdFight, TheOverlookShowsEveryManOfTheCrowdAndTheCrowdSpansThePicture)
{
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}})
        for (const int size : {50, 200, 400}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", size, width, height));
            TestWorld world;
            Screen::setResolution(width, height, false);
            Preferences::setInt("crowd", size);
            world.loadScene("Crowd");
            world.step();
            const Ref<Camera> view = findObject("Overlook")->getComponent<Camera>();
            ASSERT_TRUE(view);
            float left = 1, right = 0;
            int outside = 0;
            for (const Ref<characterFactionManager> member : findAllInScene<characterFactionManager>()) {
                const Vec3 feet = member->transform()->position();
                for (const Vec3 point : {feet, feet + Vec3(0, 1.8f, 0)}) {
                    const Vec3 seen = view->worldToViewportPoint(point);
                    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) ++outside;
                    left = std::min(left, seen.x);
                    right = std::max(right, seen.x);
                }
            }
            EXPECT_EQ(outside, 0);
            if (size >= 200) EXPECT_GT(right - left, 0.6f) << "from " << left << " to " << right;
        }
}

TEST(CrowdFight, ThePreferenceSetsHowManyStandOnEachSide)
{
    for (const int size : {6, 9}) {
        TestWorld world;
        Preferences::setInt("crowd", size);
        world.loadScene("Crowd");
        world.step();

        const Fighters counted = countFighters();
        EXPECT_EQ(counted.guards, (size + 1) / 2) << size;
        EXPECT_EQ(counted.raiders, size / 2) << size;
        EXPECT_EQ(findObject("Crowd")->getComponent<crowdFight>()->madeCount(), size);
    }
}

TEST(CrowdFight, ACrowdBeyondWhatTheMachineCanRunIsRefusedForTheFifty)
{
    TestWorld world;
    Preferences::setInt("crowd", 100000000);
    world.loadScene("Crowd");
    world.step();
    const Fighters counted = countFighters();
    EXPECT_EQ(counted.guards + counted.raiders, 50);
    EXPECT_TRUE(world.logged("the preference crowd"));
    EXPECT_EQ(findObject("Crowd")->getComponent<crowdFight>()->largestCrowd(), 400);
}

// The largest crowd allowed stands in its rows on the ground, and fights there: nobody is pushed off its edge.
TEST(CrowdFight, TheLargestCrowdStaysOnItsGround)
{
    TestWorld world;
    Preferences::setInt("crowd", 400);
    world.loadScene("Crowd");
    world.run(3s);
    ASSERT_EQ(countFighters().guards + countFighters().raiders, 400);
    for (const Ref<characterFactionManager> member : findAllInScene<characterFactionManager>())
        EXPECT_GT(member->transform()->position().y, -0.5f) << member->object()->name();
}

TEST(CrowdFight, WithoutThePreferenceThereAreFifty)
{
    TestWorld world;
    world.loadScene("Crowd");
    world.step();
    const Fighters counted = countFighters();
    EXPECT_EQ(counted.guards + counted.raiders, 50);
}

TEST(CrowdFight, TheFightGoesOnWithEveryoneInIt)
{
    TestWorld world;
    Preferences::setInt("crowd", 8);
    world.loadScene("Crowd");
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();

    // Somebody is hurt within a few seconds, so they do fight; and nobody stays dead.
    bool someoneHurt = false;
    ASSERT_TRUE(world.runUntil(
        [&] {
            for (const Ref<health> life : findAllInScene<health>()) {
                if (life->getCurrentHealthAmount() < life->getMaxHealthAmount()) someoneHurt = true;
            }
            return someoneHurt;
        },
        20s));
    EXPECT_GT(Time::now(), 1) << "hurt before the fight could begin";
    world.run(10s);
    const Fighters counted = countFighters();
    EXPECT_EQ(counted.dead, 0);
    EXPECT_EQ(counted.guards + counted.raiders, 8);
    EXPECT_GE(crowd->madeCount(), 8);
}

// What an endless fight leaves lying (bodies, guns, magazines, shells) is cleared away as it goes, or each of its
// objects would stay in the scene, most of them tumbling bodies in its physics, and every frame would cost more.
TEST(CrowdFight, ALongFightLeavesNoMoreLyingAboutThanAShortOne)
{
    TestWorld world;
    Preferences::setInt("crowd", 50);
    world.loadScene("Crowd");
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();
    const auto objectsOut = [] {
        return std::ranges::count_if(rootObjects(),
                                     [](const Ref<SceneObject>& root) { return root->activeInHierarchy(); });
    };

    world.run(20s);
    const int madeBefore = crowd->madeCount();
    const auto before = objectsOut();
    world.run(20s);
    EXPECT_GT(crowd->madeCount(), madeBefore + 20) << "too few fell to tell";
    EXPECT_LE(objectsOut(), before + 20);
}

// One who dies is made again where he first stood. His ragdoll takes the model off him as he falls: it lies on as a
// body of its own and is cleared away after a while, so that the bodies of a long fight do not pile up.
TEST(CrowdFight, OneWhoDiesIsMadeAgainInItsPlaceAndHisBodyLiesForAWhile)
{
    TestWorld world;
    Preferences::setInt("crowd", 2);
    world.loadScene("Crowd");
    world.step();
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();

    const Ref<health> first = findAllInScene<health>()[0];
    const Vec3 place = first->transform()->position();
    const Ref<SceneObject> model = first->getComponentInChildren<ragdollActivator>()->currentCharacterBody;
    ASSERT_TRUE(model);
    first->killByButton();
    world.step(2);

    const Fighters counted = countFighters();
    EXPECT_EQ(counted.guards + counted.raiders, 2);
    EXPECT_EQ(counted.dead, 0);
    EXPECT_EQ(crowd->madeCount(), 3);
    EXPECT_FALSE(first);
    bool someoneThere = false;
    for (const Ref<health> life : findAllInScene<health>()) {
        if (Vec3::distance(life->transform()->position(), place) < 1.5f) someoneThere = true;
    }
    EXPECT_TRUE(someoneThere);

    ASSERT_TRUE(model);
    EXPECT_FALSE(model->transform()->parent());
    world.run(std::chrono::duration<float>(crowd->bodyLyingSeconds - 0.5f));
    EXPECT_TRUE(model);
    world.run(1s);
    EXPECT_FALSE(model);
}

// The fallen lie still once they have come to rest: nothing in the fight wakes a body that nothing touches, so a
// lone one's bones fall asleep well before it is cleared away and stay asleep until then.
TEST(CrowdFight, ALoneBodyFallsAsleepAndNothingWakesItBeforeItIsCleared)
{
    TestWorld world;
    Preferences::setInt("crowd", 2);
    world.loadScene("Crowd");
    world.step();
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();

    const Ref<health> first = findAllInScene<health>()[0];
    const Ref<SceneObject> model = first->getComponentInChildren<ragdollActivator>()->currentCharacterBody;
    ASSERT_TRUE(model);
    first->killByButton();
    world.step(2);
    std::vector<Ref<Rigidbody>> bones;
    for (const Ref<Rigidbody> body : model->getComponentsInChildren<Rigidbody>()) {
        if (!body->isKinematic()) bones.push_back(body);
    }
    ASSERT_GE(bones.size(), 11u);
    const auto allAsleep = [&] {
        return std::ranges::all_of(bones, [](const Ref<Rigidbody>& bone) { return bone->isSleeping(); });
    };

    EXPECT_FALSE(allAsleep());
    ASSERT_TRUE(world.runUntil(allAsleep, std::chrono::duration<float>(crowd->bodyLyingSeconds - 1.5f)));
    EXPECT_TRUE(model);
    bool stayed = true;
    world.runUntil(
        [&] {
            stayed = stayed && (!model || allAsleep());
            return !model;
        },
        std::chrono::duration<float>(crowd->bodyLyingSeconds));
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(model);
}

}

namespace Torvane {

// The biggest crowd's rows reach out to the ground's edges: every man stands on a drawn piece of flat ground, and what
// is drawn of the ground adds nothing to the fight's physics.
TEST(CrowdFight, EveryManOfTheBiggestCrowdStandsOnDrawnGroundAndTheGroundIsOneCollider)
{
    TestWorld world;
    Preferences::setInt("crowd", 200);
    world.loadScene("Crowd");
    world.step();

    std::vector<Bounds> flats;
    for (const Ref<MeshRenderer> piece : findAllInScene<MeshRenderer>()) {
        const Bounds box = piece->bounds();
        if (std::abs(box.max().y) < 0.1f && box.min().y > -0.5f) flats.push_back(box);
    }
    const auto onDrawnGround = [&](Vec3 at) {
        return std::ranges::any_of(flats, [&](const Bounds& flat) {
            return at.x >= flat.min().x && at.x <= flat.max().x && at.z >= flat.min().z && at.z <= flat.max().z;
        });
    };
    const Ref<Transform> crowd = findObject("Crowd")->transform();
    ASSERT_EQ(crowd->childCount(), 200);
    for (const Ref<Transform> one : crowd->children())
        EXPECT_TRUE(onDrawnGround(one->position())) << one->object()->name() << " at " << toText(one->position());

    const Ref<Transform> ground = findObject("Ground")->transform();
    for (const Ref<Collider> collider : findAllInScene<Collider>()) {
        const Ref<Transform> at = collider->transform();
        EXPECT_TRUE(at == ground || at->isChildOf(crowd)) << collider->object()->path();
    }
}

}

namespace Torvane {

// A real fight at every size: the raiders' blows land on the guards as the guards' rounds land on the raiders, and on
// each side men fall and are made again in their places.
TEST(CrowdFight, AtEverySizeBothSidesAreHurtFallAndAreMadeAgain)
{
    for (const int size : {50, 200, 400}) {
        SCOPED_TRACE(size);
        TestWorld world;
        Preferences::setInt("crowd", size);
        world.loadScene("Crowd");
        world.step();

        struct Side {
            std::vector<Ref<health>> first;
            bool hurt = false;
            bool fell = false;
        };
        std::map<std::string, Side> sides;
        for (const Ref<characterFactionManager> member : findAllInScene<characterFactionManager>())
            sides[member->factionName].first.push_back(member->getComponent<health>());
        ASSERT_EQ(sides.size(), 2u);

        // One who falls is destroyed and made again at once: his first self reads as missing.
        const auto fought = [&] {
            for (auto& [name, side] : sides) {
                for (const Ref<health>& life : side.first) {
                    if (!life)
                        side.fell = true;
                    else if (life->getCurrentHealthAmount() < life->getMaxHealthAmount())
                        side.hurt = true;
                }
            }
            return std::ranges::all_of(sides, [](const auto& side) { return side.second.hurt && side.second.fell; });
        };
        EXPECT_TRUE(world.runUntil(fought, 30s));
        for (const auto& [name, side] : sides) {
            EXPECT_TRUE(side.hurt) << name << " never hurt";
            EXPECT_TRUE(side.fell) << name << ": nobody fell";
        }
        const Fighters counted = countFighters();
        EXPECT_EQ(counted.guards, size / 2);
        EXPECT_EQ(counted.raiders, size / 2);
    }
}

}

namespace Torvane {

namespace {

/// The classes of the components of a man's tree, each with its object's path below the man, leaving out the laser
/// rifle's objects where `withoutLaserRifle` says so.
std::multiset<std::string> componentsOf(const Ref<Transform>& man, bool withoutLaserRifle)
{
    std::multiset<std::string> found;
    const std::function<void(const Ref<Transform>&, const std::string&)> walk = [&](const Ref<Transform>& node,
                                                                                    const std::string& path) {
        for (const Ref<Component> component : node->getComponents<Component>())
            found.insert(path + ":" + component->classInfo().name());
        for (const Ref<Transform> child : node->children()) {
            const std::string& name = child->object()->name();
            if (withoutLaserRifle && name.find("Laser Rifle") != std::string::npos) continue;
            walk(child, path + "/" + name);
        }
    };
    walk(man, "");
    return found;
}

}

// The crowd's men are the campaign's gunman and brawler, every component of theirs in its place, only without the laser
// rifle that every character of the campaign carries and none of the crowd draws: a third of a raider's objects, a
// quarter of a guard's, made again whenever one falls.
TEST(CrowdFight, TheCrowdsMenAreTheCampaignsGunmanAndBrawlerWithoutTheLaserRifle)
{
    TestWorld world;
    Preferences::setInt("crowd", 2);
    world.loadScene("Crowd");
    const Ref<SceneObject> gunman = world.spawn("ai/gunman", Vec3(40, 0, 40));
    const Ref<SceneObject> brawler = world.spawn("ai/brawler", Vec3(-40, 0, 40));
    world.step();

    std::map<std::string, Ref<Transform>> crowd;
    for (const Ref<Transform> man : findObject("Crowd")->transform()->children())
        crowd[man->getComponentInChildren<characterFactionManager>(Inactive::include)->factionName] = man;
    ASSERT_TRUE(crowd["Guards"] && crowd["Raiders"]);
    const std::pair<Ref<Transform>, Ref<Transform>> pairs[] = {{crowd["Guards"], gunman->transform()},
                                                               {crowd["Raiders"], brawler->transform()}};
    for (const auto& [ours, theirs] : pairs) {
        std::multiset<std::string> mine = componentsOf(ours, false);
        // The crowd's own, which sets each man fighting as he comes out.
        EXPECT_EQ(mine.erase("/Character:onEnableCheckSystem"), 1u);
        const std::multiset<std::string> campaigns = componentsOf(theirs, true);
        std::vector<std::string> onlyMine;
        std::vector<std::string> onlyCampaigns;
        std::ranges::set_difference(mine, campaigns, std::back_inserter(onlyMine));
        std::ranges::set_difference(campaigns, mine, std::back_inserter(onlyCampaigns));
        EXPECT_EQ(onlyMine, std::vector<std::string>()) << ours->object()->name();
        EXPECT_EQ(onlyCampaigns, std::vector<std::string>()) << ours->object()->name();
        EXPECT_LT(componentsOf(ours, false).size(), componentsOf(theirs, false).size());
        EXPECT_FALSE(ours->findDescendant("Laser Rifle"));
        EXPECT_TRUE(theirs->findDescendant("Laser Rifle"));
    }
}

}
