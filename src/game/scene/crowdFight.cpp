#include "game/scene/crowdFight.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"

namespace Torvane {

int crowdFight::count() const
{
    return Preferences::getInt("crowd", std::min(defaultCount, largestCrowd()), 0, largestCrowd());
}

int crowdFight::largestCrowd() const
{
    const float share = static_cast<float>(Services::device().memoryMegabytes()) / 2;
    const float fitting = megabytesPerMan > 0 ? share / megabytesPerMan : static_cast<float>(largestCount);
    return std::max(0, std::min(largestCount, static_cast<int>(std::min(fitting, 1e9f))));
}

int crowdFight::rowLength(int total) const
{
    const int least = std::max(1, perRow);
    if (rowsSizedFor <= 0 || total <= rowsSizedFor) return least;
    // Rounded up, so that no side stands a row deeper than in the crowd the rows were sized for.
    const std::int64_t lengthened = (static_cast<std::int64_t>(least) * total + rowsSizedFor - 1) / rowsSizedFor;
    return static_cast<int>(std::min<std::int64_t>(lengthened, total));
}

Vec2 crowdFight::standingHalfSize(int total) const
{
    const int inRow = rowLength(total);
    // The first side takes the even places, so it is the larger by one where the count is odd.
    const int firstSideCount = (total + 1) / 2;
    const int rows = std::max(1, (firstSideCount + inRow - 1) / inRow);
    return {static_cast<float>(inRow - 1) / 2 * spacing,
            distanceBetweenSides / 2 + static_cast<float>(rows - 1) * spacing};
}

void crowdFight::onCreate()
{
    if (!firstSide || !secondSide) {
        Log::warning("The crowd needs a template for each side");
        return;
    }
    const int total = count();
    menInRow = rowLength(total);
    fighters.reserve(total);
    for (int place = 0; place < total; ++place) fighters.push_back(make(place));
}

/// Each side fills its own rows, facing the other across the square.
crowdFight::fighter crowdFight::make(int place)
{
    const bool first = place % 2 == 0;
    const int rank = place / 2;
    const float across = (static_cast<float>(rank % menInRow) - static_cast<float>(menInRow - 1) / 2) * spacing;
    const float back = distanceBetweenSides / 2 + static_cast<float>(rank / menInRow) * spacing;
    const Vec3 local(across, 0, first ? -back : back);
    const Quat facing = Quat::euler(0, first ? 0 : 180, 0);

    fighter made_{};
    made_.place = place;
    made_.body = instantiate(first ? firstSide : secondSide, transform()->position() + transform()->rotation() * local,
                             transform()->rotation() * facing, transform());
    made_.life = made_.body->getComponentInChildren<health>();
    ++made;
    return made_;
}

void crowdFight::onUpdate()
{
    clearBodies();
    for (fighter& one : fighters) {
        if (!one.life) continue;
        if (one.life->isDead()) {
            leaveBody(one);
            destroy(one.body);
            one = make(one.place);
        } else if (one.life->getCurrentHealthAmount() < one.life->getMaxHealthAmount() * healBelow) {
            one.life->setHealthAmountOnMaxValue();
        }
    }
}

/// A model that has left the man lies on as a body of its own; one still on him goes with him.
void crowdFight::leaveBody(const fighter& dead)
{
    const Ref<ragdollActivator> ragdoll = dead.body->getComponentInChildren<ragdollActivator>();
    const Ref<SceneObject> model = ragdoll ? ragdoll->currentCharacterBody : nullptr;
    if (!model || model->transform()->isChildOf(dead.body->transform())) return;
    bodies.push_back({.model = model, .clearedAt = Time::now() + bodyLyingSeconds});
}

void crowdFight::clearBodies()
{
    while (!bodies.empty() && (!bodies.front().model || Time::now() >= bodies.front().clearedAt)) {
        if (bodies.front().model) destroy(bodies.front().model);
        bodies.pop_front();
    }
}

}
