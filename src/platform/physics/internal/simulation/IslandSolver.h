#pragma once
#include "platform/base/Workers.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <memory>
#include <vector>

namespace Torvane::Simulation {

/// Bullet's sequential impulse solver for a batch of many islands: the batch is cut into groups, each set up, turned
/// and finished by a library solver of its own, and the groups are shared out among `workers`.
///
/// A group is an island of bodies that can move, joined by its contacts and joints, or several islands that meet one
/// kinematic body: two groups share no body that takes their rows' writes, only the still world, which takes none.
/// Each group's solver is given its bodies, contacts and joints in the batch's order, so it makes and warm-starts
/// its rows in the same order as the whole batch would, and its turns add each body's changes up in the same order.
/// A batch stops its turns after the first in which no row changed by more than the threshold; every group takes
/// exactly the turns the whole batch would, so every impulse, velocity and pose comes out the same to the bit,
/// whatever the number of threads.
///
/// What the library keeps per solver, each group's solver keeps for its own rows as the batch's would: the still
/// world's one body, numbered as first met and cleared by its joints; the most turns a joint asks for, of which the
/// batch takes the greatest; the solver mode's row functions; the seed that shuffled rows would draw from (a batch
/// that shuffles its rows is solved whole, as is one that takes contacts with their friction). Its one global, the
/// count of overlaps mended, is added to on the calling thread alone. What the batch's solver reports of its last
/// solve (the turns taken, the residual left) is this solver's, as the whole batch's would be.
class IslandSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit IslandSolver(Workers& workers = Workers::shared());
    ~IslandSolver() override;

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifoldPtr, int numManifolds,
                        btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& infoGlobal,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

private:
    class GroupSolver;

    /// A batch's items of one kind, by group, each group's in the order of the batch.
    template <class Item> struct Items {
        std::vector<Item*> items;
        std::vector<int> starts;  ///< Where each group's items begin; one more than there are groups.
        std::vector<int> groups;  ///< The group of each item, in the batch's order.

        Item** begin(int group) { return items.data() + starts[group]; }
        int size(int group) const { return starts[group + 1] - starts[group]; }
        void sort(Item** batch, int count, int groupCount, std::vector<int>& next);
    };

    /// The number of a body that has a solver body of its own, as first met; -1 for the still world.
    int nodeOf(btCollisionObject& body);
    int findNode(int node);
    void join(int first, int second);
    void formGroups(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifoldPtr, int numManifolds,
                    btTypedConstraint** constraints, int numConstraints);
    void orderGroups();

    /// Takes turns of every group until the batch would stop, and returns the residual of its last turn and in
    /// `turnsTaken` how many it took; shared out among the workers when `shared`. `done(group)` is called in the
    /// group's range once it has taken the most turns there are.
    template <class Turn, class Done>
    btScalar takeTurns(int maxTurns, btScalar threshold, bool shared, const Turn& turn, const Done& done,
                       int& turnsTaken);

    Workers& workers_;
    std::vector<btCollisionObject*> nodes_;
    std::vector<int> parents_;  ///< Per node: joined bodies lead to one.
    std::vector<int> groupOfRoot_;  ///< Per node.
    int groups_ = 0;
    std::vector<int> next_;  ///< Where the next item of each group goes, while sorting.
    Items<btCollisionObject> bodies_;
    Items<btPersistentManifold> manifolds_;
    Items<btTypedConstraint> constraints_;
    /// Kept from step to step, with their pools, so that a steady step allocates nothing.
    std::vector<std::unique_ptr<GroupSolver>> solvers_;
    int groupGrain_ = 1;  ///< Groups a range of the setup or the finish holds.
    bool shareGroups_ = false;  ///< Whether the setup and the finish are shared out.
    std::vector<int> groupRows_;
    std::vector<int> jobOrder_;  ///< Groups as they are handed out for their turns.
    int jobGrain_ = 1;  ///< Groups a range of turns holds.
    std::vector<int> candidates_;  ///< Per group, the turn it takes the batch to reach in a round.
    std::vector<int> turnsTaken_;
    std::vector<btScalar> residuals_;  ///< Per group and turn.
    std::vector<char> finished_;  ///< Per group, whether its finish is done.
};

}
