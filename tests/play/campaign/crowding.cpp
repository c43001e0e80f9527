/*
 * Turns widgets, markers and world objects into boxes on the screen and measures how far they lie
 * over each other. HudCrowding gathers these boxes afresh in a look at the HUD, sorts the overlaps
 * found by kind, and keeps a tally for each kind. A system that runs after the late updates hands
 * each frame to the tallies: within a frame the overlaps are added first, then each tally is
 * closed with the frame's time. The free functions give tests the same measures at a single
 * moment, for the labels of targets and for widgets, while GateMarkersOverBanners watches the
 * gates frame by frame.
 */
#include "play/campaign/crowding.h"

#include "ai/navigation/AIHealtSliderInfo.h"
#include "damage/display/playerHealthBarManagementSystem.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane::campaign {

// Gives the overlap as a share of the smaller box, so that a small icon wholly under a large panel
// counts as 1 and not as a sliver of the panel. With a box from (0, 0) to (10, 10) and another
// from (5, 0) to (25, 20), the overlap is 5 by 10, and 50 of the smaller area 100 gives 0.5. The
// result is the same whichever box is asked.
float Box::coverWith(const Box& other) const
{
    const float width = Math::min(max.x, other.max.x) - Math::max(min.x, other.min.x);
    const float height = Math::min(max.y, other.max.y) - Math::max(min.y, other.min.y);
    const float smaller = Math::min(area(), other.area());
    // Width and height are tested one by one: for boxes apart in both directions both are
    // negative, and their product would pass for an overlap. Boxes that merely touch give 0, and
    // an empty box is turned away before the division.
    if (width <= 0 || height <= 0 || smaller <= 0) return 0;
    return Math::min(1.0f, width * height / smaller);
}

// The upright box about the widget's four corners. For a turned widget it is larger than the
// widget itself, which is why arrows go through roundBoxOf instead. The widget must have a
// RectTransform, and its corners are taken as screen positions; for a canvas in the world,
// screenBoxOf projects them first.
Box boxOf(const Ref<SceneObject>& widget)
{
    const auto corners = widget->getComponent<RectTransform>()->worldCorners();
    Box box{widget->path(), corners[0].xy(), corners[0].xy()};
    for (const Vec3& corner : corners) {
        box.min = Vec2(Math::min(box.min.x, corner.x), Math::min(box.min.y, corner.y));
        box.max = Vec2(Math::max(box.max.x, corner.x), Math::max(box.max.y, corner.y));
    }
    return box;
}

// Collects the labels that can be seen now, one for each target whose bar is active and not faded
// out. A player without the bar component gives an empty list, which reads the same as no labels
// shown.
std::vector<TargetLabel> shownTargetLabels(const Ref<SceneObject>& player)
{
    std::vector<TargetLabel> shown;
    const Ref<playerHealthBarManagementSystem> bars = player->getComponent<playerHealthBarManagementSystem>();
    if (!bars) return shown;
    for (const auto& slider : bars->healthSliderInfoList) {
        if (!slider->sliderObject || !slider->sliderObject->activeInHierarchy()) continue;
        // Faded out, as a bar that meets a panel at the screen's border is.
        if (const Ref<CanvasGroup> group = slider->sliderObject->getComponent<CanvasGroup>();
            group && group->alpha() <= 0)
            continue;
        const Ref<Text> text = slider->sliderInfo->nameText;
        Box name = boxOf(text->object());
        // The text's widget may be wider than the name in it, so the box is narrowed to the words
        // about its middle. A widget from 100 to 300 with a name 80 wide becomes 160 to 240. This
        // holds for centred text; the height stays the widget's.
        const float middle = (name.min.x + name.max.x) / 2, half = text->preferredSize().x / 2;
        name.min.x = middle - half;
        name.max.x = middle + half;
        shown.push_back({slider->sliderOwner->object()->name(), boxOf(slider->healthSlider->object()), name});
    }
    return shown;
}

