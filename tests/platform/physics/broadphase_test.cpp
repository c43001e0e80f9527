#include "platform/physics/internal/simulation/Broadphase.h"

#include "support/testing.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Torvane {
namespace {

using Simulation::Body;
using Simulation::Broadphase;
using Simulation::Pair;
using Simulation::Proxy;

/// Each proxy lists its solid pairs before those with triggers, and each of its pairs knows where it is listed.
void expectListsInStep(const std::vector<std::unique_ptr<Proxy>>& proxies)
{
    for (size_t index = 0; index < proxies.size(); ++index) {
        const Proxy& proxy = *proxies[index];
        ASSERT_LE(proxy.solidPairCount, proxy.pairs.size()) << "proxy " << index;
        for (std::uint32_t slot = 0; slot < proxy.pairs.size(); ++slot) {
            const Pair& pair = *proxy.pairs[slot].pair;
            SCOPED_TRACE(testing::Message() << "proxy " << index << ", slot " << slot);
            EXPECT_TRUE(pair.isLive());
            EXPECT_EQ(pair.slotIn(proxy), slot);
            EXPECT_EQ(&pair.other(proxy), proxy.pairs[slot].partner);
            EXPECT_EQ(pair.contact != nullptr, slot < proxy.solidPairCount);
        }
    }
}

// Pairs come and go in every order: a crowd of balls, solid and trigger, moving and still, jostles and is taken out
// and put back, until it has more pairs than the broadphase had room for.
TEST(PhysicsBroadphase, ProxiesListTheirSolidPairsFirstWhilePairsComeAndGo)
{
    Broadphase broadphase;
    std::mt19937 random(7);
    const auto within = [&](double extent) { return std::uniform_real_distribution<double>(-extent, extent)(random); };
    const auto spot = [&] { return btVector3(within(1.5), within(1.5), within(1.5)); };

    constexpr int count = 80;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Proxy>> proxies;
    for (int index = 0; index < count; ++index) {
        auto& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
        proxy.trigger = index % 3 == 0;
        if (index % 4 != 1) {
            Body& body = *bodies.emplace_back(std::make_unique<Body>());
            body.dynamic = index % 2 == 0;
            proxy.body = &body;
        }
        proxy.shape.makeSphere(0.4 + index % 5 * 0.1);
        proxy.shape.pose.setOrigin(spot());
        broadphase.place(proxy);
    }

    size_t mostPairs = 0;
    for (int round = 0; round < 40; ++round) {
        broadphase.findNewPairs();
        broadphase.examinePairs([&](Pair& pair) {
            if (!broadphase.isCurrent(pair)) broadphase.drop(pair);
        });
        broadphase.finishStep();
        mostPairs = std::max(mostPairs, broadphase.pairs().size());
        expectListsInStep(proxies);
        if (HasFailure()) return;

        for (int moved = 0; moved < 12; ++moved) {
            Proxy& proxy = *proxies[random() % count];
            proxy.shape.pose.setOrigin(spot() * (round % 2 == 0 ? 3 : 1));
            broadphase.place(proxy);
        }
        for (int removed = 0; removed < 3; ++removed) {
            Proxy& proxy = *proxies[random() % count];
            broadphase.remove(proxy);
            expectListsInStep(proxies);
            broadphase.place(proxy);
        }
    }
    EXPECT_GT(mostPairs, 1024u);
    for (const auto& proxy : proxies) broadphase.remove(*proxy);
}

// A trigger over a crowd pairs with each collider in reach once, however many there are: the first search finds
// thousands at once, and each move after it finds those come into reach without pairing any partner again.
TEST(PhysicsBroadphase, ATriggerOverACrowdPairsWithEachColliderInReachOnce)
{
    Broadphase broadphase;
    constexpr int side = 60;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Proxy>> crowd;
    for (int index = 0; index < side * side; ++index) {
        // Bodies that are not dynamic, so that they pair with the triggers alone.
        Proxy& proxy = *crowd.emplace_back(std::make_unique<Proxy>());
        proxy.body = bodies.emplace_back(std::make_unique<Body>()).get();
        proxy.shape.makeSphere(0.3);
        proxy.shape.pose.setOrigin(btVector3(index % side, 0, index / side));
        broadphase.place(proxy);
    }
    const auto inReach = [&](const Proxy& trigger) {
        return std::ranges::count_if(crowd, [&](const auto& other) { return Intersect(trigger.box, other->box); });
    };
    const auto expectEachPartnerOnce = [&](const Proxy& trigger) {
        std::vector<const Proxy*> partners;
        for (const auto& entry : trigger.pairs) partners.push_back(entry.partner);
        std::ranges::sort(partners);
        EXPECT_EQ(std::ranges::adjacent_find(partners), partners.end()) << "a partner paired twice";
        EXPECT_EQ(static_cast<long>(partners.size()), inReach(trigger));
    };

    Body carrier;
    Proxy wide;
    wide.trigger = true;
    wide.body = &carrier;
    wide.shape.makeSphere(25);
    wide.shape.pose.setOrigin(btVector3(30, 0, 30));
    Proxy narrow;
    narrow.trigger = true;
    narrow.body = &carrier;
    narrow.shape.makeSphere(4);
    narrow.shape.pose.setOrigin(btVector3(10, 0, 10));
    broadphase.place(wide);
    broadphase.place(narrow);
    broadphase.findNewPairs();
    EXPECT_GT(wide.pairs.size(), 2000u);
    expectEachPartnerOnce(wide);
    expectEachPartnerOnce(narrow);

    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        wide.shape.pose.setOrigin(btVector3(30 + step * 0.4, 0, 30 - step * 0.3));
        narrow.shape.pose.setOrigin(btVector3(10 + step * 0.7, 0, 10 + step * 0.2));
        broadphase.place(wide);
        broadphase.place(narrow);
        broadphase.findNewPairs();
        broadphase.examinePairs([&](Pair& pair) {
            if (!broadphase.isCurrent(pair)) broadphase.drop(pair);
        });
        broadphase.finishStep();
        expectEachPartnerOnce(wide);
        expectEachPartnerOnce(narrow);
        if (HasFailure()) break;
    }
    broadphase.remove(wide);
    broadphase.remove(narrow);
    for (const auto& proxy : crowd) broadphase.remove(*proxy);
}

