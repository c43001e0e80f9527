#include "platform/physics/internal/simulation/IslandSolver.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// Rows that join no body that can move: they change nothing, but their residual counts toward the batch's.
constexpr int stillRoot = -1;

bool canMove(const btSolverBody& body)
{
    return body.m_originalBody && body.m_originalBody->getInvMass() != 0;
}

}

int IslandSolver::findIsland(int solverBody)
{
    int root = solverBody;
    while (parents_[root] != root) root = parents_[root];
    while (parents_[solverBody] != root) {
        const int next = parents_[solverBody];
        parents_[solverBody] = root;
        solverBody = next;
    }
    return root;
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
    for (int index = 0; index < numConstraints; ++index) {
        int island = -1;
        if (constraints[index]->isEnabled()) {
            const int first = getOrInitSolverBody(constraints[index]->getRigidBodyA(), infoGlobal.m_timeStep);
            const int second = getOrInitSolverBody(constraints[index]->getRigidBodyB(), infoGlobal.m_timeStep);
            const auto moves = [&](int body) { return body < bodies && parents_[body] >= 0; };
            const int body = moves(first) ? first : second;
            int& numbered = moves(body) ? islandOfRoot_[findIsland(body)] : islandOfRoot_.back();
            if (numbered < 0) numbered = islands_++;
            island = numbered;
        }
        typedConstraints_.islands.push_back(island);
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
}

template <class Turn> btScalar IslandSolver::takeTurns(int maxTurns, btScalar threshold, Turn turn)
{
    if (maxTurns <= 0 || islands_ == 0) return 0;
    turnsTaken_.assign(islands_, 0);
    residuals_.resize(static_cast<size_t>(islands_) * maxTurns);
    const auto residual = [&](int island, int iteration) -> btScalar& {
        return residuals_[static_cast<size_t>(island) * maxTurns + iteration];
    };
    const auto takeOne = [&](int island) {
        const int iteration = turnsTaken_[island]++;
        residual(island, iteration) = turn(island, iteration);
        return residual(island, iteration) <= threshold;
    };

    // The batch stops after the first turn in which every island is quiet, or after the last. No island takes a turn
    // beyond the one the batch is known to reach, and each is brought up to it as that moves on.
    int last = 0;
    for (bool settled = false; !settled;) {
        settled = true;
        for (int island = 0; island < islands_; ++island) {
            while (turnsTaken_[island] <= last) takeOne(island);
            if (last == maxTurns - 1 || residual(island, last) <= threshold) continue;
            while (!takeOne(island) && turnsTaken_[island] < maxTurns) {
            }
            last = turnsTaken_[island] - 1;
            settled = false;
        }
    }
    btScalar batchResidual = 0;
    for (int island = 0; island < islands_; ++island) batchResidual = std::max(batchResidual, residual(island, last));
    m_analyticsData.m_numIterationsUsed = last + 1;
    return batchResidual;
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
        btTypedConstraint& constraint = *constraints[typedConstraints_.rows[index]];
        const int first = getOrInitSolverBody(constraint.getRigidBodyA(), infoGlobal.m_timeStep);
        const int second = getOrInitSolverBody(constraint.getRigidBodyB(), infoGlobal.m_timeStep);
        constraint.solveConstraintObsolete(m_tmpSolverBodyPool[first], m_tmpSolverBodyPool[second],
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

    // Overlaps are mended first, contacts only.
    if (infoGlobal.m_splitImpulse) {
        takeTurns(infoGlobal.m_numIterations, infoGlobal.m_leastSquaresResidualThreshold,
                  [&](int island, int) { return splitTurn(island); });
    }
    const int maxTurns = std::max(m_maxOverrideNumSolverIterations, infoGlobal.m_numIterations);
    m_leastSquaresResidual =
        takeTurns(maxTurns, infoGlobal.m_leastSquaresResidualThreshold,
                  [&](int island, int iteration) { return turn(island, iteration, constraints, infoGlobal); });
    return 0;
}

}
