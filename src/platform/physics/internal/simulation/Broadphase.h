#pragma once
#include "platform/base/Prefetch.h"
#include "platform/base/Workers.h"
#include "platform/physics/internal/geometry/casts.h"
#include "platform/physics/internal/simulation/Pair.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <limits>

namespace Torvane::Simulation {

/// Knows where every collider is. It answers "what is near here?" for queries and keeps the pairs that may touch.
/// Each collider is filed under a padded box, so small moves cost nothing: once among all colliders, where it seeks
/// partners, and once more among those of its own layer, so that a query looks only among the layers it asks for.
class Broadphase {
public:
    Broadphase();

    /// Files a new proxy, or follows one whose shape, pose or body changed.
    void place(Proxy& proxy);
    /// Takes a proxy out, dropping its pairs without a report.
    void remove(Proxy& proxy);
    /// Makes room for a move that the proxy is about to make.
    void expectMove(Proxy& proxy, const btVector3& move);
    /// To be called when a proxy may meet others that it could not meet before.
    void seekPairs(Proxy& proxy);
    /// To be called when a proxy may no longer meet some that it could: its pairs ask again at their next
    /// examination. Whoever changes what a filed proxy may meet (its body, its body's kind, its layer or what it
    /// ignores) calls this or `seekPairs`, which calls it too, before the next step; `setLayer` and `setLayersMeet` see
    /// to it themselves.
    void recheckPairs(Proxy& proxy);
    /// Gives the proxy another layer, which its leaf carries as well.
    void setLayer(Proxy& proxy, int layer);
    /// Grows with every change to what a query may find: a proxy filed, moved, reshaped, given a layer or taken out.
    /// Whatever changes a filed proxy's shape, pose, layer or kind does so through `place`, `setLayer` or `remove`, so
    /// that an answer kept from before is known to be stale.
    std::uint64_t edits() const { return edits_; }
    /// Whether the proxy is filed under another layer or kind than it now has, so that `place` must move it.
    bool isMisfiled(const Proxy& proxy) const
    {
        return proxy.leaf && (proxy.inStaticTree != (proxy.body == nullptr) || proxy.queryTree != queryTreeOf(proxy));
    }

    bool layersMeet(int first, int second) const { return (layerMatrix_[first] >> second & 1) != 0; }
    std::uint32_t layersMetBy(int layer) const { return layerMatrix_[layer]; }
    void setLayersMeet(int first, int second, bool meet);

    /// The layer that queries take a collider of this layer for. A layer of its own in the matrix can then sense
    /// other things than its twin does, while every query finds its colliders exactly where and when it found
    /// its twin's. Set before any collider is filed.
    int queriedLayerOf(int layer) const { return queriedAs_[layer]; }
    void setQueriedAs(int layer, int as) { queriedAs_[layer] = static_cast<std::uint8_t>(as); }

    /// Adds the pairs that came into range.
    void findNewPairs();
    /// Once a scene's loose objects lie where they settled: a collider with more pairs than its kind has room for,
    /// such as the ground under all of them, gets room for as many again, so that what play drops on it (a magazine
    /// at each reload, the cases heaped at a firing line) finds room rather than the heap's.
    void makeRoomForPlay();
    /// Whether the two are still in range and allowed to meet. Whether they may meet is asked again only after a change
    /// to what either may meet: in a step, only a few pairs' colliders die, come to life or change layers.
    bool isCurrent(const Pair& pair) const;
    bool movedForThisStep(const Proxy& proxy) const { return proxy.movedForStep == step_; }
    void drop(Pair& pair);

