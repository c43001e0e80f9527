#pragma once
#include "platform/physics/internal/simulation/Broadphase.h"
#include "platform/physics/internal/simulation/IslandSolver.h"
#include "platform/physics/internal/simulation/Link.h"
#include "platform/physics/internal/simulation/Wheel.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <optional>

namespace Torvane::Simulation {

enum class TouchPhase { enter, stay, exit };

/// What happened between two colliders in a step.
struct Touch {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Proxy* firstProxy = nullptr;
    Proxy* secondProxy = nullptr;
    const Contact* contact = nullptr;  ///< Null when either is a trigger. Good until the next step.
    TouchPhase phase = TouchPhase::enter;
};

/// Everything that can move in a step.
struct Movers {
    std::vector<Body*> dynamicBodies;
    std::vector<Body*> drivenBodies;
    std::vector<const Link*> links;
    std::vector<Wheel*> wheels;

    void clear()
    {
        dynamicBodies.clear();
        drivenBodies.clear();
        links.clear();
        wheels.clear();
    }
};

/// Runs one physics step: forces, contacts, joints, movement and sleep. It knows nothing of the scene.
class Dynamics {
public:
    btVector3 gravity{0, -9.81, 0};

    explicit Dynamics(Broadphase& broadphase) : broadphase_(broadphase) { goneOutOfRange_.reserve(endsAtStart); }

    /// Tells from plain data alone, for a collider, whether a stay about it is known to reach nobody: a trigger stay,
    /// or for `solid` a collision stay. False when it is not known. Called on the worker threads, while the step runs
    /// and nothing changes who hears.
    struct StayAudience {
        bool (*isKnownUnheard)(const Proxy& proxy, bool solid, const void* context) = nullptr;
        const void* context = nullptr;
    };

    void simulate(const Movers& movers, double step);
    /// Who may hear of the touches that go on, for the steps from now on.
    void setStayAudience(const StayAudience& audience) { stayAudience_ = audience; }

    /// Calls `visit(const Touch&)` for what touched in the last step: first the pairs that went out of range, then the
    /// others, each in the order the pairs were found. Pairs that the visitor drops are still visited, as they were.
    /// A stay that reached nobody as far as was known when the step began (`Pair::quietStay`) is passed over unread
    /// while `quietHolds()` says that nothing has changed who hears since then.
    template <class Visit, class QuietHolds> void forEachTouch(Visit visit, QuietHolds quietHolds) const
    {
        for (const Touch& touch : goneOutOfRange_) visit(touch);
        for (const Pair& pair : broadphase_.pairs()) {
            if (pair.state == Pair::State::gone) continue;
            if (pair.touching) {
                if (pair.wasTouching && pair.quietStay && quietHolds()) continue;
                visit(touchOf(pair, pair.wasTouching ? TouchPhase::stay : TouchPhase::enter));
            } else if (pair.wasTouching) {
                visit(touchOf(pair, TouchPhase::exit));
            }
        }
    }

private:
    /// Bodies that are solved together.
    struct Batch {
        std::vector<btCollisionObject*> bodies;
        std::vector<btPersistentManifold*> manifolds;
        std::vector<btTypedConstraint*> constraints;
    };

    void accelerate(const Movers& movers, double step);
    void examinePairs(double step);
    void examineTrigger(Pair& pair);
    /// Whether a stay of the pair, examined ahead, is known to reach nobody on either side.
    bool isQuietStay(const Pair& pair) const;
    void examineContact(Pair& pair, double step);
    /// Whether a still collider moved into the pair, or it is new, so that its bodies may have to wake.
    bool isDisturbed(const Pair& pair) const;
    /// Looks for the contacts of a pair that is examined; returns whether its bodies are to wake.
    bool lookForContacts(Pair& pair, bool disturbed, double step);
    static void wakeBodies(const Pair& pair);
    void formIslands(const Movers& movers);
    void solve(const Movers& movers, double step);
    void solve(btSequentialImpulseConstraintSolver& solver, Batch& batch, int iterations, double step);
    void advance(const Movers& movers, double step);
    void findTouchingSolids();
    static Touch touchOf(const Pair& pair, TouchPhase phase)
    {
        return {pair.first->collider, pair.second->collider, pair.first, pair.second, pair.contact.get(), phase};
    }

    btRigidBody& solverBodyOf(Body* body);
    Batch& batchOf(Body* first, Body* second);

    Broadphase& broadphase_;
    /// The loose batch: some hundreds of islands of a few rows each (the living men's bodies, the loose objects), which
    /// cost more solved by group than in one solver.
    btSequentialImpulseConstraintSolver solver_;
    /// The ragdolls' batch: many islands of many rows, each group of them set up, turned and finished on a solver of
    /// its own, shared out among the threads when they are many.
    IslandSolver jointedSolver_;
    btRigidBody ground_{0, nullptr, nullptr};  ///< Stands in for everything that is still.
    Batch looseBodies_;
    Batch jointedBodies_;
    /// One for each of the step's links, made in place, so that they can be made on several threads at once.
    std::vector<std::optional<LinkConstraint>> constraints_;
    /// For each range of the readying of the contacts, the pairs with points whose touching waits on the solver's
    /// impulses; kept with their room.
    std::vector<std::vector<Pair*>> impulsesToWeigh_;
    size_t rangesToWeigh_ = 0;  ///< Of the last readying, until `findTouchingSolids` has looked at them.
    /// Room for the touches that end by going out of range in one step: a character's limbs and eyes leaving a heap
    /// of loose objects, or a burst of rounds flying off, without a step's examination allocating for them.
    static constexpr size_t endsAtStart = 256;
    std::vector<Touch> goneOutOfRange_;  ///< Those that touched before.
    StayAudience stayAudience_;
};

}
