#include "platform/physics/internal/simulation/IslandSolver.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// Rows that join no body that can move: they change nothing, but their residual counts toward the batch's.
constexpr int stillRoot = -1;

/// Turns of rows that a round of the batch is expected to take before it is shared out among threads: fewer are
/// quicker on the calling thread alone than the waking of the others. A ragdoll's island is some hundred rows.
constexpr long rowTurnsToShare = 4000;
/// Rows that a range of groups holds at least, so that the groups of small islands go out a few together, each
/// thread's bodies and rows near each other.
constexpr long rowsInRange = 128;

bool canMove(const btSolverBody& body)
{
    return body.m_originalBody && body.m_originalBody->getInvMass() != 0;
}

/// A body that cannot move, yet is written to by the rows that meet it. The still world is one body with no
/// original, which takes no writes.
bool isKinematic(const btSolverBody& body)
{
    return body.m_originalBody && body.m_originalBody->getInvMass() == 0;
}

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

int IslandSolver::findIsland(int solverBody)
{
    return leaderOf(parents_, solverBody);
}

int IslandSolver::islandOfRow(const btSolverConstraint& row)
{
    const int body = parents_[row.m_solverBodyIdA] >= 0 ? row.m_solverBodyIdA : row.m_solverBodyIdB;
    const int root = parents_[body] >= 0 ? findIsland(body) : stillRoot;
    int& island = root == stillRoot ? islandOfRoot_.back() : islandOfRoot_[root];
    if (island < 0) island = islands_++;
    return island;
}

void IslandSolver::sortRows(const btConstraintArray& pool, const btAlignedObjectArray<int>* order, Rows& rows)
{
    rows.islands.resize(pool.size());
    for (int index = 0; index < pool.size(); ++index) {
        rows.islands[index] = islandOfRow(pool[order ? (*order)[index] : index]);
    }
}

void IslandSolver::gatherIslands(btTypedConstraint** constraints, int numConstraints,
                                 const btContactSolverInfo& infoGlobal)
{
    const int bodies = m_tmpSolverBodyPool.size();
    parents_.resize(bodies);
    for (int index = 0; index < bodies; ++index) parents_[index] = canMove(m_tmpSolverBodyPool[index]) ? index : -1;

    const auto join = [&](int first, int second) {
        if (parents_[first] < 0 || parents_[second] < 0) return;
        const int kept = findIsland(first);
        const int joining = findIsland(second);
        if (kept != joining) parents_[joining] = kept;
    };
    for (const btConstraintArray* pool :
         {&m_tmpSolverNonContactConstraintPool, &m_tmpSolverContactConstraintPool,
          &m_tmpSolverContactFrictionConstraintPool, &m_tmpSolverContactRollingFrictionConstraintPool}) {
        for (int index = 0; index < pool->size(); ++index) {
            join((*pool)[index].m_solverBodyIdA, (*pool)[index].m_solverBodyIdB);
        }
    }

    // Islands are numbered as their rows first come, the last place kept for the rows that move nothing.
    islandOfRoot_.assign(bodies + 1, -1);
    islands_ = 0;
    sortRows(m_tmpSolverNonContactConstraintPool, &m_orderNonContactConstraintPool, jointRows_);
    sortRows(m_tmpSolverContactConstraintPool, &m_orderTmpConstraintPool, contactRows_);
    sortRows(m_tmpSolverContactFrictionConstraintPool, &m_orderFrictionConstraintPool, frictionRows_);
    sortRows(m_tmpSolverContactRollingFrictionConstraintPool, nullptr, rollingRows_);
    // The joints' own solving, which asks for their bodies as the whole batch's turns would.
    typedConstraints_.islands.clear();
    typedBodies_.clear();
    for (int index = 0; index < numConstraints; ++index) {
        int island = -1;
        int first = -1;
        int second = -1;
        if (constraints[index]->isEnabled()) {
            first = getOrInitSolverBody(constraints[index]->getRigidBodyA(), infoGlobal.m_timeStep);
            second = getOrInitSolverBody(constraints[index]->getRigidBodyB(), infoGlobal.m_timeStep);
            const auto moves = [&](int body) { return body < bodies && parents_[body] >= 0; };
            const int body = moves(first) ? first : second;
            int& numbered = moves(body) ? islandOfRoot_[findIsland(body)] : islandOfRoot_.back();
            if (numbered < 0) numbered = islands_++;
            island = numbered;
        }
        typedConstraints_.islands.push_back(island);
        typedBodies_.emplace_back(first, second);
    }

    // Each kind's rows by island, in their order in the batch.
    for (Rows* rows : {&jointRows_, &contactRows_, &frictionRows_, &rollingRows_, &typedConstraints_}) {
        rows->starts.assign(islands_ + 1, 0);
        for (const int island : rows->islands) {
            if (island >= 0) ++rows->starts[island + 1];
        }
        for (int island = 0; island < islands_; ++island) rows->starts[island + 1] += rows->starts[island];
        rows->rows.resize(rows->starts[islands_]);
        next_.assign(rows->starts.begin(), rows->starts.end() - 1);
        for (int index = 0; index < static_cast<int>(rows->islands.size()); ++index) {
            if (rows->islands[index] >= 0) rows->rows[next_[rows->islands[index]]++] = index;
        }
    }
    groupIslands();
}