    /// Calls `examine(Pair&)` for each live pair, in the order they were found; the pairs that were dropped before, or
    /// that `examine` drops, are let go. Only the step's examination of the pairs calls it. After `examineAhead`, the
    /// pairs that it finished are passed over unread.
    template <class Examine> void examinePairs(Examine examine)
    {
        const auto walk = [&](size_t index, const Pair* ahead) {
            // Its colliders lie anywhere in memory, so they are asked for a few pairs ahead, unless the pair was
            // examined ahead already.
            if (ahead && !ahead->examinedAhead) ahead->prefetchSides(Pair::examinedBytes);
            Pair& pair = pairs_[index];
            if (pair.state == Pair::State::gone) {
                if (pair.contact) spareContacts_.push_back(std::move(pair.contact));
                return;
            }
            if (pair.isLive()) examine(pair);
            pair.meetingChanged = false;
            if (!pair.isLive()) {
                // Its contact may still be reported in this step.
                pair.state = Pair::State::gone;
                ++gaps_;
            }
        };
        if (unfinishedRanges_ > 0) {
            for (size_t range = 0; range < unfinishedRanges_; ++range) {
                const std::vector<std::uint32_t>& unfinished = unfinished_[range];
                for (size_t at = 0, count = unfinished.size(); at < count; ++at) {
                    walk(unfinished[at], at + pairsAhead < count ? &pairs_[unfinished[at + pairsAhead]] : nullptr);
                }
            }
            unfinishedRanges_ = 0;
        } else {
            for (size_t index = 0, count = pairs_.size(); index < count; ++index) {
                walk(index, index + pairsAhead < count ? &pairs_[index + pairsAhead] : nullptr);
            }
        }
        meetingChangedForAll_ = false;
        forgetDroppedSolids();
        if (gaps_ > pairs_.size() / 4 + 256) closeGaps();
    }
    void finishStep() { ++step_; }

    /// Calls `look(Pair&)` for each live pair, before `examinePairs`, in ranges of `grain` pairs shared out among the
    /// worker threads. `look` may write only the pair it is given and its contact, and read only what no other call
    /// writes. It returns whether it did all that `examine` would have done with the pair, so that `examinePairs`
    /// passes over it: each range lists, in order, the pairs that it leaves to that walk.
    template <class Look> void examineAhead(int grain, const Look& look)
    {
        const int count = static_cast<int>(pairs_.size());
        unfinishedRanges_ = count == 0 ? 0 : static_cast<size_t>((count + grain - 1) / grain);
        // The lists have room for as many pairs as the broadphase has, so that they grow only with it, or once when the
        // pairs first come to be shared out.
        const size_t room = pairs_.capacity();
        if (unfinished_.size() < (room + grain - 1) / grain) unfinished_.resize((room + grain - 1) / grain);
        Workers::shared().forRanges(count, grain, [&](int begin, int end) {
            std::vector<std::uint32_t>& unfinished = unfinished_[begin / grain];
            unfinished.clear();
            unfinished.reserve(std::min(static_cast<size_t>(grain), room - begin));
            for (int index = begin; index < end; ++index) {
                // With the line that tells who hears a stay about each side, which a pair that touched before reads.
                if (index + static_cast<int>(pairsAhead) < end) {
                    pairs_[index + pairsAhead].prefetchSides(Pair::examinedBytes + 64);
                }
                Pair& pair = pairs_[index];
                if (pair.isLive() && look(pair)) {
                    pair.meetingChanged = false;
                } else {
                    unfinished.push_back(static_cast<std::uint32_t>(index));
                }
            }
        });
    }

    /// How far ahead a walk of the pairs asks for their colliders.
    static constexpr size_t pairsAhead = 8;

    /// In the order they were found, with gaps. Pairs dropped since the last examination are still listed, as they
    /// were.
    const std::vector<Pair>& pairs() const { return pairs_; }
    /// The same without those of triggers, which only report.
    const std::vector<Pair*>& solidPairs() const { return solidPairs_; }

    /// Calls `visit(Proxy&)` for the proxies on some layers.
    template <class Visit> void forEachProxy(std::uint32_t layers, Visit visit) const
    {
        const auto anywhere = [](const btDbvtVolume&) { return true; };
        forEachTree(layers, [&](const Tree& tree) { descend(tree.nodes.m_root, anywhere, visit); });
    }

    /// Calls `visit(Proxy&)` for the proxies on some layers that may touch a box.
    template <class Visit> void forEachNear(std::uint32_t layers, const Geometry::Aabb& box, Visit visit) const
    {
        const btDbvtVolume region = btDbvtVolume::FromMM(box.min, box.max);
        const auto touches = [&](const btDbvtVolume& volume) { return Intersect(volume, region); };
        forEachTree(layers, [&](const Tree& tree) { descend(tree.nodes.m_root, touches, visit); });
    }

