#include "platform/physics/internal/simulation/Broadphase.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// Metres that a collider can move before it is filed again.
constexpr double padding = 0.25;

/// Below this many leaves, rebuilding a tree pairs nodes exhaustively.
constexpr int exhaustiveBranchSize = 8;

/// Room for pairs, and contacts for solid ones, made up front. A scene that comes to life (characters walking their
/// rounds with their view triggers about them) has more pairs at once than its first steps had, and steady play must
/// not allocate for them. Spent cases lying in a heap at a firing line each touch nearly all the rest: a rifle's 32
/// bring close to 500 solid pairs, besides those of what else rests about the scene (some 90 in the Training
/// Ground: its barrels, crates, chairs and pickups, and the devices yard's props) and of the magazines dropped at the
/// reloads: more than 2,048 in all by the firing line.
constexpr int pairRoomAtStart = 4096;
constexpr int contactsMadeAtStart = 768;

/// Seeking pairs through a tree laid out flat pays once there is a seeker for this many of its leaves or fewer.
constexpr size_t leavesPerSeekerWhenFlat = 8;

/// Seekers that search for new pairs on the step's own thread: a level's few movers, or the 50's fight's 30 or so,
/// which searched three times slower shared out. More are shared out among the worker threads, a few to a range, as a
/// seeker's search costs anything from a look at a few boxes to a walk through a crowd (a view sphere moving among
/// the men, 50 to 250 microseconds), and the ranges had best come out even.
constexpr int seekersAlone = 64;
constexpr int seekersTogether = 4;
/// The most ranges that the search is cut into, which is more than there are threads to share them.
constexpr int seekerRanges = 32;
/// Room made up front for what the seekers of a range find: in a step in which a scene's few bodies meet, the first
/// range takes most of them, as cases thrown into a heap each find all the rest; a range of a crowd's seekers finds
/// some tens each.
constexpr int foundRoomAtStart = 4096;
constexpr int foundRoomInEachRange = 1024;

/// How far ahead of its turn a removed collider's pair and partner are asked for, and then the partner's list.
constexpr size_t pairsDroppedAhead = 8;
constexpr size_t listsDroppedAhead = 4;

/// Contact candidates that a pair has room for before it allocates.
constexpr size_t candidateRoom = 8;

btDbvtVolume toVolume(const Geometry::Aabb& box)
{
    return btDbvtVolume::FromMM(box.min, box.max);
}

/// Moves one of the proxy's pairs to another slot.
void relocate(Proxy& proxy, std::uint32_t from, std::uint32_t to)
{
    if (from == to) return;
    proxy.pairs[to] = proxy.pairs[from];
    proxy.pairs[to].pair->setSlotIn(proxy, to);
}

/// Puts the last of the proxy's pairs in the place of this one. In the place of a solid pair goes the last solid one,
/// and the last of all in the place of that.
void unlist(Proxy& proxy, Pair& pair)
{
    std::uint32_t slot = pair.slotIn(proxy);
    if (slot < proxy.solidPairCount) {
        const std::uint32_t lastSolid = --proxy.solidPairCount;
        relocate(proxy, lastSolid, slot);
        slot = lastSolid;
    }
    relocate(proxy, static_cast<std::uint32_t>(proxy.pairs.size() - 1), slot);
    proxy.pairs.pop_back();
}

/// Moves the proxy's newest pair, a solid one, to the end of its solid pairs, before those with triggers.
void listAsSolid(Proxy& proxy)
{
    const std::uint32_t slot = proxy.solidPairCount++;
    const auto newest = static_cast<std::uint32_t>(proxy.pairs.size() - 1);
    if (slot == newest) return;
    std::swap(proxy.pairs[slot], proxy.pairs[newest]);
    proxy.pairs[slot].pair->setSlotIn(proxy, slot);
    proxy.pairs[newest].pair->setSlotIn(proxy, newest);
}

}

Broadphase::MovingBox::MovingBox(const Geometry::Aabb& start, const Geometry::Path& path) : start(start), path(path)
{
    for (int axis = 0; axis < 3; ++axis) {
        inverseDirection[axis] = path.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / path.direction[axis];
    }
}