int IslandSolver::findGroup(int island)
{
    return leaderOf(groupParents_, island);
}

void IslandSolver::groupIslands()
{
    groupParents_.resize(islands_);
    for (int island = 0; island < islands_; ++island) groupParents_[island] = island;
    kinematicIsland_.assign(m_tmpSolverBodyPool.size(), -1);
    const auto meet = [&](int island, int body) {
        if (island < 0 || body < 0 || !isKinematic(m_tmpSolverBodyPool[body])) return;
        if (kinematicIsland_[body] < 0) {
            kinematicIsland_[body] = island;
            return;
        }
        const int kept = findGroup(kinematicIsland_[body]);
        const int joining = findGroup(island);
        if (kept != joining) groupParents_[std::max(kept, joining)] = std::min(kept, joining);
    };
    const auto meetRows = [&](const btConstraintArray& pool, const btAlignedObjectArray<int>* order, const Rows& rows) {
        for (int index = 0; index < pool.size(); ++index) {
            const btSolverConstraint& row = pool[order ? (*order)[index] : index];
            meet(rows.islands[index], row.m_solverBodyIdA);
            meet(rows.islands[index], row.m_solverBodyIdB);
        }
    };
    meetRows(m_tmpSolverNonContactConstraintPool, &m_orderNonContactConstraintPool, jointRows_);
    meetRows(m_tmpSolverContactConstraintPool, &m_orderTmpConstraintPool, contactRows_);
    meetRows(m_tmpSolverContactFrictionConstraintPool, &m_orderFrictionConstraintPool, frictionRows_);
    meetRows(m_tmpSolverContactRollingFrictionConstraintPool, nullptr, rollingRows_);
    for (int index = 0; index < static_cast<int>(typedBodies_.size()); ++index) {
        meet(typedConstraints_.islands[index], typedBodies_[index].first);
        meet(typedConstraints_.islands[index], typedBodies_[index].second);
    }

    // Each group is numbered by its first island, and lists its islands in their order.
    islandRows_.resize(islands_);
    jobStarts_.assign(islands_ + 1, 0);
    for (int island = 0; island < islands_; ++island) {
        islandRows_[island] = jointRows_.end(island) - jointRows_.begin(island) + contactRows_.end(island) -
                              contactRows_.begin(island) + frictionRows_.end(island) - frictionRows_.begin(island) +
                              rollingRows_.end(island) - rollingRows_.begin(island) + typedConstraints_.end(island) -
                              typedConstraints_.begin(island);
        ++jobStarts_[findGroup(island) + 1];
    }
    for (int island = 0; island < islands_; ++island) jobStarts_[island + 1] += jobStarts_[island];
    jobIslands_.resize(islands_);
    next_.assign(jobStarts_.begin(), jobStarts_.end() - 1);
    jobRows_.assign(islands_, 0);
    for (int island = 0; island < islands_; ++island) {
        const int group = findGroup(island);
        jobIslands_[next_[group]++] = island;
        jobRows_[group] += islandRows_[island];
    }
    jobOrder_.clear();
    long rows = 0;
    for (int group = 0; group < islands_; ++group) {
        if (jobStarts_[group + 1] > jobStarts_[group]) jobOrder_.push_back(group);
        rows += jobRows_[group];
    }
    const long groups = static_cast<long>(jobOrder_.size());
    jobGrain_ = static_cast<int>(std::max(1L, groups * rowsInRange / std::max(1L, rows)));
    // Groups handed out one at a time go biggest first, so that none is left to the end alone; a stable sort would
    // take a buffer of its own.
    if (jobGrain_ == 1) {
        std::sort(jobOrder_.begin(), jobOrder_.end(), [&](int first, int second) {
            return jobRows_[first] != jobRows_[second] ? jobRows_[first] > jobRows_[second] : first < second;
        });
    }
}

