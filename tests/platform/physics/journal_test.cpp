#include "platform/physics/PhysicsFixture.h"

#include <fmt/format.h>

namespace Torvane {
namespace {

/// Every touch callback of a scene, one line each, in the order they came.
std::vector<std::string> journal;
int journalStep = 0;

std::string nameOf(const Ref<Collider>& collider)
{
    return collider ? collider->object()->name() : "-";
}

/// Writes down each touch callback that reaches its object.
class TouchJournal : public Component {
public:
    std::function<void(Ref<Collider>)> entered;

protected:
    void onTriggerEnter(Ref<Collider> other) override
    {
        write("trigger enter", nameOf(other));
        if (entered) entered(other);
    }
    void onTriggerStay(Ref<Collider> other) override { write("trigger stay", nameOf(other)); }
    void onTriggerExit(Ref<Collider> other) override { write("trigger exit", nameOf(other)); }
    void onCollisionEnter(const Collision& collision) override { write("collision enter", describe(collision)); }
    void onCollisionStay(const Collision& collision) override { write("collision stay", describe(collision)); }
    void onCollisionExit(const Collision& collision) override { write("collision exit", describe(collision)); }

private:
    static std::string describe(const Collision& collision)
    {
        return fmt::format("{} {}", nameOf(collision.collider), collision.contacts.size());
    }
    void write(std::string_view kind, const std::string& other)
    {
        journal.push_back(fmt::format("{} {} {} {}", journalStep, object()->name(), kind, other));
    }
};

/// Hears only what comes in.
class EnterJournal : public Component {
protected:
    void onTriggerEnter(Ref<Collider> other) override
    {
        journal.push_back(fmt::format("{} {} enter only {}", journalStep, object()->name(), nameOf(other)));
    }
};

/// The same numbers on every machine.
class Dice {
public:
    float next()
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }

private:
    std::uint64_t state_ = 7;
};

std::uint64_t digest(const std::vector<std::string>& lines)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& line : lines) {
        for (const char c : line + '\n') hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

struct Walker {
    Ref<Rigidbody> body;
    Vec3 centre;
    float radius = 0;
    float speed = 0;
    float phase = 0;
};

/// A busy scene, its touch callbacks journalled line by line: walkers with a wide view, hands and feet among posts,
/// zones and falling balls, listeners of every kind and none, and changes made between steps and inside callbacks
/// (switching off and on, destroying, moving to another body or layer, ignoring a pair, a listener that arrives late).
class PhysicsJournal : public PhysicsFixture {
protected:
    void run(int walkerCount, int steps);
};

void PhysicsJournal::run(int walkerCount, int steps)
{
    journal.clear();
    journalStep = 0;
    Dice dice;
    floor()->object()->setName("floor");
    for (int i = 0; i < 10; ++i) {
        const auto post = box({dice.next() * 20 - 10, 1, dice.next() * 20 - 10}, {0.6f, 2, 0.6f});
        post->object()->setName(fmt::format("post{}", i));
    }
    const auto zone = box({0, 1, 0}, {6, 2, 6});
    zone->setTrigger(true);
    zone->object()->setName("zone");
    zone->object()->addComponent<TouchJournal>();
    const auto well = place<SphereCollider>({5, 0.5f, -5});
    well->setTrigger(true);
    well->setRadius(2);
    well->object()->setName("well");
    well->object()->addComponent<EnterJournal>();
    const auto ramp = place<CapsuleCollider>({-5, 0.5f, 5});
    ramp->setTrigger(true);
    ramp->setHeight(6);
    ramp->setDirection(CapsuleCollider::Axis::x);
    ramp->object()->setName("ramp");

    std::vector<Walker> walkers;
    std::vector<Ref<SphereCollider>> hands;
    for (int i = 0; i < walkerCount; ++i) {
        const auto body = character({dice.next() * 16 - 8, 0, dice.next() * 16 - 8});
        body->setKinematic(true);
        body->object()->setName(fmt::format("walker{}", i));
        if (i % 3 != 2) body->object()->addComponent<TouchJournal>();

        const auto view = place<SphereCollider>({0, 1.5f, 0}, body->transform());
        view->setTrigger(true);
        view->setRadius(4 + 2 * dice.next());
        view->object()->setName(fmt::format("view{}", i));
        view->object()->setLayer(Layers::ignoreRaycast);
        if (i % 2 == 0) view->object()->addComponent<EnterJournal>();

        for (int side = 0; side < 2; ++side) {
            const auto hand = place<SphereCollider>({side == 0 ? -0.5f : 0.5f, 1, 0.3f}, body->transform());
            hand->setTrigger(true);
            hand->setRadius(0.15f);
            hand->object()->setName(fmt::format("hand{}.{}", i, side));
            hand->object()->setLayer(Layers::ignoreRaycast);
            if (side == 0 && i % 4 == 0) hand->object()->addComponent<TouchJournal>();
            hands.push_back(hand);
        }
        const auto foot = box({0, 0.1f, 0.2f}, {0.2f, 0.2f, 0.3f}, body->transform());
        foot->setTrigger(true);
        foot->object()->setName(fmt::format("foot{}", i));
        if (i % 5 == 1) foot->object()->addComponent<TouchJournal>();

        walkers.push_back({body, Vec3{dice.next() * 8 - 4, 0, dice.next() * 8 - 4}, 2 + 5 * dice.next(),
                           0.5f + dice.next(), dice.next() * 6.28f});
    }
    for (int i = 0; i < 6; ++i) {
        const auto ball = floatingBall({dice.next() * 12 - 6, 2 + 3 * dice.next(), dice.next() * 12 - 6});
        ball->setUseGravity(true);
        ball->object()->setName(fmt::format("ball{}", i));
        if (i % 2 == 0) ball->object()->addComponent<TouchJournal>();
    }

    // Inside callbacks: the zone switches off the first hand that comes in and on again at once, and a walker's
    // journal destroys the second foot that it meets.
    bool flickered = false;
    zone->object()->getComponent<TouchJournal>()->entered = [&](Ref<Collider> other) {
        if (flickered || !other || !other->object()->name().starts_with("hand")) return;
        flickered = true;
        other->setEnabled(false);
        other->setEnabled(true);
    };
    int feetMet = 0;
    walkers[0].body->object()->getComponent<TouchJournal>()->entered = [&](Ref<Collider> other) {
        if (other && other->object()->name().starts_with("foot") && ++feetMet == 2) destroy(other->object());
    };

    for (journalStep = 1; journalStep <= steps; ++journalStep) {
        const float time = journalStep * step;
        for (const Walker& walker : walkers) {
            if (!walker.body) continue;
            const float angle = walker.phase + time * walker.speed;
            walker.body->transform()->setPosition(walker.centre +
                                                  Vec3{std::cos(angle), 0, std::sin(angle)} * walker.radius);
            walker.body->transform()->setEulerAngles({0, -angle * 57.3f, 0});
        }
        switch (journalStep) {
        case 30: ramp->object()->addComponent<TouchJournal>(); break;
        case 45: hands[3]->transform()->setParent(walkers[7].body->transform(), Keep::localPose); break;
        case 60: hands[5]->object()->setLayer(Layers::defaultLayer); break;
        case 75: Physics::ignoreCollision(zone, hands[8]); break;
        case 90: walkers[4].body->object()->setActive(false); break;
        case 100: walkers[4].body->object()->setActive(true); break;
        case 110: Physics::ignoreCollision(zone, hands[8], false); break;
        case 120: hands[10]->setRadius(1.5f); break;
        case 130: destroy(walkers[9].body->object()); break;
        default: break;
        }
        world.step();
    }

    EXPECT_TRUE(flickered);
    EXPECT_GE(feetMet, 2);
    // To see where two builds part: TORVANE_JOURNAL=file writes the lines out.
    if (const char* keep = std::getenv("TORVANE_JOURNAL")) {
        FILE* file = std::fopen(keep, "w");
        for (const std::string& line : journal) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

// The digests were taken from the journals as the pairs were kept when they were written: the touch logic may be made
// faster, but every callback must come as before and in the same order.
TEST_F(PhysicsJournal, ABusySceneReportsTheSameTouchesInTheSameOrder)
{
    run(12, 160);
    EXPECT_EQ(journal.size(), 65187u);
    EXPECT_EQ(digest(journal), 309078537411252009u);
}

// With thousands of pairs, many of them dropped and found again.
TEST_F(PhysicsJournal, ACrowdedSceneReportsTheSameTouchesInTheSameOrder)
{
    run(24, 100);
    EXPECT_EQ(journal.size(), 152556u);
    EXPECT_EQ(digest(journal), 6125500668138439408u);
}

}
}