std::vector<std::string> crowdedTargetLabels(const Ref<SceneObject>& player)
{
    std::vector<std::string> crowded;
    const std::vector<TargetLabel> shown = shownTargetLabels(player);
    for (const char* panel : {"Map/Map Window", "Map/Compass"}) {
        // The panel's box is taken without a check, so both panels must be found in the scene when
        // this is called.
        const Box border = boxOf(findObject(panel));
        for (const TargetLabel& each : shown)
            if (each.name.overlaps(border) || each.bar.overlaps(border))
                crowded.push_back(fmt::format("{}'s name and bar lie under {}", each.target, panel));
    }
    // Starting the second index after the first compares each pair once and no label with itself.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].meets(shown[j]))
                crowded.push_back(
                    fmt::format("{}'s name and bar and {}'s lie over each other", shown[i].target, shown[j].target));
    return crowded;
}

// Gives a widget's box on the screen whichever kind of canvas it is on. Nothing comes back for a
// widget in the world when there is no main camera, or when a corner of it is not in front of the
// camera.
std::optional<Box> screenBoxOf(const Ref<SceneObject>& widget)
{
    const Ref<Canvas> canvas = Canvas::rootOf(widget->transform());
    if (!canvas || canvas->effectiveMode() != Canvas::RenderMode::world) return boxOf(widget);
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    constexpr float far = std::numeric_limits<float>::max();
    // The box starts inside out, with its least corner at the far end of the range, so that the
    // first projected point sets both ends.
    Box box{widget->path(), Vec2(far, far), Vec2(-far, -far)};
    for (const Vec3& corner : widget->getComponent<RectTransform>()->worldCorners()) {
        const Vec3 screen = camera->worldToScreenPoint(corner);
        // A point behind the camera has no true place on the screen, and one such corner would
        // stretch the box to nonsense, so the whole widget is given up.
        if (screen.z <= 0) return std::nullopt;
        box.min = Vec2(Math::min(box.min.x, screen.x), Math::min(box.min.y, screen.y));
        box.max = Vec2(Math::max(box.max.x, screen.x), Math::max(box.max.y, screen.y));
    }
    return box;
}

// The screen box about a gate's banner, from the eight corners of its unit cube carried through
// the banner's transform. All eight are needed, since the view decides which of them stand
// outermost. The gate must have a child named Banner and the scene a main camera; onUpdate below
// checks for the banner before it calls.
std::optional<Box> bannerOnScreen(const Ref<SceneObject>& gate)
{
    const Ref<Camera> camera = Camera::main();
    const Ref<Transform> banner = gate->transform()->find("Banner");
    constexpr float far = std::numeric_limits<float>::max();
    Box box{banner->object()->path(), Vec2(far, far), Vec2(-far, -far)};
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 corner = camera->worldToScreenPoint(banner->transformPoint(Vec3(x, y, z)));
                if (corner.z <= 0) return std::nullopt;
                box.min = Vec2(Math::min(box.min.x, corner.x), Math::min(box.min.y, corner.y));
                box.max = Vec2(Math::max(box.max.x, corner.x), Math::max(box.max.y, corner.y));
            }
    return box;
}

void GateMarkersOverBanners::onUpdate()
{
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    if (!viewer) return;
    for (const auto& marker : viewer->objectiveList) {
        // Markers of targets without a banner are no gates and are passed over.
        if (!marker->mapObject || !marker->mapObject->transform()->find("Banner")) continue;
        if (!marker->onScreenIcon || !marker->onScreenIcon->activeInHierarchy()) continue;
        const std::optional<Box> banner = bannerOnScreen(marker->mapObject);
        if (!banner) continue;
        // Counts a marker once in each frame where both its icon and the whole banner are in view,
        // so two gates in view add two. A test needs this number to tell an empty list of overlaps
        // from a marker that never showed.
        seen++;
        std::vector<Box> parts{boxOf(marker->onScreenIcon)};
        if (marker->iconText && marker->iconText->object()->activeInHierarchy())
            parts.push_back(boxOf(marker->iconText->object()));
        for (const Box& part : parts) {
            // The distance is left out of the text compared, since it changes as the car moves.
            // Each part of a marker is thus listed once for a gate, with the distance at which it
            // first lay over the banner.
            const std::string what = fmt::format("{} over {}", part.name, marker->mapObject->name());
            if (part.overlaps(*banner) && std::none_of(over.begin(), over.end(), [&](const std::string& before) {
                    return before.starts_with(what);
                }))
                over.push_back(fmt::format("{}, from {:.0f} m", what, marker->lastDistance));
        }
    }
}