template <class Turn> btScalar IslandSolver::takeTurns(int maxTurns, btScalar threshold, bool shared, const Turn& turn)
{
    if (maxTurns <= 0 || islands_ == 0) return 0;
    turnsTaken_.assign(islands_, 0);
    residuals_.resize(static_cast<size_t>(islands_) * maxTurns);
    candidates_.resize(islands_);
    const auto residual = [&](int island, int iteration) -> btScalar& {
        return residuals_[static_cast<size_t>(island) * maxTurns + iteration];
    };
    const auto takeOne = [&](int island) {
        const int iteration = turnsTaken_[island]++;
        residual(island, iteration) = turn(island, iteration);
        return residual(island, iteration) <= threshold;
    };
    // Brings an island up to turn `last`, and on to its first quiet turn after it if that one was not: the turn the
    // batch is then known to reach.
    const auto reach = [&](int island, int last) {
        while (turnsTaken_[island] <= last) takeOne(island);
        if (last == maxTurns - 1 || residual(island, last) <= threshold) return last;
        while (!takeOne(island) && turnsTaken_[island] < maxTurns) {
        }
        return turnsTaken_[island] - 1;
    };

    // The batch stops after the first turn in which every island is quiet, or after the last: call it T. An island's
    // turns depend on its own rows and bodies alone, so whether it is quiet at a turn does not depend on when the
    // others take theirs. Each round, every island is brought up to `last` and on to its first quiet turn after it
    // if it was not quiet there; that turn is no later than T, at which it is quiet too. So `last`, the latest of
    // these, never passes T; it grows in every round but one in which every island is quiet at it, and then it is
    // T, the least such turn. No island takes a turn past T, and each ends having taken exactly T + 1, as in the
    // whole batch's loop.
    for (int last = 0;;) {
        // Every group's islands are solved by one range; two groups share no body that takes their rows' writes.
        // The first round may take every turn, and most often takes many; each later one takes those it is sure to.
        long expectedTurns = 0;
        for (int island = 0; island < islands_; ++island) {
            const int turns = turnsTaken_[island] == 0 ? maxTurns : last + 1 - turnsTaken_[island];
            expectedTurns += static_cast<long>(islandRows_[island]) * std::max(0, turns);
        }
        const int groups = static_cast<int>(jobOrder_.size());
        const int grain = shared && expectedTurns >= rowTurnsToShare ? jobGrain_ : groups;
        workers_.forRanges(groups, grain, [&](int begin, int end) {
            for (int job = begin; job < end; ++job) {
                const int group = jobOrder_[job];
                for (int index = jobStarts_[group]; index < jobStarts_[group + 1]; ++index) {
                    candidates_[jobIslands_[index]] = reach(jobIslands_[index], last);
                }
            }
        });
        const int latest = *std::max_element(candidates_.begin(), candidates_.end());
        if (latest == last) {
            btScalar batchResidual = 0;
            for (int island = 0; island < islands_; ++island) {
                batchResidual = std::max(batchResidual, residual(island, last));
            }
            m_analyticsData.m_numIterationsUsed = last + 1;
            return batchResidual;
        }
        last = latest;
    }
}