    /// Calls `visit(Proxy&)` for the proxies on some layers that a moving box may touch. The visitor may shorten the
    /// path. Of the two halves of a branch, the one the box enters first is visited first, so that a visitor that stops
    /// the path at what it hits passes over what lies beyond.
    template <class Visit>
    void forEachAlong(std::uint32_t layers, const Geometry::Aabb& box, const Geometry::Path& path, Visit visit) const
    {
        const MovingBox moving(box, path);
        forEachTree(layers, [&](const Tree& tree) {
            const btDbvtNode* root = tree.nodes.m_root;
            if (root && moving.reaches(root->volume)) descendAlong(root, moving, visit);
        });
    }

private:
    struct Tree {
        btDbvt nodes;
        int leavesWhenBalanced = 0;
    };

    struct MovingBox {
        MovingBox(const Geometry::Aabb& start, const Geometry::Path& path);
        bool reaches(const btDbvtVolume& volume) const
        {
            double entry = 0;
            return meets(volume, entry);
        }
        /// How far along the path the box first meets the volume; infinite when it never does.
        double entryInto(const btDbvtVolume& volume) const
        {
            double entry = 0;
            return meets(volume, entry) ? entry : std::numeric_limits<double>::infinity();
        }
        bool meets(const btDbvtVolume& volume, double& entry) const;

        const Geometry::Aabb& start;
        const Geometry::Path& path;
        btVector3 inverseDirection;
    };

    template <class Test, class Visit> static void descend(const btDbvtNode* node, const Test& test, Visit& visit)
    {
        while (node && test(node->volume)) {
            if (node->isleaf()) return visit(*proxyOf(*node));
            descend(node->childs[0], test, visit);
            node = node->childs[1];
        }
    }

    /// Visits the leaves under a node that the box reaches, the nearer half of each branch first. A half is tested
    /// as its turn comes, with the path as the visits before it left it.
    template <class Visit> static void descendAlong(const btDbvtNode* node, const MovingBox& moving, Visit& visit)
    {
        while (!node->isleaf()) {
            const btDbvtNode* nearer = node->childs[0];
            const btDbvtNode* farther = node->childs[1];
            double nearerEntry = moving.entryInto(nearer->volume);
            double fartherEntry = moving.entryInto(farther->volume);
            if (fartherEntry < nearerEntry) {
                std::swap(nearer, farther);
                std::swap(nearerEntry, fartherEntry);
            }
            constexpr double never = std::numeric_limits<double>::infinity();
            if (nearerEntry == never) return;
            if (fartherEntry != never) {
                descendAlong(nearer, moving, visit);
                // The entry does not depend on the path's length, and it lay within every side's exit and the length
                // before the visits: the box still reaches the farther half if it enters it within what they left.
                if (!(fartherEntry <= moving.path.length)) return;
                nearer = farther;
            }
            node = nearer;
        }
        visit(*proxyOf(*node));
    }

    /// Visits what `descend` would, in the same order, of the proxies on the given layers, without reading the others.
    /// Only for the trees of all layers, whose leaves carry their layer.
    template <class Test, class Visit>
    static void descendOnLayers(const btDbvtNode* node, const Test& test, std::uint32_t layers, Visit& visit)
    {
        while (node && test(node->volume)) {
            if (node->isleaf()) {
                if (layerBitOf(*node) & layers) visit(*proxyOf(*node));
                return;
            }
            // Both halves are tested, one after the other, and the nodes lie anywhere in memory: the second is asked
            // for before the first is walked, so that the wait for it overlaps that walk.
            prefetchNode(node->childs[1]);
            descendOnLayers(node->childs[0], test, layers, visit);
            node = node->childs[1];
        }
    }
    /// Asks for all of a node, which its box begins and its halves end, and which may straddle three cache lines.
    static void prefetchNode(const btDbvtNode* node)
    {
        prefetchLines(node, sizeof(btDbvtNode));
        prefetchLines(reinterpret_cast<const char*>(node) + sizeof(btDbvtNode) - 1, 1);
    }

    /// A tree's node laid out in the order that `descend` visits them, for many searches in a row.
    struct FlatNode {
        btDbvtVolume volume;
        Proxy* proxy = nullptr;  ///< Null for a branch.
        std::uint32_t end = 0;  ///< The node after its branch.
        /// The bit of the proxy's layer; for a branch, those of all the proxies under it, so that a search passes over
        /// a branch that holds none of the layers it looks for without testing its box.
        std::uint32_t layerBits = 0;
    };
    static void flatten(const btDbvtNode* node, std::vector<FlatNode>& flat);

