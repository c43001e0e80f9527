#include "platform/physics/internal/JointRoster.h"

#include "platform/base/Prefetch.h"
#include "platform/base/Workers.h"
#include "platform/physics/joints/Joint.h"

#include <algorithm>
#include <functional>

namespace Torvane {

JointRoster::Entry JointRoster::entryOf(Joint& joint, std::uint64_t order)
{
    return {.order = order, .joint = &joint, .body = joint.body_.get(), .connected = joint.connectedBody_.get()};
}

void JointRoster::prepareStep(std::vector<const Simulation::Link*>& links)
{
    catchUp();
    ready_.clear();
    size_t kept = 0;
    // The joints and their bodies lie wherever their objects were made: each walk asks for a joint some turns ahead of
    // its own, and then for its bodies, found through it.
    for (size_t index = 0, count = moving_.size(); index < count; ++index) {
        if (index + jointsAhead < count) prefetchObject(moving_[index + jointsAhead].joint);
        if (index + bodiesAhead < count) moving_[index + bodiesAhead].joint->prefetchBodies();
        const Entry& entry = moving_[index];
        Joint& joint = *entry.joint;
        if (!joint.tiesMovingBody()) continue;
        moving_[kept++] = entry;
        if (joint.readyStep()) ready_.push_back({.joint = &joint});
    }
    moving_.resize(kept);

    // A link is worked out from its own joint, the settings of its two bodies and their transforms' world poses, all
    // fresh, which no link's working out writes; it writes only its own link and slot. What touches the bodies, the
    // marks and the wakes, is left to the walk after, in the order of the joints.
    const int count = static_cast<int>(ready_.size());
    const int grain = count <= linksAlone ? linksAlone : linksTogether;
    Workers::shared().forRanges(count, grain, [&](int begin, int end) {
        for (int index = begin; index < end; ++index) {
            // The link of the step before, which the new one is compared with and written over, is asked for ahead.
            if (index + linksAhead < end) ready_[index + linksAhead].joint->prefetchLink();
            ready_[index].disturbs = ready_[index].joint->placeLink();
        }
    });
    for (size_t index = 0, count = ready_.size(); index < count; ++index) {
        if (index + bodiesAhead < count) ready_[index + bodiesAhead].joint->prefetchFinish();
        const Ready& each = ready_[index];
        links.push_back(each.joint->finishStep(each.disturbs));
    }
}

void JointRoster::add(Joint& joint)
{
    const Entry entry = entryOf(joint, nextOrder_++);
    all_.push_back(entry);
    moving_.push_back(entry);
    moving_.reserve(all_.capacity());
    merged_.reserve(all_.capacity());
    ready_.reserve(all_.capacity());
}

void JointRoster::remove(Joint& joint)
{
    const auto isIt = [&](const Entry& entry) { return entry.joint == &joint; };
    std::erase_if(all_, isIt);
    std::erase_if(moving_, isIt);
}

void JointRoster::review(const Rigidbody& body)
{
    if (reviewAll_ || all_.empty()) return;
    if (reviewed_.size() == mostReviewed) {
        reviewAll_ = true;
        return;
    }
    reviewed_.push_back(&body);
    const unsigned hash = hashOf(&body);
    reviewedMask_[hash / 64] |= std::uint64_t{1} << hash % 64;
}

unsigned JointRoster::hashOf(const Rigidbody* body)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(body));
    return static_cast<unsigned>((address * 0x9E3779B97F4A7C15ull) >> 54) % maskBits;
}

bool JointRoster::isReviewed(const Rigidbody* body) const
{
    if (!body) return false;
    const unsigned hash = hashOf(body);
    if ((reviewedMask_[hash / 64] >> hash % 64 & 1) == 0) return false;
    return std::binary_search(reviewed_.begin(), reviewed_.end(), body, std::less<>());
}

void JointRoster::catchUp()
{
    if (std::exchange(reviewAll_, false)) {
        for (Entry& entry : all_) entry = entryOf(*entry.joint, entry.order);
        moving_ = all_;
    } else if (!reviewed_.empty()) {
        // A joint left out was found tying no body able to move; only a body of its own being released, or a change
        // of its bodies (which reviews all), can make it tie one again. The moving list is a part of the list of all
        // in its order, so one walk of both puts the reviewed joints back in their places.
        std::sort(reviewed_.begin(), reviewed_.end(), std::less<>());
        merged_.clear();
        size_t next = 0;
        for (const Entry& entry : all_) {
            const bool moving = next < moving_.size() && moving_[next].order == entry.order;
            if (moving) ++next;
            if (moving || isReviewed(entry.body) || isReviewed(entry.connected)) merged_.push_back(entry);
        }
        std::swap(moving_, merged_);
    }
    reviewed_.clear();
    reviewedMask_.fill(0);
}

}
