#include "platform/physics/internal/simulation/IslandSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// Bodies, contacts and joints that a batch holds at least before its groups' setup and finish are shared out among
/// threads: fewer are quicker on the calling thread alone than the waking of the others. A ragdoll's island is some
/// thirty.
constexpr long itemsToShare = 400;
/// Items that a range of groups holds at least in the setup and the finish.
constexpr long itemsInRange = 48;
/// Turns of rows that a round of the batch is expected to take before it is shared out among threads. A ragdoll's
/// island is some hundred rows.
constexpr long rowTurnsToShare = 4000;
/// Rows that a range of groups holds at least in a round of turns, so that the groups of small islands go out a few
/// together, each thread's bodies and rows near each other.
constexpr long rowsInRange = 128;

/// The item that leads the set of `item`, among sets joined by pointing at a leader; each item passed on the way is
/// made to point at it straight.
int leaderOf(std::vector<int>& parents, int item)
{
    int root = item;
    while (parents[root] != root) root = parents[root];
    while (parents[item] != root) {
        const int next = parents[item];
        parents[item] = root;
        item = next;
    }
    return root;
}

}

/// The library's solver for one group's rows, driven a step at a time: its own setup, its turns and its finish.
class IslandSolver::GroupSolver : public btSequentialImpulseConstraintSolver {
public:
    void setUp(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
               btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& infoGlobal)
    {
        solveGroupCacheFriendlySetup(bodies, numBodies, manifolds, numManifolds, constraints, numConstraints,
                                     infoGlobal, nullptr);
    }

    /// The most turns that a joint of the group asks for, or none.
    int mostTurns() const { return m_maxOverrideNumSolverIterations; }

    int rows(int numConstraints) const
    {
        return m_tmpSolverNonContactConstraintPool.size() + m_tmpSolverContactConstraintPool.size() +
               m_tmpSolverContactFrictionConstraintPool.size() +
               m_tmpSolverContactRollingFrictionConstraintPool.size() + numConstraints;
    }

    /// A turn of mending overlaps, contacts only, as the library takes it over its whole pool; returns its residual.
    btScalar splitTurn()
    {
        btScalar residual = 0;
        for (int index = 0; index < m_tmpSolverContactConstraintPool.size(); ++index) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[index]];
            const btScalar change = resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                   m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, change * change);
        }
        return residual;
    }

    btScalar turn(int iteration, btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                  int numManifolds, btTypedConstraint** constraints, int numConstraints,
                  const btContactSolverInfo& infoGlobal)
    {
        return solveSingleIteration(iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints,
                                    infoGlobal, nullptr);
    }

    void finish(btCollisionObject** bodies, int numBodies, const btContactSolverInfo& infoGlobal)
    {
        solveGroupCacheFriendlyFinish(bodies, numBodies, infoGlobal);
    }
};

IslandSolver::IslandSolver(Workers& workers) : workers_(workers) {}

IslandSolver::~IslandSolver() = default;

template <class Item>
void IslandSolver::Items<Item>::sort(Item** batch, int count, int groupCount, std::vector<int>& next)
{
    starts.assign(groupCount + 1, 0);
    for (int index = 0; index < count; ++index) ++starts[groups[index] + 1];
    for (int group = 0; group < groupCount; ++group) starts[group + 1] += starts[group];
    items.resize(count);
    next.assign(starts.begin(), starts.end() - 1);
    for (int index = 0; index < count; ++index) items[next[groups[index]]++] = batch[index];
}

int IslandSolver::nodeOf(btCollisionObject& body)
{
    // The library gives a solver body of its own to what can move and to what is driven; everything else is its one
    // still body.
    const btRigidBody* rigid = btRigidBody::upcast(&body);
    if (!rigid || (rigid->getInvMass() == 0 && !rigid->isKinematicObject())) return -1;
    if (body.getCompanionId() < 0) {
        body.setCompanionId(static_cast<int>(nodes_.size()));
        parents_.push_back(static_cast<int>(nodes_.size()));
        nodes_.push_back(&body);
    }
    return body.getCompanionId();
}

