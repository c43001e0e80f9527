/*
 * Holds Simulation::IslandSolver to the results of Bullet's own sequential impulse solver, which
 * takes the same batch as one group. The tests build equal Scenes from bodies, contacts and joints
 * made by hand, with no world and no collision detection, and give one to each solver.
 * Scene::solve passes the batch on under fixed settings, outcome() gathers the velocities, poses
 * and impulses left behind, and sameBits compares them. A solve changes its Scene, so two outcomes
 * can be compared only if both scenes were built alike and solved equally often.
 */
#include "platform/physics/internal/simulation/IslandSolver.h"

#include "platform/app/AllocationCounter.h"
#include "support/testing.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

/// The library's count of the rows whose overlaps it mended.
extern int gNumSplitImpulseRecoveries;

namespace Torvane {
namespace {

constexpr double step = 1.0 / 60;

/// Two chains, a stack of two boxes and a ball, all on the ground and the chains and the stack against one kinematic
/// body that moves, and a box falling free: five islands that share only what cannot move, each but the last pressing
/// into what holds it up. The chains' links are jointed, or loose boxes pressing on each other; more copies stand side
/// by side, each with a pusher of its own, on the one ground, and their chains may be longer.
struct Scene {
    // The bodies keep the address of these shapes, so the shapes are declared first and destroyed
    // last, and a Scene must stay where it was built.
    btBoxShape boxShape{btVector3(0.2, 0.2, 0.2)};
    btSphereShape ballShape{0.25};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Manifolds and joints point at the bodies; declared after them, they are destroyed before
    // them.
    std::vector<std::unique_ptr<btPersistentManifold>> manifolds;
    std::vector<std::unique_ptr<btPoint2PointConstraint>> joints;
    btRigidBody* ground = nullptr;
    int turns = 30;
    /// What a solve is handed, listed at the first.
    std::vector<btCollisionObject*> dynamic;
    std::vector<btPersistentManifold*> touching;
    std::vector<btTypedConstraint*> jointed;

    // The ground has to exist before the first copy, whose contacts refer to it. The parameter
    // `jointed` hides the member list of the same name, both here and in addCopy.
    explicit Scene(int copies = 1, bool jointed = true, int links = 4) : turns(jointed ? 30 : 10)
    {
        ground = add(0, {0, -1, 0}, {0, 0, 0});
        for (int copy = 0; copy < copies; ++copy) addCopy(copy, jointed, links);
    }