btScalar IslandSolver::splitTurn(int island)
{
    btScalar residual = 0;
    for (int index = contactRows_.begin(island); index < contactRows_.end(island); ++index) {
        const btSolverConstraint& row =
            m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[contactRows_.rows[index]]];
        const btScalar change = resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                               m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
        residual = btMax(residual, change * change);
    }
    return residual;
}

btScalar IslandSolver::turn(int island, int iteration, btTypedConstraint** constraints,
                            const btContactSolverInfo& infoGlobal)
{
    btScalar residual = 0;
    for (int index = jointRows_.begin(island); index < jointRows_.end(island); ++index) {
        btSolverConstraint& row =
            m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[jointRows_.rows[index]]];
        if (iteration >= row.m_overrideNumSolverIterations) continue;
        const btScalar change = resolveSingleConstraintRowGeneric(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                  m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
        residual = btMax(residual, change * change);
    }
    if (iteration >= infoGlobal.m_numIterations) return residual;

    for (int index = typedConstraints_.begin(island); index < typedConstraints_.end(island); ++index) {
        const int joint = typedConstraints_.rows[index];
        constraints[joint]->solveConstraintObsolete(m_tmpSolverBodyPool[typedBodies_[joint].first],
                                                    m_tmpSolverBodyPool[typedBodies_[joint].second],
                                                    infoGlobal.m_timeStep);
    }
    for (int index = contactRows_.begin(island); index < contactRows_.end(island); ++index) {
        const btSolverConstraint& row =
            m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[contactRows_.rows[index]]];
        const btScalar change = resolveSingleConstraintRowLowerLimit(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                     m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
        residual = btMax(residual, change * change);
    }
    for (int index = frictionRows_.begin(island); index < frictionRows_.end(island); ++index) {
        btSolverConstraint& row =
            m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[frictionRows_.rows[index]]];
        const btScalar pressed = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pressed > btScalar(0)) {
            row.m_lowerLimit = -(row.m_friction * pressed);
            row.m_upperLimit = row.m_friction * pressed;
            const btScalar change = resolveSingleConstraintRowGeneric(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                      m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, change * change);
        }
    }
    for (int index = rollingRows_.begin(island); index < rollingRows_.end(island); ++index) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool[rollingRows_.rows[index]];
        const btScalar pressed = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pressed > btScalar(0)) {
            btScalar magnitude = row.m_friction * pressed;
            if (magnitude > row.m_friction) magnitude = row.m_friction;
            row.m_lowerLimit = -magnitude;
            row.m_upperLimit = magnitude;
            const btScalar change = resolveSingleConstraintRowGeneric(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                      m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, change * change);
        }
    }
    return residual;
}

btScalar IslandSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                         btPersistentManifold** manifoldPtr, int numManifolds,
                                                         btTypedConstraint** constraints, int numConstraints,
                                                         const btContactSolverInfo& infoGlobal,
                                                         btIDebugDraw* debugDrawer)
{
    // Rows shuffled at each turn, or contacts taken in with their friction, are solved by the whole batch's turns.
    if (infoGlobal.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifoldPtr, numManifolds, constraints, numConstraints, infoGlobal, debugDrawer);
    }
    gatherIslands(constraints, numConstraints, infoGlobal);

    // Overlaps are mended first, contacts only, on this thread: the library counts each row's mending in a plain
    // global of its own.
    if (infoGlobal.m_splitImpulse) {
        takeTurns(infoGlobal.m_numIterations, infoGlobal.m_leastSquaresResidualThreshold, false,
                  [&](int island, int) { return splitTurn(island); });
    }
    // A turn's rows write their own impulses and limits, and the deltas of their island's bodies; friction reads its
    // own contact's impulse. The row solving reads the solver's settings and writes nothing else; a joint's own
    // solving is given its bodies as found before the turns.
    const int maxTurns = std::max(m_maxOverrideNumSolverIterations, infoGlobal.m_numIterations);
    m_leastSquaresResidual =
        takeTurns(maxTurns, infoGlobal.m_leastSquaresResidualThreshold, true,
                  [&](int island, int iteration) { return turn(island, iteration, constraints, infoGlobal); });
    return 0;
}

}
