#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Torvane {

class Joint;
class Rigidbody;

namespace Simulation {
struct Link;
}

/// The world's joints in the order they were switched on, and those of them that tied a body able to move when last
/// looked at, in the same order. The others have nothing to do in a step until a body of theirs may move, so a step
/// reads none of them; when a body is released, only its own joints are looked at again.
class JointRoster {
public:
    JointRoster() { reviewed_.reserve(mostReviewed); }

    /// Last in both lists, so the moving ones stay in the order of all.
    void add(Joint& joint);
    void remove(Joint& joint);

    /// A joint changed its bodies: the next step looks at every joint again.
    void reviewAll() { reviewAll_ = true; }
    /// A body may have started to move: the next step looks at its joints again.
    void review(const Rigidbody& body);

    /// Readies the links of the joints that tie a body able to move, in the order of all, and leaves the others out
    /// of the next steps.
    void prepareStep(std::vector<const Simulation::Link*>& links);

private:
    struct Entry {
        std::uint64_t order = 0;  ///< Grows with each joint added, so that it sorts them as the list of all does.
        Joint* joint = nullptr;
        /// Its bodies when it was added or all were last looked at; a joint changes them only with a review of all.
        /// Only compared: a body destroyed since may have left its address to another.
        const Rigidbody* body = nullptr;
        const Rigidbody* connected = nullptr;
    };

    /// A joint that holds in this step, and whether its link disturbs its bodies.
    struct Ready {
        Joint* joint = nullptr;
        bool disturbs = false;
    };

    /// Enough links to be worth waking the threads for: the fallen of a crowd of 200 have some 900, a ragdoll ten.
    static constexpr int linksAlone = 512;
    static constexpr int linksTogether = 64;
    /// How far ahead of its turn a joint is asked for, and then what it reads of its bodies.
    static constexpr size_t jointsAhead = 8;
    static constexpr size_t bodiesAhead = 4;
    /// How far ahead of its turn a joint's link is asked for, as the links are worked out.
    static constexpr int linksAhead = 2;

    static Entry entryOf(Joint& joint, std::uint64_t order);

    /// Puts back into the moving list, in their places, the joints that the reviews since the last step ask for.
    void catchUp();
    /// Whether a body is among those to review. A mask of their addresses' hashes answers most of them.
    bool isReviewed(const Rigidbody* body) const;
    static unsigned hashOf(const Rigidbody* body);

    std::vector<Entry> all_;
    std::vector<Entry> moving_;
    // Room for every joint, made as each is added, so that no step makes any.
    std::vector<Entry> merged_;  ///< The moving list as it is rebuilt.
    std::vector<Ready> ready_;
    std::uint64_t nextOrder_ = 0;

    bool reviewAll_ = false;
    /// Sorted once the reviews are caught up with. More bodies than this in one step review all, which allocates
    /// nothing.
    static constexpr size_t mostReviewed = 64;
    std::vector<const Rigidbody*> reviewed_;
    static constexpr unsigned maskBits = 1024;
    std::array<std::uint64_t, maskBits / 64> reviewedMask_{};
};

}