// The box of a round or square widget regardless of its turn. An arrow 40 wide turned by 45
// degrees would get a box about 57 wide from boxOf, and here keeps 40.
Box roundBoxOf(const Ref<SceneObject>& widget)
{
    const auto corners = widget->getComponent<RectTransform>()->worldCorners();
    // Corners 0 and 2 lie across from each other, so their middle is the centre at any turn.
    // Corners 0 and 1 share a side, whose length does not change with the turn; since one side is
    // measured, the widget should be as wide as it is tall.
    const Vec2 centre = (corners[0].xy() + corners[2].xy()) / 2;
    const float half = Vec2::distance(corners[0].xy(), corners[1].xy()) / 2;
    return {widget->path(), centre - Vec2(half, half), centre + Vec2(half, half)};
}

// Walks down the tree below `under`, whose own text is not looked at. A child that is inactive or
// faded out ends the walk there, as what lies below it is hidden with it. Boxes are added to those
// already in the list.
void addShownTexts(const Ref<Transform>& under, std::vector<Box>& boxes)
{
    for (int i = 0; i < under->childCount(); ++i) {
        const Ref<SceneObject> child = under->child(i)->object();
        if (!child->activeInHierarchy()) continue;
        // Faded out, or switched off as a number under a panel at the border is.
        if (const Ref<CanvasGroup> group = child->getComponent<CanvasGroup>(); group && group->alpha() <= 0) continue;
        if (const Ref<Text> label = child->getComponent<Text>(); label && label->enabled() && !label->text().empty())
            boxes.push_back(boxOf(child));
        addShownTexts(child->transform(), boxes);
    }
}

namespace {

/// The boxes of what the shown texts under `under` say, as wide and as tall as their words about their middles.
void addShownInks(const Ref<Transform>& under, std::vector<Box>& boxes)
{
    for (int i = 0; i < under->childCount(); ++i) {
        const Ref<SceneObject> child = under->child(i)->object();
        if (!child->activeInHierarchy()) continue;
        if (const Ref<CanvasGroup> group = child->getComponent<CanvasGroup>(); group && group->alpha() <= 0) continue;
        if (const Ref<Text> label = child->getComponent<Text>(); label && label->enabled() && !label->text().empty()) {
            Box box = boxOf(child);
            const Vec2 middle = (box.min + box.max) / 2;
            // The preferred size is in the text's own units, while the box is in the screen's. A
            // text 200 wide in its own units and 100 on the screen has a scale of 0.5, so words of
            // 60 by 30 cover 30 by 15. The lower bound of 1 keeps a text without width from
            // dividing by zero.
            const float scale =
                (box.max.x - box.min.x) / Math::max(1.0f, child->getComponent<RectTransform>()->rect().width);
            const Vec2 half = label->preferredSize() * scale / 2;
            box.min = middle - half;
            box.max = middle + half;
            boxes.push_back(box);
        }
        addShownInks(child->transform(), boxes);
    }
}

/// The share of the smaller of two discs that the other covers, 0 to 1.
float discCover(Vec2 a, float ra, Vec2 b, float rb)
{
    const float apart = Vec2::distance(a, b);
    const float small = Math::min(ra, rb);
    if (apart >= ra + rb || small <= 0) return 0;
    // One disc lies wholly within the other. This also catches two discs with the same centre, so
    // the divisions by the distance below never meet a zero.
    if (apart <= Math::abs(ra - rb)) return 1;
    // The lens shared by two circles: a sector of each, less the kite between the centres and the
    // crossing points. For two discs of radius 10 whose centres are 10 apart, the sectors give
    // 104.7 each and the kite 86.6, so the lens is 122.8 of 314.2, or 0.39. The clamps keep
    // rounding from handing acos or the root a value out of range.
    const float lens =
        ra * ra * std::acos(Math::clamp((apart * apart + ra * ra - rb * rb) / (2 * apart * ra), -1.0f, 1.0f)) +
        rb * rb * std::acos(Math::clamp((apart * apart + rb * rb - ra * ra) / (2 * apart * rb), -1.0f, 1.0f)) -
        0.5f *
            std::sqrt(Math::max(0.0f, (-apart + ra + rb) * (apart + ra - rb) * (apart - ra + rb) * (apart + ra + rb)));
    return Math::clamp01(lens / (Math::pi * small * small));
}

/// Active, and not faded out by a canvas group of its own or of a parent's, as a marker within the minimap's square is.
bool shown(const Ref<SceneObject>& widget)
{
    if (!widget || !widget->activeInHierarchy()) return false;
    // A parent's group hides its children without changing their own alpha, so the groups are
    // looked for all the way up to the root.
    for (Ref<Transform> at = widget->transform(); at; at = at->parent())
        if (const Ref<CanvasGroup> group = at->object()->getComponent<CanvasGroup>(); group && group->alpha() <= 0)
            return false;
    return true;
}

bool isMan(const Ref<SceneObject>& target)
{
    const Ref<mapObjectInformation> info = target ? target->getComponent<mapObjectInformation>() : nullptr;
    return info && info->typeName == "Enemy";
}

/// A man by the name of his group, rather than of his body.
std::string nameOf(const Ref<SceneObject>& target)
{
    const Ref<Transform> parent = target->transform()->parent();
    return parent && target->name() == "Character" ? parent->object()->name() : target->name();
}

// Takes the direct children and no deeper ones, each with its whole box. A null parent adds
// nothing, so the result of a search can be passed in unchecked.
void addShownChildren(const Ref<SceneObject>& parent, std::vector<Box>& boxes)
{
    if (!parent || !parent->activeInHierarchy()) return;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        if (const Ref<SceneObject> child = parent->transform()->child(i)->object(); shown(child))
            boxes.push_back(boxOf(child));
}

}