bool Broadphase::MovingBox::meets(const btDbvtVolume& volume, double& entry) const
{
    const btVector3 toLowSides = (volume.Mins() - start.max) * inverseDirection;
    const btVector3 toHighSides = (volume.Maxs() - start.min) * inverseDirection;
    entry = 0;
    double exit = path.length;
    for (int axis = 0; axis < 3; ++axis) {
        entry = std::max(entry, std::min(toLowSides[axis], toHighSides[axis]));
        exit = std::min(exit, std::max(toLowSides[axis], toHighSides[axis]));
    }
    return entry <= exit;
}

Broadphase::Broadphase()
{
    layerMatrix_.fill(~0u);
    for (int layer = 0; layer < layerCount; ++layer) queriedAs_[layer] = static_cast<std::uint8_t>(layer);
    pairs_.reserve(pairRoomAtStart);
    unfinished_.resize(1);
    unfinished_[0].reserve(pairRoomAtStart);
    found_.resize(seekerRanges);
    for (size_t range = 0; range < found_.size(); ++range) {
        found_[range].reserve(range == 0 ? foundRoomAtStart : foundRoomInEachRange);
    }
    solidPairs_.reserve(contactsMadeAtStart);
    spareContacts_.reserve(contactsMadeAtStart);
    for (int made = 0; made < contactsMadeAtStart; ++made) {
        spareContacts_.push_back(std::make_unique<Contact>());
        spareContacts_.back()->candidates.reserve(candidateRoom);
    }
}

void Broadphase::place(Proxy& proxy)
{
    ++edits_;
    proxy.bounds = proxy.shape.bounds();
    const btVector3& origin = proxy.shape.pose.getOrigin();
    proxy.center = {origin.x(), origin.y(), origin.z()};
    const btSphereShape* sphere = proxy.shape.sphere();
    proxy.sphereRadius = sphere ? sphere->getRadius() : 0;
    proxy.movedForStep = step_;
    if (!proxy.leaf) {
        proxy.serial = nextSerial_++;
        insertLeaf(proxy);
    } else if (proxy.inStaticTree != (proxy.body == nullptr)) {
        treeOf(proxy).nodes.remove(proxy.leaf);
        removeQueryLeaf(proxy);
        insertLeaf(proxy);
    } else {
        if (proxy.queryTree != queryTreeOf(proxy)) {
            removeQueryLeaf(proxy);
            insertQueryLeaf(proxy, proxy.box);
        }
        cover(proxy, proxy.bounds);
    }
}

void Broadphase::insertLeaf(Proxy& proxy)
{
    proxy.pairs.reserve(Proxy::pairRoomFor(proxy.trigger, proxy.isDynamic()));
    proxy.inStaticTree = proxy.body == nullptr;
    Tree& tree = treeOf(proxy);
    const btDbvtVolume volume = toVolume(proxy.bounds.grown(contactMargin));
    proxy.leaf = tree.nodes.insert(volume, leafData(proxy));
    proxy.box = volume;
    insertQueryLeaf(proxy, volume);
    seekMoved(proxy);

    // A level arrives in rows, which would grow a tree as deep as it is wide.
    if (tree.nodes.m_leaves > tree.leavesWhenBalanced * 3 / 2 + 32) {
        tree.nodes.optimizeTopDown(exhaustiveBranchSize);
        tree.leavesWhenBalanced = tree.nodes.m_leaves;
    }
}

void Broadphase::insertQueryLeaf(Proxy& proxy, const btDbvtVolume& volume)
{
    proxy.queryTree = queryTreeOf(proxy);
    Tree& tree = queryTrees_[proxy.queryTree];
    proxy.queryLeaf = tree.nodes.insert(volume, &proxy);
    filledTrees_[isStaticTree(proxy.queryTree) ? 0 : 1] |= 1u << proxy.queryTree % layerCount;
    if (tree.nodes.m_leaves > tree.leavesWhenBalanced * 3 / 2 + 32) {
        tree.nodes.optimizeTopDown(exhaustiveBranchSize);
        tree.leavesWhenBalanced = tree.nodes.m_leaves;
    }
}