int IslandSolver::findNode(int node)
{
    return leaderOf(parents_, node);
}

void IslandSolver::join(int first, int second)
{
    if (first < 0 || second < 0) return;
    const int kept = findNode(first);
    const int joining = findNode(second);
    if (kept != joining) parents_[std::max(kept, joining)] = std::min(kept, joining);
}

void IslandSolver::formGroups(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifoldPtr,
                              int numManifolds, btTypedConstraint** constraints, int numConstraints)
{
    // Bodies are numbered in the batch's order, those that only its rows meet after them, in the body's own number
    // that the library keeps for the solve, and put back unnumbered before their groups' solvers take them in. A
    // kinematic body joins the islands that meet it into one group.
    nodes_.clear();
    parents_.clear();
    for (int index = 0; index < numBodies; ++index) bodies[index]->setCompanionId(-1);
    for (int index = 0; index < numBodies; ++index) nodeOf(*bodies[index]);
    for (int index = 0; index < numConstraints; ++index) {
        if (!constraints[index]->isEnabled()) continue;
        join(nodeOf(constraints[index]->getRigidBodyA()), nodeOf(constraints[index]->getRigidBodyB()));
    }
    for (int index = 0; index < numManifolds; ++index) {
        btPersistentManifold& manifold = *manifoldPtr[index];
        join(nodeOf(*const_cast<btCollisionObject*>(manifold.getBody0())),
             nodeOf(*const_cast<btCollisionObject*>(manifold.getBody1())));
    }

    // Groups are numbered as their first bodies come.
    groupOfRoot_.assign(nodes_.size(), -1);
    groups_ = 0;
    for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) {
        int& group = groupOfRoot_[findNode(node)];
        if (group < 0) group = groups_++;
    }
    // Whatever meets nothing that can move or is driven (a joint turned off, say) goes with the first group.
    groups_ = std::max(groups_, 1);
    const auto groupOf = [&](const btCollisionObject& first, const btCollisionObject& second) {
        const int node = first.getCompanionId() >= 0 ? first.getCompanionId() : second.getCompanionId();
        return node >= 0 ? groupOfRoot_[findNode(node)] : 0;
    };
    bodies_.groups.resize(numBodies);
    for (int index = 0; index < numBodies; ++index) bodies_.groups[index] = groupOf(*bodies[index], *bodies[index]);
    constraints_.groups.resize(numConstraints);
    for (int index = 0; index < numConstraints; ++index) {
        constraints_.groups[index] = groupOf(constraints[index]->getRigidBodyA(), constraints[index]->getRigidBodyB());
    }
    manifolds_.groups.resize(numManifolds);
    for (int index = 0; index < numManifolds; ++index) {
        manifolds_.groups[index] = groupOf(*manifoldPtr[index]->getBody0(), *manifoldPtr[index]->getBody1());
    }
    for (btCollisionObject* node : nodes_) node->setCompanionId(-1);

    bodies_.sort(bodies, numBodies, groups_, next_);
    constraints_.sort(constraints, numConstraints, groups_, next_);
    manifolds_.sort(manifoldPtr, numManifolds, groups_, next_);

    while (static_cast<int>(solvers_.size()) < groups_) solvers_.push_back(std::make_unique<GroupSolver>());
    const long items = static_cast<long>(numBodies) + numManifolds + numConstraints;
    shareGroups_ = items >= itemsToShare;
    groupGrain_ = static_cast<int>(std::max(1L, groups_ * itemsInRange / std::max(1L, items)));
}