    /// Visits what `descend` would, in the same order, of the proxies on the given layers.
    template <class Visit>
    static void descendFlat(const std::vector<FlatNode>& flat, const btDbvtVolume& region, std::uint32_t layers,
                            Visit& visit)
    {
        for (size_t index = 0, count = flat.size(); index < count;) {
            const FlatNode& node = flat[index];
            if ((node.layerBits & layers) == 0 || !Intersect(node.volume, region)) {
                index = node.end;
                continue;
            }
            if (node.proxy) visit(*node.proxy);
            ++index;
        }
    }

    static constexpr int layerCount = 32;

    /// A leaf holds its proxy's address with the proxy's layer in the low bits, which the proxy's alignment leaves
    /// free: the search for pairs passes over the colliders of layers that its seeker does not meet without reading
    /// them. The leaves of the query trees hold the address alone.
    static constexpr std::uintptr_t leafLayerBits = layerCount - 1;
    static_assert(alignof(Proxy) > leafLayerBits);
    static void* leafData(const Proxy& proxy)
    {
        return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(&proxy) |
                                       static_cast<std::uintptr_t>(proxy.layer));
    }
    static Proxy* proxyOf(const btDbvtNode& leaf)
    {
        return reinterpret_cast<Proxy*>(reinterpret_cast<std::uintptr_t>(leaf.data) & ~leafLayerBits);
    }
    static std::uint32_t layerBitOf(const btDbvtNode& leaf)
    {
        return 1u << (reinterpret_cast<std::uintptr_t>(leaf.data) & leafLayerBits);
    }

    /// Static colliders are filed apart from those of bodies, which move.
    int queryTreeOf(const Proxy& proxy) const { return (proxy.body ? layerCount : 0) + queriedLayerOf(proxy.layer); }
    static bool isStaticTree(int index) { return index < layerCount; }

    /// Statics first, then bodies; each in the order of the layers.
    template <class Each> void forEachTree(std::uint32_t layers, Each each) const
    {
        for (int kind = 0; kind < 2; ++kind) {
            for (std::uint32_t due = layers & filledTrees_[kind]; due != 0; due &= due - 1) {
                each(queryTrees_[kind * layerCount + std::countr_zero(due)]);
            }
        }
    }

    Tree& treeOf(const Proxy& proxy) { return trees_[proxy.inStaticTree ? 0 : 1]; }
    void insertLeaf(Proxy& proxy);
    void insertQueryLeaf(Proxy& proxy, const btDbvtVolume& volume);
    void removeQueryLeaf(Proxy& proxy);
    void cover(Proxy& proxy, const Geometry::Aabb& box);
    /// Has a proxy whose box changed or that was filed seek pairs.
    void seekMoved(Proxy& proxy);
    bool canMeet(const Proxy& first, const Proxy& second) const;
    void addPair(Proxy& first, Proxy& second);
    void forgetDroppedSolids();
    /// Moves the pairs together, in the same order, and tells their colliders where they now are.
    void closeGaps();
    void relist();

    std::array<Tree, 2> trees_;  ///< Static colliders, then those of bodies.
    std::array<std::vector<FlatNode>, 2> flatTrees_;  ///< The same, while pairs are sought.
    std::array<Tree, 2 * layerCount> queryTrees_;  ///< The same by layer.
    std::array<std::uint32_t, 2> filledTrees_{};  ///< The layers whose query trees have leaves: static, then bodies.
    std::array<std::uint32_t, 32> layerMatrix_;
    std::array<std::uint8_t, 32> queriedAs_;
    std::vector<Proxy*> seekers_;
    /// What each range of the seekers found that may meet them, in the order of their search; kept with their room.
    std::vector<std::vector<Proxy*>> found_;
    std::vector<std::uint32_t> foundEnds_;  ///< For each seeker, where what it found ends in its range's list.
    /// For each range of `examineAhead`, the pairs that it left to `examinePairs`; kept with their room.
    std::vector<std::vector<std::uint32_t>> unfinished_;
    size_t unfinishedRanges_ = 0;  ///< Of the last `examineAhead`, until `examinePairs` has walked them.
    std::vector<Pair> pairs_;
    size_t gaps_ = 0;  ///< Gone pairs among them.
    std::vector<Pair*> solidPairs_;
    bool solidDropped_ = false;
    bool meetingChangedForAll_ = false;  ///< What some layer meets changed since the pairs were last examined.
    std::vector<std::unique_ptr<Contact>> spareContacts_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t partnerMark_ = 0;
    std::uint64_t step_ = 1;
    std::uint64_t edits_ = 1;
};

}