    void addCopy(int copy, bool jointed, int links)
    {
        const btVector3 across(0, 0, 4.0 * copy);
        // Copies differ in speed as well as place, so that a result written back to the wrong copy
        // would show: copy 2 stands 8 along z and starts at 1.26 times the speed of copy 0.
        const double faster = 1 + 0.13 * copy;
        btRigidBody* pusher = add(0, btVector3(0, 0.5, 0) + across, {0.3, 0, 0});
        pusher->setCollisionFlags(pusher->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // No world numbers the bodies here. A thread-safe build of Bullet's solver looks kinematic
        // bodies up by this index, so two pushers must not share one.
        pusher->setWorldArrayIndex(copy);

        for (const double x : {-2.0, 2.0}) {
            btRigidBody* below = nullptr;
            for (int link = 0; link < links; ++link) {
                // The masses run 1, 1.5, 2, 2.5 and then start again, so a chain of 50 links grows
                // no heavier towards its top.
                btRigidBody* body =
                    add(1 + (link % 4) * 0.5, btVector3(x + 0.1 * link, 0.19 + 0.4 * link, 0.05 * link) + across,
                        btVector3(0.2 * link - 0.3, -1.5 + 0.1 * link, x * 0.1) * faster);
                body->setAngularVelocity(btVector3(0.3 * link, -0.2, 0.1 * x) * faster);
                // The first link has nothing below it and rests on the ground; later ones hang on
                // the link before, by a joint or by a contact.
                if (below && jointed) {
                    joints.push_back(std::make_unique<btPoint2PointConstraint>(*below, *body, btVector3(0, 0.2, 0),
                                                                               btVector3(0, -0.2, 0)));
                    // One joint asks for more turns than the batch takes, one for fewer.
                    if (link == 2) joints.back()->setOverrideNumSolverIterations(x < 0 ? 40 : 5);
                } else if (below) {
                    // The overlap deepens up the chain, from 0.005 at link 1 to 0.015 at link 3.
                    touch(*body, *below, {0, -0.2, 0}, -0.005 * link, 0.4);
                } else {
                    touch(*body, *ground, {0, -0.2, 0}, -0.012, 0.8);
                }
                // The offset faces the pusher between the chains: +x for the chain at -2, -x for
                // the one at 2. Both chains thus touch one body, which must not join them into one
                // island, as it has no inverse mass.
                if (link == 1) touch(*body, *pusher, {x < 0 ? 0.2 : -0.2, 0, 0}, -0.004, 0.3);
                below = body;
            }
        }

        btRigidBody* bottom = add(2, btVector3(0, 0.19, 1) + across, btVector3(0, -2, 0) * faster);
        btRigidBody* top = add(1, btVector3(0.02, 0.58, 1) + across, btVector3(0.1, -2.5, 0) * faster);
        // Each touch makes a manifold of its own, so this pair of bodies has two manifolds of one
        // point each.
        touch(*bottom, *ground, {0.1, -0.2, 0.1}, -0.02, 0.2);
        touch(*bottom, *ground, {-0.1, -0.2, -0.1}, -0.015, 0.5);
        touch(*top, *bottom, {0, -0.2, 0}, -0.01, 0.1);
        touch(*bottom, *pusher, {0, 0, -0.2}, -0.002, 0);

        btRigidBody* ball = add(0.5, btVector3(0, 0.24, -1) + across, btVector3(0.5, -3, 0) * faster, &ballShape);
        touch(*ball, *ground, {0, -0.25, 0}, -0.01 * faster, 0.05);

        btRigidBody* falling = add(1, btVector3(0, 3, -2) + across, btVector3(0.2, -1, 0.1) * faster);
        falling->setAngularVelocity(btVector3(0.5, 0, -0.4) * faster);
    }

    btRigidBody* add(double mass, const btVector3& position, const btVector3& velocity,
                     btCollisionShape* shape = nullptr)
    {
        shape = shape ? shape : &boxShape;
        btVector3 inertia(0, 0, 0);
        // A body without mass keeps zero inertia, which makes it immovable for the solver.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape, inertia));
        body->setWorldTransform(btTransform(btQuaternion(btVector3(0.3, 1, 0.2).normalized(), 0.1), position));
        body->setLinearVelocity(velocity);
        body->setFriction(0.7);
        return body.get();
    }

    /// `body` touching `other` at a point given from the body's centre, the given depth in, warm from before.
    void touch(btRigidBody& body, btRigidBody& other, const btVector3& offset, double depth, double warmth)
    {
        auto& manifold = manifolds.emplace_back(std::make_unique<btPersistentManifold>(&body, &other, 0, 0.02, 0.02));
        // Bullet's contact normal points from the second body towards the first. An offset of (0,
        // -0.2, 0), a contact under `body`, gives (0, 1, 0). The offset runs along the world's
        // axes and is not turned with the body.
        const btVector3 normal = -offset.normalized();
        const btVector3 onBody = body.getWorldTransform().getOrigin() + offset;
        const btVector3 onOther = onBody + normal * depth;
        btManifoldPoint point(body.getWorldTransform().invXform(onBody), other.getWorldTransform().invXform(onOther),
                              normal, depth);
        point.m_positionWorldOnA = onBody;
        point.m_positionWorldOnB = onOther;
        point.m_combinedFriction = 0.7;
        // Warm starting reads these impulses as its first guess, so the solvers must agree on
        // using them too.
        point.m_appliedImpulse = warmth;
        point.m_appliedImpulseLateral1 = warmth * 0.1;
        manifold->addManifoldPoint(point);
    }

    // Leaves out the ground and the pushers, which the solver then meets only through the contacts
    // that name them.
    std::vector<btCollisionObject*> movers()
    {
        std::vector<btCollisionObject*> dynamic;
        for (auto& body : bodies) {
            if (body->getInvMass() > 0) dynamic.push_back(body.get());
        }
        return dynamic;
    }

    /// Solves the scene once, returning the number of turns the batch took.
    int solve(btSequentialImpulseConstraintSolver& solver, double threshold)
    {
        btContactSolverInfo settings;
        settings.m_timeStep = step;
        settings.m_numIterations = turns;
        settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
        settings.m_leastSquaresResidualThreshold = threshold;
        // Bullet mends an overlap apart from the velocities only where depth plus slop is not
        // above this threshold. The shallowest contact, -0.002 with a slop of 0.001, gives -0.001
        // and still counts, which keeps the count of recoveries above zero.
        settings.m_splitImpulsePenetrationThreshold = 0;
        settings.m_erp2 = 0.5;
        settings.m_linearSlop = 0.001;
        // Listed once and kept, so that a second solve of the same scene allocates nothing here.
        // Bodies, contacts or joints added after the first solve would not be handed over.
        if (dynamic.empty()) {
            dynamic = movers();
            for (auto& manifold : manifolds) touching.push_back(manifold.get());
            for (auto& joint : joints) jointed.push_back(joint.get());
        }
        solver.solveGroup(dynamic.data(), static_cast<int>(dynamic.size()), touching.data(),
                          static_cast<int>(touching.size()), jointed.data(), static_cast<int>(jointed.size()), settings,
                          nullptr, nullptr);
        return solver.m_analyticsData.m_numIterationsUsed;
    }

    /// Every figure the solve leaves behind, as its bits.
    std::vector<double> outcome() const
    {
        std::vector<double> figures;
        const auto put = [&](const btVector3& vector) {
            figures.insert(figures.end(), {vector.x(), vector.y(), vector.z()});
        };
        // The figures follow the order of creation, so those of two scenes built with the same
        // arguments line up one to one.
        for (const auto& body : bodies) {
            put(body->getLinearVelocity());
            put(body->getAngularVelocity());
            put(body->getWorldTransform().getOrigin());
            const btQuaternion turn = body->getWorldTransform().getRotation();
            figures.insert(figures.end(), {turn.x(), turn.y(), turn.z(), turn.w()});
        }
        for (const auto& manifold : manifolds) {
            for (int index = 0; index < manifold->getNumContacts(); ++index) {
                const btManifoldPoint& point = manifold->getContactPoint(index);
                figures.insert(figures.end(), {point.m_appliedImpulse, point.m_appliedImpulseLateral1,
                                               point.m_appliedImpulseLateral2});
            }
        }
        for (const auto& joint : joints) figures.push_back(joint->getAppliedImpulse());
        return figures;
    }
};

/// What a solver reports of its last solve, and the overlaps it mended, as the library counts them.
struct Report {
    int turns = 0;
    double residual = 0;
    int firstBody = 0;
    int solves = 0;
    int recoveries = 0;