void Broadphase::removeQueryLeaf(Proxy& proxy)
{
    Tree& tree = queryTrees_[proxy.queryTree];
    tree.nodes.remove(proxy.queryLeaf);
    if (tree.nodes.m_leaves == 0) {
        filledTrees_[isStaticTree(proxy.queryTree) ? 0 : 1] &= ~(1u << proxy.queryTree % layerCount);
    }
    proxy.queryLeaf = nullptr;
    proxy.queryTree = -1;
}

void Broadphase::cover(Proxy& proxy, const Geometry::Aabb& box)
{
    // The proxy's copy of its leaf's box spares a read of the leaf, which lies elsewhere in memory.
    if (proxy.box.Contain(toVolume(box.grown(contactMargin)))) return;

    btDbvtVolume padded = toVolume(box.grown(padding));
    btDbvtVolume alike = padded;
    treeOf(proxy).nodes.update(proxy.leaf, padded);
    proxy.box = proxy.leaf->volume;
    queryTrees_[proxy.queryTree].nodes.update(proxy.queryLeaf, alike);
    seekMoved(proxy);
}

void Broadphase::expectMove(Proxy& proxy, const btVector3& move)
{
    cover(proxy, proxy.bounds.swept(move));
}

void Broadphase::remove(Proxy& proxy)
{
    if (!proxy.leaf) return;

    ++edits_;
    // Dropped from the last, its pairs before stay in their slots. Each pair and its partner lie anywhere in memory,
    // and the drop writes the partner's list where the pair was and where it ends: the pair and the partner are asked
    // for some turns ahead, and then those two places in the partner's list, found through both. A view sphere over a
    // crowd has hundreds of pairs.
    while (!proxy.pairs.empty()) {
        const size_t left = proxy.pairs.size();
        if (left > pairsDroppedAhead) {
            const PairEntry& ahead = proxy.pairs[left - 1 - pairsDroppedAhead];
            prefetchObject(ahead.pair);
            prefetchLines(&ahead.partner->solidPairCount, sizeof(Proxy::solidPairCount) + sizeof(Proxy::pairs));
        }
        if (left > listsDroppedAhead) {
            const PairEntry& ahead = proxy.pairs[left - 1 - listsDroppedAhead];
            const Proxy& partner = *ahead.partner;
            prefetchObject(&partner.pairs[ahead.pair->slotIn(partner)]);
            prefetchObject(&partner.pairs.back());
        }
        drop(*proxy.pairs.back().pair);
    }
    if (proxy.seeksPairs) std::erase(seekers_, &proxy);
    proxy.seeksPairs = false;
    treeOf(proxy).nodes.remove(proxy.leaf);
    proxy.leaf = nullptr;
    removeQueryLeaf(proxy);
}

void Broadphase::seekPairs(Proxy& proxy)
{
    recheckPairs(proxy);
    seekMoved(proxy);
}

void Broadphase::recheckPairs(Proxy& proxy)
{
    for (const PairEntry& entry : proxy.pairs) entry.pair->meetingChanged = true;
}

void Broadphase::seekMoved(Proxy& proxy)
{
    if (proxy.seeksPairs || !proxy.leaf) return;
    proxy.seeksPairs = true;
    seekers_.push_back(&proxy);
}

void Broadphase::setLayer(Proxy& proxy, int layer)
{
    ++edits_;
    proxy.layer = layer;
    if (proxy.leaf) proxy.leaf->data = leafData(proxy);
    recheckPairs(proxy);
}

void Broadphase::setLayersMeet(int first, int second, bool meet)
{
    if (layersMeet(first, second) == meet) return;

    layerMatrix_[first] ^= 1u << second;
    if (first != second) layerMatrix_[second] ^= 1u << first;
    meetingChangedForAll_ = true;
    const auto anywhere = [](const btDbvtVolume&) { return true; };
    const auto seek = [&](Proxy& proxy) {
        if (proxy.layer == first) seekPairs(proxy);
    };
    for (const Tree& tree : trees_) descend(tree.nodes.m_root, anywhere, seek);
}