// Notes one overlap of the current frame; it may be called several times in a frame, before
// endFrame. Time is not counted here, or two overlaps at once would count the frame twice. Of
// equal covers, the first one seen keeps its place as the worst.
void HudCrowding::Tally::add(float cover, const std::string& where)
{
    if (cover <= 0) return;
    if (cover > worst) {
        worst = cover;
        worstWhere = where;
    }
    // Names what the stretch began with; later overlaps in the same stretch leave it alone until a
    // clear frame empties it.
    if (stretchWhere.empty()) stretchWhere = where;
}

// Closes a frame, and must be called for clear frames too, as these are what end a stretch. With
// frames of 0.02 s, three overlapped, one clear and two overlapped give 0.1 s in all and a longest
// stretch of 0.06 s.
void HudCrowding::Tally::endFrame(bool overlapped, float delta)
{
    if (!overlapped) {
        stretch = 0;
        stretchWhere.clear();
        return;
    }
    seconds += delta;
    stretch += delta;
    if (stretch > longest) {
        longest = stretch;
        longestWhere = stretchWhere;
    }
}

std::string HudCrowding::Tally::text() const
{
    if (worst <= 0) return "none";
    return fmt::format("worst {:.0f}% ({}), {:.1f} s in all, longest {:.1f} s ({})", worst * 100, worstWhere, seconds,
                       longest, longestWhere);
}

std::string HudCrowding::report() const
{
    // A copy is sorted, so that the method can stay const and the samples keep their order.
    std::vector<float> distances = menDistances;
    std::sort(distances.begin(), distances.end());
    const auto share = [&](float part) {
        // The index is rounded down. Of six distances, half gives index 2 and nine in ten gives
        // index 4, the third and the fifth nearest. There is one sample for each man's marker in
        // each counted frame, so a man long in view weighs more.
        return distances.empty() ? 0.0f : distances[size_t(part * (distances.size() - 1))];
    };
    std::string text =
        fmt::format("men's markers on the screen, m away: half within {:.0f}, nine in ten within {:.0f}\n", share(0.5f),
                    share(0.9f));
    for (int i = 0; i < kinds; ++i) text += fmt::format("{}: {}\n", kindName(Kind(i)), tallyOf(Kind(i)).text());
    return text;
}