// A seeker passes over the colliders of layers that its own does not meet, by the layer that each leaf carries: a
// collider given another layer is found or passed over by the layer it has now, in the flat tree of a step with many
// seekers and in the tree itself when they are few, and the pairs found are those of the layers alone.
TEST(PhysicsBroadphase, ASeekerFindsTheCollidersOfTheLayersItMeetsByTheLayerEachHasNow)
{
    constexpr int seen = 3;
    constexpr int unseen = 5;
    for (const int bystanders : {0, 200}) {
        SCOPED_TRACE(testing::Message() << bystanders << " bystanders");
        Broadphase broadphase;
        broadphase.setLayersMeet(seen, unseen, false);
        broadphase.setLayersMeet(unseen, unseen, false);
        std::vector<std::unique_ptr<Proxy>> proxies;
        const auto add = [&](int layer, btVector3 at, Body* body = nullptr) -> Proxy& {
            Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
            proxy.trigger = true;
            proxy.body = body;
            broadphase.setLayer(proxy, layer);
            proxy.shape.makeSphere(0.5);
            proxy.shape.pose.setOrigin(at);
            broadphase.place(proxy);
            return proxy;
        };
        // Far off, so that only the many leaves they add tell the search which way to go.
        for (int index = 0; index < bystanders; ++index) add(unseen, btVector3(100 + index, 0, 0));
        Body carrier;
        carrier.dynamic = true;
        Proxy& seeker = add(seen, {0, 0, 0}, &carrier);
        Proxy& other = add(unseen, {0.3, 0, 0});
        broadphase.findNewPairs();
        EXPECT_TRUE(seeker.pairs.empty());

        // Not filed again: only the seeker looks, by the layer that the leaf carries now.
        broadphase.setLayer(other, seen);
        broadphase.seekPairs(seeker);
        broadphase.findNewPairs();
        ASSERT_EQ(seeker.pairs.size(), 1u);
        EXPECT_EQ(seeker.pairs[0].partner, &other);

        broadphase.examinePairs([&](Pair& pair) {
            if (!broadphase.isCurrent(pair)) broadphase.drop(pair);
        });
        broadphase.setLayer(other, unseen);
        broadphase.examinePairs([&](Pair& pair) {
            if (!broadphase.isCurrent(pair)) broadphase.drop(pair);
        });
        broadphase.seekPairs(seeker);
        broadphase.findNewPairs();
        EXPECT_TRUE(seeker.pairs.empty());
        for (const auto& proxy : proxies) broadphase.remove(*proxy);
    }
}