    // Compares the residual exactly as well, with no tolerance.
    bool operator==(const Report&) const = default;
};

Report solveReporting(Scene& scene, btSequentialImpulseConstraintSolver& solver, double threshold)
{
    // Both counters keep running, one for the whole program and one for the life of the solver, so
    // they are read before the solve and only the difference is reported.
    const int recoveriesBefore = gNumSplitImpulseRecoveries;
    const int solvesBefore = solver.m_analyticsData.m_numSolverCalls;
    const int turns = scene.solve(solver, threshold);
    return {turns, solver.m_analyticsData.m_remainingLeastSquaresResidual, solver.m_analyticsData.m_islandId,
            solver.m_analyticsData.m_numSolverCalls - solvesBefore, gNumSplitImpulseRecoveries - recoveriesBefore};
}

// GoogleTest finds this by its name and the type of its argument, and uses it to print a Report
// when a comparison fails; it must stay in Report's namespace.
void PrintTo(const Report& report, std::ostream* out)
{
    *out << report.turns << " turns, residual " << report.residual << ", first body " << report.firstBody << ", "
         << report.solves << " solves, " << report.recoveries << " overlaps mended";
}

bool sameBits(const std::vector<double>& first, const std::vector<double>& second)
{
    // Stricter than comparing values: 0.0 and -0.0 differ here, while a NaN equals one of the same
    // bits. The sizes are compared first, so memcmp cannot read past the shorter one.
    return first.size() == second.size() &&
           std::memcmp(first.data(), second.data(), first.size() * sizeof(double)) == 0;
}

TEST(IslandSolver, SolvesEveryIslandToTheBitAsTheWholeBatch)
{
    std::set<int> turnsTaken;
    std::vector<double> thresholds{0, 1e30};
    // Adds 53 thresholds, from 1e-24 to about 6.5, to the two extremes: 1e30 stops the batch after
    // one turn, and 0 lets it go on unless the residual is exactly zero.
    for (double threshold = 1e-24; threshold < 10; threshold *= 3) thresholds.push_back(threshold);
    for (const double threshold : thresholds) {
        SCOPED_TRACE(testing::Message() << "threshold " << threshold);
        Scene whole;
        btSequentialImpulseConstraintSolver batchSolver;
        const int recoveriesBefore = gNumSplitImpulseRecoveries;
        const int taken = whole.solve(batchSolver, threshold);
        const int recoveries = gNumSplitImpulseRecoveries - recoveriesBefore;
        turnsTaken.insert(taken);

        Scene byIsland;
        Simulation::IslandSolver islandSolver;
        EXPECT_EQ(byIsland.solve(islandSolver, threshold), taken);
        // Taking off the count from before and the batch's own share leaves what the island solver
        // added, which must be as much again.
        EXPECT_EQ(gNumSplitImpulseRecoveries - recoveriesBefore - recoveries, recoveries);
        EXPECT_GT(recoveries, 0);
        EXPECT_TRUE(sameBits(whole.outcome(), byIsland.outcome()));
        // Guards against a solve that does nothing: two untouched scenes would agree as well.
        EXPECT_FALSE(sameBits(whole.outcome(), Scene().outcome()));
    }
    // The batch stopped after its first turn, after a few and after all of them (one joint asks for ten more).
    EXPECT_EQ(*turnsTaken.begin(), 1);
    EXPECT_EQ(*turnsTaken.rbegin(), 40);
    EXPECT_GE(turnsTaken.size(), 5u);
}

TEST(IslandSolver, SolvesManyIslandsOnAnyNumberOfThreadsToTheBitAsTheWholeBatch)
{
    // Enough copies that every round of turns is shared out among the threads: many small islands, handed out a few
    // together, and fewer big ones, handed out one at a time, biggest first.
    for (const auto& [jointed, copies, links] : {std::tuple{true, 96, 4}, {false, 96, 4}, {true, 12, 50}}) {
        std::vector<double> thresholds{0, 1e30};
        // The loose boxes' ten turns leave more of a residual than the joints' thirty.
        for (double threshold = jointed ? 1e-24 : 1e-9; threshold < 1e3; threshold *= jointed ? 7 : 2) {
            thresholds.push_back(threshold);
        }
        std::vector<std::vector<double>> wholeOutcomes;
        std::vector<Report> wholeReports;
        std::set<int> turnsTaken;
        for (const double threshold : thresholds) {
            // The batch is solved once per threshold, and its outcome serves all three thread
            // counts below.
            Scene whole(copies, jointed, links);
            btSequentialImpulseConstraintSolver batchSolver;
            wholeReports.push_back(solveReporting(whole, batchSolver, threshold));
            wholeOutcomes.push_back(whole.outcome());
            turnsTaken.insert(wholeReports.back().turns);
            EXPECT_GT(wholeReports.back().recoveries, 0);
        }
        EXPECT_GE(turnsTaken.size(), 5u) << jointed;
        // Loose boxes have no joint to ask for more turns, so their limit stays at the scene's
        // ten.
        EXPECT_EQ(*turnsTaken.rbegin(), jointed ? 40 : 10);

        for (const int threads : {1, 2, 8}) {
            Workers workers(threads);
            // One solver serves all the thresholds in turn, while the batch had a new one each
            // time, so nothing left over from an earlier solve may show in a later one.
            Simulation::IslandSolver islandSolver(workers);
            for (size_t index = 0; index < thresholds.size(); ++index) {
                SCOPED_TRACE(testing::Message() << (jointed ? "jointed" : "loose") << ", " << links << " links, "
                                                << threads << " threads, threshold " << thresholds[index]);
                Scene byIsland(copies, jointed, links);
                EXPECT_EQ(solveReporting(byIsland, islandSolver, thresholds[index]), wholeReports[index]);
                EXPECT_TRUE(sameBits(wholeOutcomes[index], byIsland.outcome()));
            }
        }
    }
}

TEST(IslandSolver, KeepsSolvingOneBatchAfterAnotherWithoutAllocating)
{
    Workers workers(4);
    for (const int copies : {1, 96}) {
        Scene whole(copies);
        Scene byIsland(copies);
        btSequentialImpulseConstraintSolver batchSolver;
        Simulation::IslandSolver islandSolver(workers);
        // The same scenes are solved again and again, so each round starts from the velocities,
        // poses and impulses the last one left, and a difference would carry on into later rounds.
        for (int round = 0; round < 3; ++round) {
            whole.solve(batchSolver, 1e-12);
            // Made after the batch solver has run, to keep that solver's allocations out of the
            // count.
            const AllocationCounter allocations;
            byIsland.solve(islandSolver, 1e-12);
            // The first round may allocate, as the scene's lists and the solver's storage are
            // still growing then.
            if (round > 0) EXPECT_EQ(allocations.count(), 0) << copies << " copies, round " << round;
            EXPECT_TRUE(sameBits(whole.outcome(), byIsland.outcome())) << copies << " copies, round " << round;
        }
    }
}

}
}