void IslandSolver::orderGroups()
{
    groupRows_.resize(groups_);
    jobOrder_.resize(groups_);
    long rows = 0;
    for (int group = 0; group < groups_; ++group) {
        groupRows_[group] = solvers_[group]->rows(constraints_.size(group));
        jobOrder_[group] = group;
        rows += groupRows_[group];
    }
    jobGrain_ = static_cast<int>(std::max(1L, groups_ * rowsInRange / std::max(1L, rows)));
    // Groups handed out one at a time go biggest first, so that none is left to the end alone; a stable sort would
    // take a buffer of its own.
    if (jobGrain_ == 1) {
        std::sort(jobOrder_.begin(), jobOrder_.end(), [&](int first, int second) {
            return groupRows_[first] != groupRows_[second] ? groupRows_[first] > groupRows_[second] : first < second;
        });
    }
}

template <class Turn, class Done>
btScalar IslandSolver::takeTurns(int maxTurns, btScalar threshold, bool shared, const Turn& turn, const Done& done,
                                 int& turnsTaken)
{
    turnsTaken_.assign(groups_, 0);
    residuals_.resize(static_cast<size_t>(groups_) * maxTurns);
    candidates_.resize(groups_);
    const auto residual = [&](int group, int iteration) -> btScalar& {
        return residuals_[static_cast<size_t>(group) * maxTurns + iteration];
    };
    const auto takeOne = [&](int group) {
        const int iteration = turnsTaken_[group]++;
        residual(group, iteration) = turn(group, iteration);
        return residual(group, iteration) <= threshold;
    };
    // Brings a group up to turn `last`, and on to its first quiet turn after it if that one was not: the turn the
    // batch is then known to reach.
    const auto reach = [&](int group, int last) {
        while (turnsTaken_[group] <= last) takeOne(group);
        if (last == maxTurns - 1 || residual(group, last) <= threshold) return last;
        while (!takeOne(group) && turnsTaken_[group] < maxTurns) {
        }
        return turnsTaken_[group] - 1;
    };

    // The batch stops after the first turn in which every group is quiet, or after the last: call it T. A group's
    // turns depend on its own rows and bodies alone, so whether it is quiet at a turn does not depend on when the
    // others take theirs. Each round, every group is brought up to `last` and on to its first quiet turn after it
    // if it was not quiet there; that turn is no later than T, at which it is quiet too. So `last`, the latest of
    // these, never passes T; it grows in every round but one in which every group is quiet at it, and then it is
    // T, the least such turn. No group takes a turn past T, and each ends having taken exactly T + 1, as in the
    // whole batch's loop.
    for (int last = 0;;) {
        // Every group is solved by one range; two groups share no body that takes their rows' writes, and each has a
        // solver, pools and residuals of its own. The first round may take every turn, and most often takes many;
        // each later one takes those it is sure to.
        long expectedTurns = 0;
        for (int group = 0; group < groups_; ++group) {
            const int turns = turnsTaken_[group] == 0 ? maxTurns : last + 1 - turnsTaken_[group];
            expectedTurns += static_cast<long>(groupRows_[group]) * std::max(0, turns);
        }
        const int grain = shared && expectedTurns >= rowTurnsToShare ? jobGrain_ : groups_;
        workers_.forRanges(groups_, grain, [&](int begin, int end) {
            for (int job = begin; job < end; ++job) {
                const int group = jobOrder_[job];
                const bool cut = turnsTaken_[group] < maxTurns;
                candidates_[group] = reach(group, last);
                // A group that takes the last turn there is makes the batch take it too: its turns are over.
                if (cut && turnsTaken_[group] == maxTurns) done(group);
            }
        });
        const int latest = *std::max_element(candidates_.begin(), candidates_.end());
        if (latest == last) {
            btScalar batchResidual = 0;
            for (int group = 0; group < groups_; ++group) {
                batchResidual = std::max(batchResidual, residual(group, last));
            }
            turnsTaken = last + 1;
            return batchResidual;
        }
        last = latest;
    }
}

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifoldPtr,
                                  int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& infoGlobal, btIDebugDraw* debugDrawer,
                                  btDispatcher* dispatcher)
{
    // Rows shuffled at each turn draw from one seed, and contacts taken in with their friction are not turned by
    // group here: such a batch is solved whole.
    if (infoGlobal.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifoldPtr, numManifolds,
                                                               constraints, numConstraints, infoGlobal, debugDrawer,
                                                               dispatcher);
    }
    formGroups(bodies, numBodies, manifoldPtr, numManifolds, constraints, numConstraints);

    // A group's setup writes its own solver's pools and members, its bodies' velocities and numbers, its contacts'
    // friction directions and its joints' impulses; it reads the still world's bodies, which nothing writes.
    workers_.forRanges(groups_, shareGroups_ ? groupGrain_ : groups_, [&](int begin, int end) {
        for (int group = begin; group < end; ++group) {
            solvers_[group]->setUp(bodies_.begin(group), bodies_.size(group), manifolds_.begin(group),
                                   manifolds_.size(group), constraints_.begin(group), constraints_.size(group),
                                   infoGlobal);
        }
    });
    orderGroups();
    // The library reports the number that the batch's first body bears while it is solved.
    const int firstBody = numBodies > 0 ? bodies[0]->getCompanionId() : -2;
    int maxTurns = infoGlobal.m_numIterations;
    for (int group = 0; group < groups_; ++group) maxTurns = std::max(maxTurns, solvers_[group]->mostTurns());

    // A group's finish writes back its own contacts, joints and bodies, the kinematic ones too, which no other group
    // meets. A group that takes the most turns there are is finished by the range that took them, with its rows and
    // bodies at hand.
    finished_.assign(groups_, 0);
    const auto finish = [&](int group) {
        solvers_[group]->finish(bodies_.begin(group), bodies_.size(group), infoGlobal);
        finished_[group] = 1;
    };

    // Overlaps are mended first, on this thread: the library counts each row's mending in a plain global of its own.
    int turnsTaken = 0;
    if (infoGlobal.m_splitImpulse && infoGlobal.m_numIterations > 0) {
        const auto splitTurn = [&](int group, int) { return solvers_[group]->splitTurn(); };
        takeTurns(
            infoGlobal.m_numIterations, infoGlobal.m_leastSquaresResidualThreshold, false, splitTurn, [](int) {},
            turnsTaken);
    }
    // A turn's rows write their own impulses and limits, and the deltas of their group's bodies; friction reads its
    // own contact's impulse. A joint's own solving is given its bodies by its group's solver.
    if (maxTurns > 0) {
        const auto turn = [&](int group, int iteration) {
            return solvers_[group]->turn(iteration, bodies_.begin(group), bodies_.size(group), manifolds_.begin(group),
                                         manifolds_.size(group), constraints_.begin(group), constraints_.size(group),
                                         infoGlobal);
        };
        m_leastSquaresResidual =
            takeTurns(maxTurns, infoGlobal.m_leastSquaresResidualThreshold, true, turn, finish, turnsTaken);
        m_analyticsData.m_numSolverCalls++;
        m_analyticsData.m_numIterationsUsed = turnsTaken;
        m_analyticsData.m_islandId = firstBody;
        m_analyticsData.m_numBodies = numBodies;
        m_analyticsData.m_numContactManifolds = numManifolds;
        m_analyticsData.m_remainingLeastSquaresResidual = m_leastSquaresResidual;
    }

    // The groups that stopped before the last turn are finished once the batch's last turn is known.
    long itemsLeft = 0;
    for (int group = 0; group < groups_; ++group) {
        if (!finished_[group]) itemsLeft += bodies_.size(group) + manifolds_.size(group) + constraints_.size(group);
    }
    if (itemsLeft == 0) return 0;
    workers_.forRanges(groups_, itemsLeft >= itemsToShare ? groupGrain_ : groups_, [&](int begin, int end) {
        for (int group = begin; group < end; ++group) {
            if (!finished_[group]) finish(group);
        }
    });
    return 0;
}

}