// Finds the overlaps of this moment without touching the tallies. The men's distances are added to
// `distances` when it is given; countFrame passes its samples, and overlapsNow passes null so that
// a look from a test does not shift them. While there is no viewer or camera, or the markers'
// parent is hidden, the result is empty, and the panels are not compared either.
std::vector<HudCrowding::Overlap> HudCrowding::look(std::vector<float>* distances) const
{
    std::vector<Overlap> found;
    const auto add = [&](Kind kind, float cover, std::string where) {
        // Pairs that do not meet are dropped here, so the loops below can pass each pair without a
        // test of their own.
        if (cover > 0) found.push_back({kind, cover, std::move(where)});
    };
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    if (!viewer || !viewer->mainCamera || !viewer->objectiveIconParent ||
        !viewer->objectiveIconParent->object()->activeInHierarchy())
        return found;
    const Vec3 eye = viewer->mainCamera->transform()->position();

    // A marker's icon on the screen, as a disc for comparing men with each other and as a box for
    // comparing it with panels and texts.
    struct Badge {
        Ref<SceneObject> target;
        Vec2 centre;
        float radius;
        Box box;
    };
    std::vector<Badge> men, all;
    std::vector<Box> arrows, marks;
    // Whose each of `marks` is, and whether it is a man's badge, whose pairs are counted as men's markers.
    std::vector<std::pair<Ref<SceneObject>, bool>> markOwners;
    for (const auto& marker : viewer->objectiveList) {
        if (!marker->mapObject) continue;
        if (shown(marker->offScreenIcon)) arrows.push_back(roundBoxOf(marker->offScreenIcon));
        // Adds to both lists together, as the pair loop further down reads them by the same index.
        // A man's arrow or distance is not flagged as his badge, so it still counts against
        // another man's marker there.
        const auto mark = [&](Box box, std::string_view part) {
            box.name = fmt::format("{}'s {}", nameOf(marker->mapObject), part);
            marks.push_back(box);
            markOwners.emplace_back(marker->mapObject, part == "marker" && isMan(marker->mapObject));
        };
        if (shown(marker->offScreenIcon)) mark(roundBoxOf(marker->offScreenIcon), "arrow");
        if (marker->iconText && shown(marker->iconText->object())) mark(boxOf(marker->iconText->object()), "distance");
        if (shown(marker->onScreenIcon)) mark(boxOf(marker->onScreenIcon), "marker");
        // A target off the screen has no badge, but its arrow and distance are already noted
        // above.
        if (!shown(marker->onScreenIcon)) continue;
        const Box box = boxOf(marker->onScreenIcon);
        const Badge badge{marker->mapObject, (box.min + box.max) / 2, (box.max.x - box.min.x) / 2, box};
        all.push_back(badge);
        if (isMan(marker->mapObject)) {
            men.push_back(badge);
            if (distances) distances->push_back(Vec3::distance(eye, marker->mapObject->transform()->position()));
        }
    }

    // Two men's badges: side by side, or one behind the other, as the camera sees them.
    for (size_t i = 0; i < men.size(); ++i)
        for (size_t j = i + 1; j < men.size(); ++j) {
            const float cover = discCover(men[i].centre, men[i].radius, men[j].centre, men[j].radius);
            if (cover <= 0) continue;
            const Vec3 a = men[i].target->transform()->position(), b = men[j].target->transform()->position();
            // The line of sight to the middle between the two men, flattened to the ground so that
            // a slope or a high camera does not count as distance. The step from one man to the
            // other is then split along it and across it. Seen from the origin, men at (-0.5, 0,
            // 10) and (0.5, 0, 10) are 1 m apart across and 0 m deep, so side by side; at (0, 0,
            // 10) and (0, 0, 12) they are 2 m deep and 0 m across, so in line.
            const Vec3 towards = Vec3((a + b).x / 2 - eye.x, 0, (a + b).z / 2 - eye.z).normalized();
            const Vec3 apart = Vec3(b.x - a.x, 0, b.z - a.z);
            const float deep = Math::abs(Vec3::dot(apart, towards));
            const float across = (apart - towards * Vec3::dot(apart, towards)).length();
            // Men side by side: within a few steps of each other, and at least a shoulder's width apart across the
            // view. The badges of the others meet only where one stands behind the other from where the camera is.
            const bool beside = Vec3::distance(a, b) <= 3 && across >= 0.5f;
            add(beside ? Kind::badges : Kind::inLine, cover,
                fmt::format("{} and {}, {:.0f} m away, {:.1f} m apart across the view and {:.1f} m in "
                            "depth, at {:.0f} s",
                            nameOf(men[i].target), nameOf(men[j].target), Vec3::distance(eye, (a + b) / 2), across,
                            deep, Time::sinceSceneLoad()));
        }

    // The markers, distances and arrows of two goals, or of a goal and a man, over each other.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (markOwners[i].first != markOwners[j].first && !(markOwners[i].second && markOwners[j].second))
                add(Kind::goals, marks[i].coverWith(marks[j]),
                    fmt::format("{} and {} at {:.0f} s", marks[i].name, marks[j].name, Time::sinceSceneLoad()));

    // Damage numbers over any marker.
    std::vector<Box> texts;
    if (const Ref<SceneObject> numbersPanel = findObject("Damage Numbers"))
        addShownTexts(numbersPanel->transform(), texts);
    for (const Box& text : texts)
        for (const Badge& badge : all)
            add(Kind::numbers, text.coverWith(badge.box),
                fmt::format("{} over {}, {:.0f} m away, at {:.0f} s", text.name, nameOf(badge.target),
                            Vec3::distance(eye, badge.target->transform()->position()), Time::sinceSceneLoad()));

    // Damage numbers over the panels at the screen's border.
    std::vector<Box> border;
    // Looked up anew at each look, so a panel that is hidden or faded out at the moment is left
    // out.
    for (const std::string_view name : {"Compass", "Level HUD/Pause", "Status Bars", "Map Window", "Weapons HUD"})
        if (const Ref<SceneObject> panel = findObject(name); shown(panel)) border.push_back(boxOf(panel));
    for (const Box& text : texts)
        for (const Box& panel : border)
            add(Kind::numbersOnPanels, text.coverWith(panel),
                fmt::format("{} over {} at {:.0f} s", text.name, panel.name, Time::sinceSceneLoad()));

    // The digits of two damage numbers over each other, by more than a quarter of one of them: the boxes of their
    // texts are wider than what they say.
    std::vector<Box> inks;
    if (const Ref<SceneObject> numbersPanel = findObject("Damage Numbers"))
        addShownInks(numbersPanel->transform(), inks);
    // A cover of 0.2 is passed over, while one of 0.3 is kept as 0.3: the quarter is a threshold
    // and is not taken off.
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (const float cover = inks[i].coverWith(inks[j]); cover > 0.25f)
                add(Kind::numbersOnNumbers, cover,
                    fmt::format("{} and {} at {:.0f} s", inks[i].name, inks[j].name, Time::sinceSceneLoad()));

    // Markers under the panels at the screen's border.
    for (const Badge& badge : all)
        for (const Box& panel : border)
            add(Kind::markersUnderPanels, badge.box.coverWith(panel),
                fmt::format("{} under {} at {:.0f} s", nameOf(badge.target), panel.name, Time::sinceSceneLoad()));

    // Pickup icons under the weapons bar.
    std::vector<Box> icons, slots;
    addShownChildren(findObject("Pickup Icons"), icons);
    addShownChildren(findObject("Quick Access Slots"), slots);
    for (const Box& icon : icons)
        for (const Box& slot : slots)
            add(Kind::pickups, icon.coverWith(slot),
                fmt::format("{} under {} at {:.0f} s", icon.name, slot.name, Time::sinceSceneLoad()));

    // Arrows at the border over the messages under and over the aim.
    std::vector<Box> panels;
    for (const std::string_view name :
         {"Messages/Notice", "Foot Messages/Hint", "Weapons Message", "Inventory Message", "Inventory Full"})
        if (const Ref<SceneObject> panel = findObject(name); shown(panel)) panels.push_back(boxOf(panel));
    addShownChildren(findObject("Pickup Lines"), panels);
    // These arrows carry their widget's path as a name, unlike those in `marks`, which are named
    // after their target.
    for (const Box& arrow : arrows)
        for (const Box& panel : panels)
            add(Kind::messages, arrow.coverWith(panel),
                fmt::format("{} over {} at {:.0f} s", arrow.name, panel.name, Time::sinceSceneLoad()));

    // Markers over the touch controls, which lie behind the HUD.
    std::vector<Box> controls;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        if (shown(button->object())) controls.push_back(boxOf(button->object()));
    // A stick counts by the box of its base, and when its component is set to show it; a hidden
    // stick still active in the scene covers nothing.
    for (const Ref<touchJoystick>& stick : findAllInScene<touchJoystick>())
        if (stick->object()->activeInHierarchy() && stick->showJoystick && stick->baseRectTransform)
            controls.push_back(boxOf(stick->baseRectTransform->object()));
    for (const Badge& badge : all)
        for (const Box& control : controls)
            add(Kind::touch, badge.box.coverWith(control),
                fmt::format("{} over {} at {:.0f} s", nameOf(badge.target), control.name, Time::sinceSceneLoad()));

    // Markers, their distances and their arrows, and the tutorial's hints.
    std::vector<Box> hintLines;
    addShownChildren(findObject("Tutorial Hints"), hintLines);
    for (const Box& mark : marks)
        for (const Box& hint : hintLines)
            add(Kind::hints, mark.coverWith(hint),
                fmt::format("{} and {} at {:.0f} s", mark.name, hint.name, Time::sinceSceneLoad()));
    // Appends to the same list, so that panels are counted in the same frame as the markers.
    lookAtPanels(found);
    return found;
}