// With many seekers the search runs through the tree laid out flat, and passes over each branch that holds none of the
// layers a seeker meets. Over a deep tree of four layers mixed in clumps, some of which never meet, every seeker still
// pairs with every collider in reach whose layer meets its own, and with nothing else, as one by one they come and go.
TEST(PhysicsBroadphase, ManySeekersPairWithAllInReachOnTheLayersTheyMeetAndNoOthers)
{
    Broadphase broadphase;
    broadphase.setLayersMeet(0, 1, false);
    broadphase.setLayersMeet(2, 2, false);
    broadphase.setLayersMeet(1, 3, false);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(-15, 15);
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Proxy>> proxies;
    for (int index = 0; index < 600; ++index) {
        Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
        proxy.trigger = index % 3 == 0;
        proxy.body = bodies.emplace_back(std::make_unique<Body>()).get();
        proxy.body->dynamic = index % 2 == 0;
        // A layer to each clump of 40, so that whole branches hold one layer, and a few strays of the others among
        // them.
        const int clump = index / 40;
        broadphase.setLayer(proxy, index % 7 == 0 ? index % 4 : clump % 4);
        proxy.shape.makeSphere(index % 5 == 0 ? 3 : 0.6);
        proxy.shape.pose.setOrigin(btVector3(clump * 6 + across(random) / 5, across(random) / 5, across(random)));
        broadphase.place(proxy);
    }
    const auto expectPairsOfAllInReach = [&] {
        for (size_t index = 0; index < proxies.size(); ++index) {
            const Proxy& proxy = *proxies[index];
            std::vector<const Proxy*> partners;
            for (const auto& entry : proxy.pairs) partners.push_back(entry.partner);
            std::vector<const Proxy*> expected;
            for (const auto& other : proxies) {
                const bool reacts = proxy.trigger || other->trigger || proxy.isDynamic() || other->isDynamic();
                if (other.get() != &proxy && other->leaf && proxy.leaf && reacts && Intersect(proxy.box, other->box) &&
                    broadphase.layersMeet(proxy.layer, other->layer))
                    expected.push_back(other.get());
            }
            std::ranges::sort(partners);
            std::ranges::sort(expected);
            ASSERT_EQ(partners, expected) << "proxy " << index << " on layer " << proxy.layer;
        }
    };
    broadphase.findNewPairs();
    expectPairsOfAllInReach();

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (size_t index = round; index < proxies.size(); index += 3) {
            Proxy& proxy = *proxies[index];
            if (index % 2 == 0) broadphase.remove(proxy);
            proxy.shape.pose.setOrigin(proxy.shape.pose.getOrigin() + btVector3(across(random), 0, 0) / 10);
            broadphase.place(proxy);
        }
        broadphase.findNewPairs();
        broadphase.examinePairs([&](Pair& pair) {
            if (!broadphase.isCurrent(pair)) broadphase.drop(pair);
        });
        broadphase.finishStep();
        expectPairsOfAllInReach();
        if (HasFailure()) break;
    }
    for (const auto& proxy : proxies) broadphase.remove(*proxy);
}

// A ray that stops at what it hits meets nothing beyond it: of each branch of the trees, the half that the ray enters
// first is searched first, whatever order the colliders were filed in.
TEST(PhysicsBroadphase, ARayThatStopsAtItsFirstHitVisitsNothingBeyondIt)
{
    Broadphase broadphase;
    std::mt19937 random(11);
    constexpr int count = 64;
    constexpr double spacing = 2;
    constexpr double radius = 0.5;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);

    std::vector<std::unique_ptr<Proxy>> proxies;
    for (const int place : order) {
        auto& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
        proxy.shape.makeSphere(radius);
        proxy.shape.pose.setOrigin({place * spacing, 0, 0});
        broadphase.place(proxy);
    }

    for (const double towards : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "towards " << towards);
        const btVector3 origin(towards > 0 ? -spacing : count * spacing, 0, 0);
        Geometry::Path path{{towards, 0, 0}, 1000};
        int visits = 0;
        double nearest = path.length;
        broadphase.forEachAlong(1u, {origin, origin}, path, [&](const Proxy& proxy) {
            ++visits;
            const double hit = std::abs(proxy.shape.pose.getOrigin().x() - origin.x()) - radius;
            nearest = std::min(nearest, hit);
            path.length = std::min(path.length, hit);
        });
        EXPECT_DOUBLE_EQ(nearest, spacing - radius);
        EXPECT_EQ(visits, 1);
    }
    for (const auto& proxy : proxies) broadphase.remove(*proxy);
}

}
}
