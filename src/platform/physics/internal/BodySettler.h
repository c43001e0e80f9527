#pragma once
#include <cstddef>
#include <vector>

namespace Torvane {

class Rigidbody;

/// Brings the settings, centre of mass and inertia of a step's awake dynamic bodies up to date, once the step has
/// read their poses, sharing the bodies out among the worker threads.
class BodySettler {
public:
    /// Room for as many bodies as the world may step, made as they are enlisted, so that no step makes any.
    void makeRoom(size_t bodies) { bodies_.reserve(bodies); }
    /// In the order that the step gathers them; each is settled once, by `settle`.
    void add(Rigidbody& body) { bodies_.push_back(&body); }
    /// Settles all those added since the last call, and forgets them.
    void settle();

private:
    /// A thousand bodies, as the fallen of a crowd of 200 have awake, are worth waking the threads for; the few
    /// hundred of a smaller crowd are not, as what the threads write the step's own thread then reads from afar.
    static constexpr int bodiesAlone = 512;
    static constexpr int bodiesTogether = 64;
    /// How far ahead of its turn a body is asked for.
    static constexpr int rigidbodiesAhead = 4;
    static constexpr int bodiesAhead = 2;

    std::vector<Rigidbody*> bodies_;
};

}