// Compares panels, touch buttons and devices' buttons pair by pair. The group decides which pairs
// count: HUD panels are held against each other as well as the rest, while the other two groups
// are held against what is outside their own.
void HudCrowding::lookAtPanels(std::vector<Overlap>& found) const
{
    struct Panel {
        Box box;
        // A view of one of the literals given below, which outlive the list.
        std::string_view group;
    };
    std::vector<Panel> panels;
    for (const std::string_view name :
         {"Status Bars", "Compass", "Weapons HUD", "Player HUD/Grenades", "Map Window", "Messages/Notice", "Timer Text",
          "Objective Info/Panel", "Dynamic Elements/Use Prompt"})
        if (const Ref<SceneObject> panel = findObject(name); shown(panel)) panels.push_back({boxOf(panel), "the HUD"});
    std::vector<Box> footMessages;
    addShownChildren(findObject("Foot Messages"), footMessages);
    for (Box& message : footMessages) panels.push_back({std::move(message), "the HUD"});
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        if (shown(button->object())) panels.push_back({boxOf(button->object()), "the touch controls"});
    // A device's screen: the buttons of a canvas in the scene, as a terminal's keys, or of a device's own canvas, as
    // a lift's floors panel.
    for (const Ref<Button>& button : findAllInScene<Button>()) {
        if (!shown(button->object())) continue;
        const Ref<Canvas> canvas = Canvas::rootOf(button->transform());
        // Buttons on other screen canvases, such as a menu's, are left out.
        if (!canvas || (canvas->effectiveMode() != Canvas::RenderMode::world && canvas->object()->name() != "Screen"))
            continue;
        // A button partly behind the camera has no box and is left out as well.
        if (const std::optional<Box> box = screenBoxOf(button->object())) panels.push_back({*box, "a device's screen"});
    }
    for (size_t i = 0; i < panels.size(); ++i)
        for (size_t j = i + 1; j < panels.size(); ++j) {
            // A touch button beside another, and the keys of one screen, are laid out together.
            if (panels[i].group == panels[j].group && panels[i].group != "the HUD") continue;
            const float cover = panels[i].box.coverWith(panels[j].box);
            if (cover > 0)
                found.push_back({Kind::panels, cover,
                                 fmt::format("{} and {} at {:.0f} s", panels[i].box.name, panels[j].box.name,
                                             Time::sinceSceneLoad())});
        }
}