bool Broadphase::canMeet(const Proxy& first, const Proxy& second) const
{
    if (first.body == second.body) return false;
    const bool eitherReacts = first.trigger || second.trigger || first.isDynamic() || second.isDynamic();
    return eitherReacts && layersMeet(first.layer, second.layer) && !first.ignores(second);
}

void Broadphase::flatten(const btDbvtNode* node, std::vector<FlatNode>& flat)
{
    if (!node) return;
    const size_t at = flat.size();
    const bool leaf = node->isleaf();
    flat.push_back(
        {.volume = node->volume, .proxy = leaf ? proxyOf(*node) : nullptr, .layerBits = leaf ? layerBitOf(*node) : 0});
    if (!leaf) {
        flatten(node->childs[0], flat);
        const size_t second = flat.size();
        flatten(node->childs[1], flat);
        flat[at].layerBits = flat[at + 1].layerBits | flat[second].layerBits;
    }
    flat[at].end = static_cast<std::uint32_t>(flat.size());
}

void Broadphase::findNewPairs()
{
    // Many seekers search faster through a tree laid out flat, though laying it out costs a visit of every node.
    std::array<bool, 2> flat{};
    for (int kind = 0; kind < 2; ++kind) {
        flat[kind] = seekers_.size() * leavesPerSeekerWhenFlat >= static_cast<size_t>(trees_[kind].nodes.m_leaves);
        flatTrees_[kind].clear();
        if (flat[kind]) flatten(trees_[kind].nodes.m_root, flatTrees_[kind]);
    }

    // The searches share out among the worker threads, each range of seekers listing what they may meet in a list of
    // its own; the trees, the colliders and what they may meet are only read until all have searched. Then the pairs
    // are added here in the order of the seekers and of what each found, as a search that added them at once would.
    // However many seek, the ranges are few enough to have their lists made up front.
    const int seekers = static_cast<int>(seekers_.size());
    const int grain = seekers <= seekersAlone ? std::max(seekers, 1)
                                              : std::max(seekersTogether, (seekers + seekerRanges - 1) / seekerRanges);
    if (foundEnds_.size() < seekers_.capacity()) foundEnds_.resize(seekers_.capacity());
    Workers::shared().forRanges(seekers, grain, [&](int begin, int end) {
        std::vector<Proxy*>& found = found_[begin / grain];
        found.clear();
        for (int index = begin; index < end; ++index) {
            Proxy& seeker = *seekers_[index];
            const auto consider = [&](Proxy& other) {
                if (canMeet(seeker, other)) found.push_back(&other);
            };
            const btDbvtVolume& region = seeker.box;
            const auto touches = [&](const btDbvtVolume& volume) { return Intersect(volume, region); };
            // What lies on a layer that the seeker's does not meet is refused by `canMeet` unread.
            const std::uint32_t met = layersMetBy(seeker.layer);
            for (int kind = seeker.inStaticTree ? 1 : 0; kind < 2; ++kind) {
                if (flat[kind]) {
                    descendFlat(flatTrees_[kind], region, met, consider);
                } else {
                    descendOnLayers(trees_[kind].nodes.m_root, touches, met, consider);
                }
            }
            foundEnds_[index] = static_cast<std::uint32_t>(found.size());
        }
    });

    for (int index = 0; index < seekers; ++index) {
        Proxy* seeker = seekers_[index];
        const std::vector<Proxy*>& found = found_[index / grain];
        const std::uint32_t first = index % grain == 0 ? 0 : foundEnds_[index - 1];
        // Its partners are marked first: a trigger over a crowd may have thousands, too many to search for each
        // collider that it overlaps. Those found before it in this step are among them.
        const std::uint64_t mark = ++partnerMark_;
        for (const PairEntry& entry : seeker->pairs) entry.partner->partnerMark = mark;
        for (std::uint32_t at = first; at < foundEnds_[index]; ++at) {
            Proxy& other = *found[at];
            if (other.partnerMark == mark) continue;
            // Such a pair would be examined in every step only to be given up. Should the joint let them go, the
            // body seeks its pairs again (`Body::lostJointPartner`).
            if (!seeker->trigger && !other.trigger && keptApartByJoint(*seeker, other)) continue;
            addPair(*seeker, other);
            other.partnerMark = mark;
        }
        seeker->seeksPairs = false;
    }
    seekers_.clear();
}

