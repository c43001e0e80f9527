#pragma once
#include "platform/base/Workers.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Torvane::Simulation {

/// Bullet's sequential impulse solver, taking all the turns of one island's rows before the next island's rather than
/// one turn of every row at a time, so that an island's rows stay near at hand through its turns.
///
/// Rows of two islands share no body that can move, and a still or kinematic body takes nothing from a row, so each
/// island's sums are the same as in the whole batch, in the same order. A batch stops its turns after the first in
/// which no row changed by more than the threshold; every island takes exactly the turns the whole batch would, so
/// every impulse and velocity comes out the same to the bit. A batch of many rows shares its islands' turns out among
/// `workers`, with the same outcome whatever the number of threads.
class IslandSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit IslandSolver(Workers& workers = Workers::shared()) : workers_(workers) {}

protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifoldPtr, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& infoGlobal,
                                               btIDebugDraw* debugDrawer) override;

private:
    /// The rows of one kind, by island, each island's in the order of the batch.
    struct Rows {
        std::vector<int> rows;
        std::vector<int> starts;  ///< Where each island's rows begin; one more than there are islands.
        std::vector<int> islands;  ///< The island of each row, in the batch's order; -1 for none.

        int begin(int island) const { return starts[island]; }
        int end(int island) const { return starts[island + 1]; }
    };

    void gatherIslands(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& infoGlobal);
    int findIsland(int solverBody);
    int findGroup(int island);
    void groupIslands();
    int islandOfRow(const btSolverConstraint& row);
    void sortRows(const btConstraintArray& pool, const btAlignedObjectArray<int>* order, Rows& rows);

    /// Takes turns of every island until the batch would stop, and returns the residual of its last turn; shared out
    /// among the workers when `shared`.
    template <class Turn> btScalar takeTurns(int maxTurns, btScalar threshold, bool shared, const Turn& turn);

    btScalar splitTurn(int island);
    btScalar turn(int island, int iteration, btTypedConstraint** constraints, const btContactSolverInfo& infoGlobal);

    Workers& workers_;
    std::vector<int> parents_;  ///< Per solver body: joined bodies lead to one; -1 for a body that cannot move.
    std::vector<int> islandOfRoot_;
    int islands_ = 0;
    std::vector<int> next_;  ///< Where the next row of each island goes, while sorting.
    Rows jointRows_;
    Rows contactRows_;
    Rows frictionRows_;
    Rows rollingRows_;
    Rows typedConstraints_;
    std::vector<std::pair<int, int>> typedBodies_;  ///< The solver bodies of each joint, in the batch's order.
    /// Islands that meet a kinematic body are solved on one thread, one after another: it takes nothing from their
    /// rows, yet each row adds its zero change to its deltas all the same.
    std::vector<int> groupParents_;  ///< Per island.
    std::vector<int> kinematicIsland_;  ///< Per solver body, the first island whose rows meet it.
    std::vector<int> jobIslands_;  ///< Islands by group, each group's in their order.
    std::vector<int> jobStarts_;  ///< Where each group's islands begin; one more than there are groups.
    std::vector<int> jobOrder_;  ///< Groups as they are handed out.
    int jobGrain_ = 1;  ///< Groups a range holds.
    std::vector<int> jobRows_;  ///< Per group, the rows of its islands.
    std::vector<int> islandRows_;
    std::vector<int> candidates_;  ///< Per island, the turn it takes the batch to reach in a round.
    std::vector<int> turnsTaken_;
    std::vector<btScalar> residuals_;  ///< Per island and turn.
};

}