const HudCrowding::Tally& HudCrowding::tallyOf(Kind kind) const
{
    // Indexed by the kind's number, so the order here must follow that of Kind. The assertion
    // below catches a missing entry but not two that are swapped, which would book overlaps under
    // the wrong heading.
    const Tally* const tallies[] = {
        &badges, &inLine, &numbers, &numbersOnPanels, &numbersOnNumbers, &pickups, &messages, &markersUnderPanels,
        &touch,  &hints,  &goals,   &panels};
    static_assert(std::size(tallies) == kinds);
    return *tallies[int(kind)];
}

HudCrowding::Tally& HudCrowding::tallyOf(Kind kind)
{
    // Going through the const overload keeps a single table. Without as_const this method would
    // call itself without end; casting the const away is allowed because the object here is not
    // const.
    return const_cast<Tally&>(std::as_const(*this).tallyOf(kind));
}

std::string_view HudCrowding::kindName(Kind kind)
{
    // In the order of Kind, as with the tallies; here too the assertion checks the number of names
    // and not their order.
    static constexpr std::string_view names[] = {
        "markers of men side by side over each other",
        "markers of men one behind the other over each other",
        "damage numbers over markers",
        "damage numbers over the border's panels",
        "damage numbers' digits over each other",
        "pickup icons under the weapons bar",
        "goals' arrows over messages",
        "markers under the border's panels",
        "markers over touch controls",
        "markers and the tutorial's hints over each other",
        "goals' markers over each other or over men's",
        "panels, touch buttons and devices' buttons over each other",
    };
    static_assert(std::size(names) == kinds);
    return names[int(kind)];
}