void Broadphase::makeRoomForPlay()
{
    forEachProxy(~0u, [](Proxy& proxy) {
        const size_t pairs = proxy.pairs.size();
        if (pairs > Proxy::pairRoomFor(proxy.trigger, proxy.isDynamic())) proxy.pairs.reserve(2 * pairs);
    });
}

void Broadphase::addPair(Proxy& first, Proxy& second)
{
    const bool solid = !first.trigger && !second.trigger;
    std::unique_ptr<Contact> contact;
    if (solid) {
        if (spareContacts_.empty()) {
            contact = std::make_unique<Contact>();
            contact->candidates.reserve(candidateRoom);
        } else {
            contact = std::move(spareContacts_.back());
            spareContacts_.pop_back();
        }
        contact->manifold = btPersistentManifold(nullptr, nullptr, 0, contactMargin, BT_LARGE_FLOAT);
        contact->candidates.clear();
        contact->sweptPoint = -1;
    }

    const bool moves = pairs_.size() == pairs_.capacity();
    pairs_.push_back({.first = &first, .second = &second, .contact = std::move(contact)});
    pairs_.back().firstSlot = static_cast<std::uint32_t>(first.pairs.size());
    pairs_.back().secondSlot = static_cast<std::uint32_t>(second.pairs.size());
    first.pairs.push_back({.partner = &second});
    second.pairs.push_back({.partner = &first});
    if (moves) {
        relist();
    } else {
        Pair& pair = pairs_.back();
        first.pairs.back().pair = &pair;
        second.pairs.back().pair = &pair;
        if (solid) solidPairs_.push_back(&pair);
    }
    if (solid) {
        listAsSolid(first);
        listAsSolid(second);
    }
}

void Broadphase::relist()
{
    solidPairs_.clear();
    for (Pair& pair : pairs_) {
        if (pair.state == Pair::State::gone) continue;
        if (pair.isLive()) {
            pair.first->pairs[pair.firstSlot].pair = &pair;
            pair.second->pairs[pair.secondSlot].pair = &pair;
        }
        if (pair.contact) solidPairs_.push_back(&pair);
    }
}

void Broadphase::closeGaps()
{
    // The contacts of this step's pairs may still be reported, so they are kept, if only as spares.
    for (Pair& pair : pairs_) {
        if (pair.state == Pair::State::gone && pair.contact) spareContacts_.push_back(std::move(pair.contact));
    }
    std::erase_if(pairs_, [](const Pair& pair) { return pair.state == Pair::State::gone; });
    gaps_ = 0;
    relist();
}

bool Broadphase::isCurrent(const Pair& pair) const
{
    const bool mayMeet = !pair.meetingChanged && !meetingChangedForAll_;
    return Intersect(pair.first->box, pair.second->box) && (mayMeet || canMeet(*pair.first, *pair.second));
}

void Broadphase::drop(Pair& pair)
{
    for (Proxy* proxy : {pair.first, pair.second}) {
        unlist(*proxy, pair);
        // What it rested on may be gone.
        if (pair.contact && pair.touching && proxy->isDynamic()) proxy->body->wake();
    }
    pair.state = Pair::State::dropped;
    if (pair.contact) solidDropped_ = true;
}

void Broadphase::forgetDroppedSolids()
{
    if (std::exchange(solidDropped_, false))
        std::erase_if(solidPairs_, [](const Pair* pair) { return !pair->isLive(); });
}

}