std::vector<std::string> HudCrowding::overlapsNow() const
{
    std::vector<std::string> lines;
    for (const Overlap& overlap : look(nullptr))
        lines.push_back(fmt::format("{}: {:.0f}%, {}", kindName(overlap.kind), overlap.cover * 100, overlap.where));
    return lines;
}

namespace {

/// Hands each frame to the tallies once it is laid out to be drawn: after every component's late update, and after
/// the canvases have placed their widgets. A tally's own update could come before that of whatever fades a marker over
/// a button out, as a layer switched on again after the tally was made ticks after it.
class CrowdingAsDrawn : public System {
public:
    int order() const override { return 100; }
    void afterLateUpdate() override
    {
        // Tallies whose component is gone are dropped first, since the loop below reads through
        // each reference. A disabled one stays listed and is counted again once it is switched on.
        std::erase_if(tallies, [](const Ref<HudCrowding>& tally) { return !tally; });
        for (const Ref<HudCrowding>& tally : tallies)
            if (tally->object()->activeInHierarchy() && tally->enabled()) tally->countFrame();
    }

    std::vector<Ref<HudCrowding>> tallies;
};

}

void HudCrowding::onEnable()
{
    std::vector<Ref<HudCrowding>>& tallies = World::current().system<CrowdingAsDrawn>().tallies;
    // Joins the list once, however often the component is enabled; a second entry would count each
    // frame twice.
    if (std::find(tallies.begin(), tallies.end(), Ref<HudCrowding>(this)) == tallies.end()) tallies.emplace_back(this);
}

void HudCrowding::countFrame()
{
    const float delta = Time::delta();
    // While game time stands still, nothing is added: neither an overlap nor a distance sample,
    // and a running stretch is not broken.
    if (delta <= 0) return;
    // One flag for each kind, so that several overlaps of a kind in one frame add its time once.
    bool crowded[kinds] = {};
    for (const Overlap& overlap : look(&menDistances)) {
        crowded[int(overlap.kind)] = true;
        tallyOf(overlap.kind).add(overlap.cover, overlap.where);
    }
    // Runs after the adds above and over all kinds, so that a kind with no overlap in this frame
    // has its stretch ended.
    for (int i = 0; i < kinds; ++i) tallyOf(Kind(i)).endFrame(crowded[i], delta);
}

// Sets the resolution from a value such as 1280x720. When the variable is not set, does not read
// as two numbers, or has one that is not above zero, the screen stays as it is.
void screenFromEnvironment()
{
    const char* size = std::getenv("TORVANE_SCREEN");
    int width = 0, height = 0;
    if (size && std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        Screen::setResolution(width, height, false);
}

Ref<HudCrowding> crowdingFromEnvironment(TestWorld& world)
{
    // Being set is enough, whatever the value. Otherwise null comes back, which the caller has to
    // check before asking for a report.
    return std::getenv("TORVANE_CROWDING") ? world.add<HudCrowding>("Hud Crowding") : nullptr;
}

}
