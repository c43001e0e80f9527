#include "platform/app/AllocationCounter.h"
#include "platform/assets/TemplateFile.h"
#include "platform/assets/loading.h"
#include "platform/scene/componentChanges.h"
#include "platform/scene/internal/PoseWriter.h"
#include "platform/scene/probes.h"
#include "platform/ui/RectTransform.h"
#include "support/testing.h"

#include <random>

namespace Torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

#if __has_feature(address_sanitizer)
constexpr bool blocksFromTheHeap = true;
#else
constexpr bool blocksFromTheHeap = false;
#endif

std::vector<std::string> takeJournal()
{
    return std::exchange(*LifeProbe::journal, {});
}

TEST(Lifecycle, CallbacksComeInOrderAndFollowTheFlags)
{
    TestWorld world;
    world.setFrameRate(50);
    const auto probe = world.add<LifeProbe>("A");
    EXPECT_THAT(takeJournal(), ElementsAre("A create", "A enable"));

    world.step();
    EXPECT_THAT(takeJournal(), ElementsAre("A start", "A step", "A update", "A late"));

    const Ref<SceneObject> parent = createObject("Parent");
    parent->setActive(false);
    probe->transform()->setParent(parent->transform());
    world.step();
    parent->setActive(true);
    world.setTimeScale(0);
    destroy(parent);
    world.step();
    EXPECT_THAT(takeJournal(), ElementsAre("A disable", "A enable", "A update", "A late", "A disable", "A destroy"));
    EXPECT_FALSE(probe);
}

TEST(Lifecycle, CreationCallbacksNestAndEachRunsOnce)
{
    TestWorld world;
    world.build(R"(
        name: Outer
        components:
          LifeProbe: {whenCreated: [{Inner:SceneObject.setActive: true}]}
        children:
          Inner:
            active: false
            components:
              LifeProbe: {whenCreated: [{Off:LifeProbe.enabled: false}]}
          Off: {components: {LifeProbe: }}
    )");
    EXPECT_THAT(takeJournal(),
                ElementsAre("Outer create", "Inner create", "Off create", "Inner enable", "Outer enable"));
}

TEST(Lifecycle, ComponentOutlivesTheCallbackInWhichItDestroysItself)
{
    for (const bool wholeObject : {false, true}) {
        TestWorld world;
        const auto first = world.add<LifeProbe>("A");
        world.add<LifeProbe>("B");
        const Ref<Object> victim = wholeObject ? Ref<Object>(first->object()) : Ref<Object>(first);
        first->whenUpdated.addListener(nullptr, [&] { destroyNow(victim); });
        first->whenDestroyed.addListener(nullptr, [&] { destroyNow(victim); });
        takeJournal();

        world.step();
        EXPECT_THAT(takeJournal(),
                    ElementsAre("A start", "B start", "A disable", "A destroy", "A update", "B update", "B late"));
        EXPECT_EQ(findAllInScene<LifeProbe>().size(), 1);
    }
}

TEST(Lifecycle, FaultIsLoggedOnceAndTheFrameGoesOn)
{
    TestWorld world;
    world.add<LifeProbe>("Faulty")->whenUpdated.addListener(nullptr, [] { Ref<Transform>()->position(); });
    world.add<LifeProbe>("Sound");
    world.step(3);

    EXPECT_THAT(world.takeFaults(), ElementsAre("LifeProbe on Faulty: used a missing Transform"));
    EXPECT_EQ(Log::faultCount(), 3);
    EXPECT_EQ(std::ranges::count(takeJournal(), "Sound update"), 3);
}

TEST(LookUps, SkipInactiveObjectsAndComponentsBeingRemoved)
{
    TestWorld world;
    const auto root = world.build(R"(
        children:
          Hidden: {active: false, components: {DataProbe: }}
          Branch: {children: {Deep: {components: {DataProbe: }}}}
          Last: {components: {DataProbe: }}
    )");
    EXPECT_EQ(root->getComponentInChildren<DataProbe>()->name(), "Deep");
    EXPECT_EQ(findInScene<DataProbe>(Inactive::include)->name(), "Hidden");
    EXPECT_FALSE(findObject("Hidden"));

    destroy(findObject("Branch/Deep")->getComponent<DataProbe>());
    EXPECT_EQ(root->getComponentInChildren<DataProbe>()->name(), "Last");
    EXPECT_EQ(findInScene<DataProbe>()->name(), "Last");
}

TEST(LookUps, AnObjectsCountOfComponentChangesMovesWithWhatItsSearchesFind)
{
    TestWorld world;
    const auto root = world.build(R"(
        children:
          Probed: {components: {DataProbe: , LifeProbe: }}
          Other: {components: {DataProbe: }}
    )");
    const Ref<SceneObject> probed = findObject("Probed");
    const auto count = [&] { return componentsVersion(*probed); };
    world.step();
    takeJournal();

    uint64_t before = count();
    findObject("Other")->getComponent<DataProbe>()->transform()->setPosition({1, 0, 0});
    destroy(findObject("Other")->getComponent<DataProbe>());
    world.step();
    EXPECT_EQ(count(), before) << "the other object's components";

    probed->addComponent<DataProbe>();
    EXPECT_GT(count(), before) << "one added";

    before = count();
    const auto first = probed->getComponent<DataProbe>();
    destroy(first);
    EXPECT_GT(count(), before) << "one doomed, and passed over by look-ups from now on";
    EXPECT_NE(probed->getComponent<DataProbe>(), first);

    before = count();
    world.step();
    EXPECT_GT(count(), before) << "one gone";
    EXPECT_NE(objectSlot(*probed), objectSlot(*root));
}

TEST(Transforms, ReparentingKeepsTheWorldPoseAndBadRequestsAreRefused)
{
    TestWorld world;
    const auto parent = world.build<Transform>("{position: [1, 2, 3], rotation: [0, 90, 0], scale: [1, 2, 4]}");
    const auto child = world.build<Transform>("{position: [5, 0, 0], scale: 2}");
    child->setParent(parent);
    EXPECT_TRUE(isNear(child->position(), {5, 0, 0}));
    EXPECT_TRUE(isNear(child->rotation(), Quat::identity));
    EXPECT_TRUE(isNear(child->worldScale(), {2, 2, 2}));

    parent->translate(Vec3::forward);
    EXPECT_TRUE(isNear(child->position(), {6, 0, 0}));

    parent->setLocalScale(Vec3::zero);
    child->setPosition({1, 1, 1});
    EXPECT_TRUE(child->localPosition().isFinite());
    EXPECT_THAT(world.takeFaults(), IsEmpty());

    parent->setParent(child);
    child->setPosition({Math::infinity, 0, 0});
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("own descendant"), HasSubstr("not finite")));
}

/// Counts the moves that reach its object.
TEST(Transforms, APoseWrittenAgainAsItWasMovesNothingBelowIt)
{
    TestWorld world;
    const auto parent = world.build<Transform>("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const auto child = world.build<Transform>("{position: [5, 0, 0]}");
    child->setParent(parent, Keep::localPose);
    const auto heard = child->object()->addComponent<MoveCounter>();
    const Vec3 place = child->position();
    const uint32_t version = child->poseVersion();

    parent->setPose(parent->position(), parent->rotation());
    parent->setLocalPose(parent->localPosition(), parent->localRotation());
    parent->setLocalScale(parent->localScale());
    child->setLocalPosition(child->localPosition());
    EXPECT_EQ(child->poseVersion(), version);
    EXPECT_EQ(heard->moves, 0);

    parent->setLocalRotation(Quat::euler(0, 90.5f, 0));
    EXPECT_EQ(heard->moves, 1);
    EXPECT_FALSE(isNear(child->position(), place));
    EXPECT_GT(child->poseVersion(), version);
    parent->setLocalScale({2, 2, 3});
    EXPECT_EQ(heard->moves, 2);
    child->position();
    child->setLocalPosition({5, 0, 1});
    EXPECT_EQ(heard->moves, 3);
}

/// Writes each move that reaches its object into a journal, under the object's name.
class MoveJournal : public Component {
public:
    static inline std::vector<std::string> heard;

protected:
    void onTransformMoved() override { heard.push_back(object()->name()); }
};

TEST(Transforms, MovesReachTheChildrenInTheirOrderThroughReorderingReplacedTransformsAndRemovals)
{
    TestWorld world;
    const Ref<Transform> parent = createObject("Parent")->transform();
    for (const char* name : {"A", "B", "C"}) {
        const Ref<SceneObject> child = createObject(name, parent);
        child->addComponent<LifeProbe>();
        child->addComponent<MoveJournal>();
    }
    const Ref<SceneObject> b = findObject("B");
    const auto secondOfB = b->addComponent<MoveJournal>();
    const auto moveAndListen = [&](Vec3 place) {
        for (const Ref<Transform> child : parent->children()) child->position();
        MoveJournal::heard.clear();
        parent->setPosition(place);
        return MoveJournal::heard;
    };
    EXPECT_THAT(moveAndListen({1, 0, 0}), ElementsAre("A", "B", "B", "C"));

    findObject("C")->transform()->setSiblingIndex(0);
    findObject("A")->transform()->setAsLastSibling();
    EXPECT_THAT(moveAndListen({2, 0, 0}), ElementsAre("C", "B", "B", "A"));

    // The components that go are let go between frames, and those that stay keep hearing.
    destroy(b->getComponent<LifeProbe>());
    destroy(secondOfB);
    world.step();
    EXPECT_THAT(moveAndListen({3, 0, 0}), ElementsAre("C", "B", "A"));

    const Ref<SceneObject> c = findObject("C");
    c->addComponent<RectTransform>();
    EXPECT_THAT(moveAndListen({4, 0, 0}), ElementsAre("C", "B", "A"));
    EXPECT_TRUE(isNear(c->transform()->position(), {4, 0, 0}));

    destroyNow(b);
    EXPECT_THAT(moveAndListen({5, 0, 0}), ElementsAre("C", "A"));
    for (const Ref<Transform> child : parent->children()) EXPECT_TRUE(isNear(child->position(), {5, 0, 0}));
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

TEST(Transforms, AMoveReachesExactlyTheChildrenReadSinceTheLastInTheirOrderAmongManyThatComeGoAndTrade)
{
    // More children than the walk keeps a note of one by one, so that removals and reordering move children across
    // that line both ways.
    TestWorld world;
    const Ref<Transform> parent = createObject("Parent")->transform();
    for (int index = 0; index < 40; ++index) {
        const Ref<SceneObject> child = createObject(fmt::format("{}", index), parent);
        child->transform()->setLocalPosition({static_cast<float>(index), 0, 0});
        child->addComponent<MoveJournal>();
    }
    Vec3 place;
    const auto readAndMove = [&](std::initializer_list<int> read) {
        for (const int index : read) parent->child(index)->position();
        MoveJournal::heard.clear();
        place += Vec3{0, 1, 0};
        parent->setPosition(place);
        return MoveJournal::heard;
    };
    const auto allWhereTheyBelong = [&] {
        for (const Ref<Transform> child : parent->children()) {
            if (!isNear(child->position(), place + child->localPosition())) return false;
        }
        return true;
    };

    EXPECT_THAT(readAndMove({3, 0, 31, 39, 32, 3}), ElementsAre("0", "3", "31", "32", "39"));
    EXPECT_THAT(readAndMove({}), IsEmpty());
    EXPECT_TRUE(allWhereTheyBelong());
    EXPECT_EQ(readAndMove({}).size(), 40u);

    // Up from beyond the line and down past it.
    parent->child(35)->setSiblingIndex(1);
    parent->child(0)->setAsLastSibling();
    EXPECT_EQ(parent->child(0)->object()->name(), "35");
    EXPECT_THAT(readAndMove({0, 31, 32, 39}), ElementsAre("35", "31", "32", "0"));

    // A child that goes, or goes to another parent, shifts those after it down by one.
    destroyNow(parent->child(2)->object());
    parent->child(5)->setParent(nullptr);
    EXPECT_THAT(readAndMove({2, 5, 31, 32, 33, 37}), ElementsAre("3", "7", "33", "34", "36", "0"));
    EXPECT_TRUE(allWhereTheyBelong());
    EXPECT_EQ(readAndMove({}).size(), 38u);

    // One that comes last and is put first is heard there.
    const Ref<Transform> newcomer = createObject("Newcomer")->transform();
    newcomer->position();
    newcomer->setParent(parent, Keep::localPose);
    newcomer->position();
    newcomer->setSiblingIndex(0);
    newcomer->object()->addComponent<MoveJournal>();
    EXPECT_THAT(readAndMove({}), ElementsAre("Newcomer"));
    EXPECT_TRUE(allWhereTheyBelong());
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

TEST(Transforms, APoseWrittenAsOneMarksAndTellsWhatTheSameWritesOneAtATimeWould)
{
    TestWorld world;
    // Two like skeletons, each with points on its bones that are not posed, and every part heard.
    const auto skeleton = [&](const char* top) {
        const Ref<Transform> root = createObject(top)->transform();
        std::vector<Ref<Transform>> bones;
        for (const auto& [name, parent] : std::initializer_list<std::pair<const char*, int>>{
                 {"Hips", -1}, {"Spine", 0}, {"Head", 1}, {"Arm", 1}, {"Hand", 3}, {"Leg", 0}, {"Foot", 5}}) {
            const Ref<SceneObject> bone = createObject(name, parent < 0 ? root : bones[parent]);
            bone->transform()->setLocalPosition({0, 0.3f, 0.1f});
            bone->addComponent<MoveJournal>();
            bones.push_back(bone->transform());
        }
        for (const auto& [name, bone] : std::initializer_list<std::pair<const char*, int>>{{"Grip", 4}, {"Eye", 2}})
            createObject(name, bones[bone])->addComponent<MoveJournal>();
        return bones;
    };
    const std::vector<Ref<Transform>> oneByOne = skeleton("One by one");
    const std::vector<Ref<Transform>> asOne = skeleton("As one");

    struct Write {
        int bone;
        Quat rotation;
        Vec3 position;
    };
    const auto pose = [](float angle) {
        // Not in the tree's order: a hand before its arm, the hips among the rest, and one bone as it was.
        return std::vector<Write>{{4, Quat::euler(0, angle, 0), {0, 0.3f, 0.1f}},
                                  {3, Quat::euler(angle, 0, 0), {0, 0.3f + angle / 100, 0.1f}},
                                  {0, Quat::euler(0, 0, angle), {angle / 50, 0.3f, 0.1f}},
                                  {6, Quat::euler(angle, angle, 0), {0, 0.3f, 0.1f}},
                                  {2, Quat::identity, {0, 0.3f, 0.1f}}};
    };
    const auto heardAfter = [](const std::function<void()>& writes) {
        MoveJournal::heard.clear();
        writes();
        return MoveJournal::heard;
    };
    const auto samePoses = [&] {
        for (size_t index = 0; index < oneByOne.size(); ++index) {
            const Transform& a = *oneByOne[index];
            const Transform& b = *asOne[index];
            if (!a.position().equalsExactly(b.position()) || !a.rotation().equalsExactly(b.rotation()) ||
                a.poseVersion() != b.poseVersion())
                return false;
        }
        return true;
    };

    // Each round reads other parts first, so that the writes find fresh and stale bones side by side.
    const std::vector<std::vector<int>> readsBeforeEachRound{{}, {4, 6}, {2, 0, 5}, {0, 1, 2, 3, 4, 5, 6}, {6}};
    float angle = 10;
    for (const std::vector<int>& reads : readsBeforeEachRound) {
        for (const int bone : reads) {
            oneByOne[bone]->position();
            asOne[bone]->position();
        }
        const std::vector<Write> writes = pose(angle += 7);
        const std::vector<std::string> heardOneByOne = heardAfter([&] {
            for (const Write& write : writes) {
                oneByOne[write.bone]->setLocalPosition(write.position);
                oneByOne[write.bone]->setLocalRotation(write.rotation);
            }
        });
        const std::vector<std::string> heardAsOne = heardAfter([&] {
            PoseWriter bones;
            for (const Write& write : writes) {
                bones.setLocalPosition(*asOne[write.bone], write.position);
                bones.setLocalRotation(*asOne[write.bone], write.rotation);
            }
        });
        EXPECT_EQ(heardAsOne, heardOneByOne) << "reading " << testing::PrintToString(reads);
        EXPECT_TRUE(samePoses()) << "reading " << testing::PrintToString(reads);
    }

    // A value that is not finite is refused as a single write refuses it.
    {
        PoseWriter bones;
        bones.setLocalRotation(*asOne[1], Quat(NAN, 0, 0, 1));
    }
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("not finite")));
    EXPECT_TRUE(samePoses());
}

TEST(Transforms, APoseWrittenParentFirstMarksAsOneWriteAtATimeWouldWhileListenersReadAndMoveBones)
{
    TestWorld world;
    // A skeleton as an animator writes it, parent first, with listeners on a few parts only: the chest's and the
    // grip's read poses elsewhere in the skeleton when they hear of a move, and so bring bones up to date between the
    // marks, below bones marked already.
    struct Part {
        const char* name;
        int parent;
        int readWhenHeard;  ///< The part whose pose the listener reads, if it has one; -1 for none, -2 for no listener.
    };
    const std::vector<Part> parts{{"Hips", -1, -2},  {"Spine", 0, -2}, {"Chest", 1, 8},  {"Neck", 2, -2},
                                  {"Head", 3, -2},   {"ArmL", 2, -2},  {"HandL", 5, -2}, {"ArmR", 2, -2},
                                  {"HandR", 7, -2},  {"LegL", 0, -2},  {"FootL", 9, -1}, {"LegR", 0, -2},
                                  {"FootR", 11, -2}, {"Grip", 6, 4},   {"Eye", 4, -2}};
    constexpr size_t posed = 13;  // The grip and the eye are points that the pose does not write.
    std::map<const MoveHook*, Ref<Transform>> readsWhenHeard;
    const auto skeleton = [&](const char* top) {
        const Ref<Transform> root = createObject(top)->transform();
        std::vector<Ref<Transform>> bones;
        for (const Part& part : parts) {
            const Ref<SceneObject> bone = createObject(part.name, part.parent < 0 ? root : bones[part.parent]);
            bone->transform()->setLocalPosition({0, 0.2f, 0.05f});
            bones.push_back(bone->transform());
        }
        for (size_t index = 0; index < parts.size(); ++index) {
            if (parts[index].readWhenHeard == -2) continue;
            const auto hook = bones[index]->object()->addComponent<MoveHook>();
            hook->label = parts[index].name;
            if (parts[index].readWhenHeard >= 0) readsWhenHeard[hook.get()] = bones[parts[index].readWhenHeard];
        }
        return bones;
    };
    const std::vector<Ref<Transform>> oneByOne = skeleton("One by one");
    const std::vector<Ref<Transform>> asOne = skeleton("As one");
    MoveHook::whenHeard = [&](MoveHook& heard) {
        if (const auto found = readsWhenHeard.find(&heard); found != readsWhenHeard.end()) found->second->position();
    };

    const auto heardAfter = [](const std::function<void()>& writes) {
        MoveHook::heard.clear();
        writes();
        return MoveHook::heard;
    };
    float angle = 5;
    const auto playRound = [&](const std::vector<int>& reads) {
        for (const int bone : reads) {
            oneByOne[bone]->position();
            asOne[bone]->position();
        }
        angle += 11;
        const auto rotationOf = [&](size_t bone) { return Quat::euler(angle + bone, angle * 0.5f, 0); };
        const Vec3 hips{angle / 40, 1, 0};
        const std::vector<std::string> heardOneByOne = heardAfter([&] {
            oneByOne[0]->setLocalPosition(hips);
            for (size_t bone = 0; bone < posed; ++bone) oneByOne[bone]->setLocalRotation(rotationOf(bone));
        });
        const std::vector<std::string> heardAsOne = heardAfter([&] {
            PoseWriter bones;
            bones.setLocalPosition(*asOne[0], hips);
            for (size_t bone = 0; bone < posed; ++bone) bones.setLocalRotation(*asOne[bone], rotationOf(bone));
        });
        EXPECT_EQ(heardAsOne, heardOneByOne) << "reading " << testing::PrintToString(reads);
        for (size_t index = 0; index < parts.size(); ++index) {
            const Transform& a = *oneByOne[index];
            const Transform& b = *asOne[index];
            EXPECT_TRUE(a.position().equalsExactly(b.position()) && a.rotation().equalsExactly(b.rotation()) &&
                        a.poseVersion() == b.poseVersion())
                << parts[index].name << " reading " << testing::PrintToString(reads);
        }
    };
    const std::vector<int> everything{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (const std::vector<int>& reads : std::vector<std::vector<int>>{{}, {8}, {12, 10}, {13, 14}, everything})
        playRound(reads);

    // The chest's listener also moves the left hand out of the skeleton, its pose as it was, and reads it there: the
    // hand is marked where it now lies, whatever became of the parent that it had when it was written.
    MoveHook::whenHeard = [&](MoveHook& heard) {
        if (const auto found = readsWhenHeard.find(&heard); found != readsWhenHeard.end()) found->second->position();
        for (const std::vector<Ref<Transform>>* bones : {&oneByOne, &asOne}) {
            const std::vector<Ref<Transform>>& skeleton = *bones;
            if (heard.transform() != skeleton[2]) continue;
            const Ref<Transform> top = skeleton[0]->parent();
            if (skeleton[6]->parent() != top) skeleton[6]->setParent(top, Keep::localPose);
            skeleton[6]->position();
        }
    };
    playRound(everything);
    EXPECT_EQ(asOne[6]->parent(), asOne[0]->parent());
    MoveHook::whenHeard = nullptr;
}

// A bone found stale as a pose is marked may be brought up to date by a listener that hears of a later bone, and a
// child of it written after that is then fresh, and is marked and heard as a write of its own would be.
TEST(Transforms, APoseWrittenMarksTheChildOfABoneThatAListenerBroughtUpToDateAfterItWasFoundStale)
{
    TestWorld world;
    struct Twin {
        Ref<Transform> arm, shoulder, hand;
    };
    const auto twin = [&](const char* name) {
        const Ref<Transform> root = createObject(name)->transform();
        const Ref<Transform> arm = createObject("Arm", root)->transform();
        const Ref<Transform> shoulder = createObject("Shoulder", root)->transform();
        const Ref<Transform> hand = createObject("Hand", arm)->transform();
        hand->setLocalPosition({0, 0.5f, 0});
        for (const auto& [bone, label] : {std::pair{shoulder, "shoulder"}, std::pair{hand, "hand"}})
            bone->object()->addComponent<MoveHook>()->label = label;
        return Twin{arm, shoulder, hand};
    };
    const Twin oneByOne = twin("One by one");
    const Twin asOne = twin("As one");
    // The shoulder's listener reads the hand, and with it the arm.
    MoveHook::whenHeard = [&](MoveHook& heard) {
        for (const Twin* each : {&oneByOne, &asOne})
            if (heard.transform() == each->shoulder) each->hand->position();
    };
    const auto heardAfter = [](const std::function<void()>& writes) {
        MoveHook::heard.clear();
        writes();
        return MoveHook::heard;
    };
    for (int round = 1; round <= 3; ++round) {
        // The shoulder is up to date, the arm and the hand are not.
        for (const Twin* each : {&oneByOne, &asOne}) {
            each->shoulder->position();
            each->arm->setLocalPosition({0.1f * round, 0, 0});
        }
        const Quat turn = Quat::euler(10.0f * round, 0, 0);
        const auto heardOneByOne = heardAfter([&] {
            oneByOne.arm->setLocalRotation(turn);
            oneByOne.shoulder->setLocalRotation(turn);
            oneByOne.hand->setLocalRotation(turn);
        });
        const auto heardAsOne = heardAfter([&] {
            PoseWriter bones;
            bones.setLocalRotation(*asOne.arm, turn);
            bones.setLocalRotation(*asOne.shoulder, turn);
            bones.setLocalRotation(*asOne.hand, turn);
        });
        EXPECT_THAT(heardAsOne, ElementsAre("shoulder", "hand"));
        EXPECT_EQ(heardAsOne, heardOneByOne);
        EXPECT_TRUE(asOne.hand->position().equalsExactly(oneByOne.hand->position()));
        EXPECT_EQ(asOne.hand->poseVersion(), oneByOne.hand->poseVersion());
    }
    MoveHook::whenHeard = nullptr;
}

TEST(Transforms, AMoveGoesToTheListenersThatWereThereWhenItBeganInTheirOrderEachUnderItsGuard)
{
    TestWorld world;
    const Ref<SceneObject> body = createObject("Body");
    const Ref<Transform> arm = createObject("Arm", body->transform())->transform();
    arm->setLocalPosition({0, 1, 0});
    const auto hook = [&](const Ref<SceneObject>& object, std::string label) {
        const auto added = object->addComponent<MoveHook>();
        added->label = std::move(label);
        return added;
    };
    const auto first = hook(body, "first");
    const auto second = hook(body, "second");
    const auto third = hook(body, "third");
    hook(arm->object(), "arm");
    const auto move = [&](Vec3 place) {
        body->transform()->position();
        arm->position();
        MoveHook::heard.clear();
        body->transform()->setPosition(place);
        return MoveHook::heard;
    };
    EXPECT_THAT(move({1, 0, 0}), ElementsAre("arm", "first", "second", "third"));

    // One destroyed on the way is not told; one added on the way is told from the next move on; one whose
    // destruction waits for the end of the frame is still told.
    const auto whenFirstHears = [](std::function<void()> act) {
        MoveHook::whenHeard = [act = std::move(act)](MoveHook& heard) {
            if (heard.label == "first") act();
        };
    };
    whenFirstHears([&] {
        destroyNow(third);
        hook(body, "late");
        destroy(second);
    });
    EXPECT_THAT(move({2, 0, 0}), ElementsAre("arm", "first", "second"));
    MoveHook::whenHeard = nullptr;
    EXPECT_THAT(move({3, 0, 0}), ElementsAre("arm", "first", "second", "late"));
    world.step();
    EXPECT_FALSE(second);
    EXPECT_THAT(move({4, 0, 0}), ElementsAre("arm", "first", "late"));

    // A fault ends only its own listener's call. A pose read from a callback is the new one, below as above, and
    // a pose read there is stale again at the next move.
    Vec3 armSeen, bodySeen;
    whenFirstHears([&] {
        armSeen = arm->position();
        bodySeen = body->transform()->position();
        throw Fault("dropped its note");
    });
    EXPECT_THAT(move({5, 0, 0}), ElementsAre("arm", "first", "late"));
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("dropped its note")));
    EXPECT_TRUE(isNear(armSeen, {5, 1, 0}));
    EXPECT_TRUE(isNear(bodySeen, {5, 0, 0}));
    MoveHook::whenHeard = nullptr;
    MoveHook::heard.clear();
    body->transform()->setPosition({6, 0, 0});
    EXPECT_THAT(MoveHook::heard, ElementsAre("arm", "first", "late"));

    // A replaced transform keeps the listeners, the removed ones are let go between frames, and a copy has its own.
    destroy(first);
    world.step();
    body->addComponent<RectTransform>();
    EXPECT_THAT(move({7, 0, 0}), ElementsAre("arm", "late"));
    const Ref<SceneObject> copy = instantiate(body);
    copy->transform()->child(0)->position();
    MoveHook::heard.clear();
    copy->transform()->setPosition({8, 0, 0});
    EXPECT_THAT(MoveHook::heard, ElementsAre("arm", "late"));
    EXPECT_THAT(move({9, 0, 0}), ElementsAre("arm", "late"));
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

TEST(Transforms, ChildrenFollowAParentWhoseTransformWasReplacedAndLoseItAsTheyGoWithIt)
{
    TestWorld world;
    const Ref<SceneObject> body = createObject("Body");
    const Ref<SceneObject> arm = createObject("Arm", body->transform());
    const Ref<SceneObject> hand = createObject("Hand", arm->transform());
    arm->transform()->setLocalPosition({0, 1, 0});
    hand->transform()->setLocalPosition({0, 0, 1});
    body->transform()->setPosition({1, 0, 0});
    EXPECT_TRUE(isNear(hand->transform()->position(), {1, 1, 1}));

    // The replacement is the parent that the arm now works its pose out from.
    body->addComponent<RectTransform>();
    body->transform()->setPosition({2, 0, 0});
    EXPECT_TRUE(isNear(hand->transform()->position(), {2, 1, 1}));
    EXPECT_EQ(arm->transform()->parent(), body->transform());
    arm->transform()->setPosition({5, 5, 5});
    EXPECT_TRUE(isNear(arm->transform()->localPosition(), {3, 5, 5}));

    // Destroyed with the body, the arm and the hand no longer lead to their parents, as a handle to either would not.
    const Ref<Transform> top = createObject("Top")->transform();
    body->transform()->setParent(top);
    Transform* const armLeft = arm->transform().get();
    Transform* const handLeft = hand->transform().get();
    destroyNow(body);
    EXPECT_EQ(armLeft->parent(), nullptr);
    EXPECT_EQ(handLeft->parent(), nullptr);
    EXPECT_EQ(top->childCount(), 0);
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

TEST(Transforms, AnObjectGoesCleanlyAfterTwoOfItsMoveListenersWentAloneInTheSameFrame)
{
    // The object is listed once for each component destroyed alone, and its transform goes with it: nothing of it
    // may be read once its components are freed. The address sanitizer sees it if it is.
    TestWorld world;
    const Ref<SceneObject> doomed = createObject("Doomed");
    const Ref<SceneObject> other = createObject("Other");
    const auto first = doomed->addComponent<MoveHook>();
    const auto second = doomed->addComponent<MoveHook>();
    const auto stays = other->addComponent<MoveHook>();
    stays->label = "stays";
    destroy(first);
    destroy(second);
    destroy(doomed);
    world.step();
    EXPECT_FALSE(doomed);
    other->transform()->position();
    MoveHook::heard.clear();
    other->transform()->setPosition({1, 0, 0});
    EXPECT_THAT(MoveHook::heard, ElementsAre("stays"));
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

/// Near enough for poses composed in another order: a chain of sixteen moves reaches tens of metres.
bool isClose(Vec3 first, Vec3 second)
{
    return (first - second).length() < 1e-3f;
}

/// The world position that the local poses of the transform and its ancestors give, worked out afresh.
Vec3 positionFromLocalPoses(const Transform& transform)
{
    Mat4 matrix = Mat4::trs(transform.localPosition(), transform.localRotation(), transform.localScale());
    for (Ref<Transform> above = transform.parent(); above; above = above->parent())
        matrix = Mat4::trs(above->localPosition(), above->localRotation(), above->localScale()) * matrix;
    return matrix.position();
}

TEST(Transforms, EveryWorldPoseFollowsItsAncestorsThroughMovesReparentingCopiesAndDestruction)
{
    TestWorld world;
    std::mt19937 dice(7);
    const auto roll = [&](int count) { return static_cast<int>(dice() % count); };
    const auto anyVector = [&] { return Vec3(roll(21) - 10, roll(21) - 10, roll(21) - 10) * 0.5f; };

    std::vector<Ref<Transform>> nodes;
    for (int index = 0; index < 16; ++index) nodes.push_back(createObject(fmt::format("Node {}", index))->transform());
    const auto anyNode = [&] { return nodes[roll(static_cast<int>(nodes.size()))]; };

    for (int round = 0; round < 4000; ++round) {
        const Ref<Transform> node = anyNode();
        switch (roll(7)) {
        case 0: node->setLocalPosition(anyVector()); break;
        case 1: node->setLocalRotation(Quat::euler(anyVector() * 20)); break;
        case 2: node->setPosition(anyVector()); break;
        case 3: {
            const Ref<Transform> parent = roll(5) == 0 ? nullptr : anyNode();
            if (!parent || !parent->isChildOf(node))
                node->setParent(parent, roll(2) ? Keep::localPose : Keep::worldPose);
            break;
        }
        case 4: {
            // A fresh object or a copy of a whole branch takes the place of one that goes.
            const Ref<Transform> parent = node->parent();
            const bool copies = roll(2) && nodes.size() < 48;
            const Ref<SceneObject> copy = copies ? instantiate(anyNode()->object()) : createObject("Fresh", parent);
            destroyNow(node->object());
            std::erase_if(nodes, [](const Ref<Transform>& gone) { return !gone; });
            nodes.push_back(copy->transform());
            for (const Ref<Transform> below : copy->transform()->getComponentsInChildren<Transform>()) {
                if (std::ranges::find(nodes, below) == nodes.end()) nodes.push_back(below);
            }
            break;
        }
        default: {
            // Reading brings some poses up to date, so that later moves find fresh and stale ones side by side.
            const Ref<Transform> read = anyNode();
            ASSERT_TRUE(isClose(read->position(), positionFromLocalPoses(*read)))
                << read->path() << " in round " << round;
        }
        }
    }
    for (const Ref<Transform> node : nodes) EXPECT_TRUE(isClose(node->position(), positionFromLocalPoses(*node)));
    EXPECT_THAT(world.takeFaults(), IsEmpty());
}

TEST(Transforms, AWorldPoseIsItsParentsTimesItsLocalPoseBitForBitWhateverTheScale)
{
    TestWorld world;
    std::mt19937 dice(11);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice); };
    // Mirrors, flattened axes and uneven scales among the rest.
    const auto anyScale = [&] {
        const auto one = [&] { return dice() % 4 == 0 ? (dice() % 2 ? -0.0f : 0.0f) : any(-3, 3); };
        return Vec3(one(), one(), one());
    };

    Ref<Transform> parent;
    std::vector<Ref<Transform>> chain;
    for (int depth = 0; depth < 12; ++depth) {
        const Ref<Transform> node = createObject(fmt::format("Node {}", depth), parent)->transform();
        node->setLocalPose({any(-5, 5), any(-5, 5), any(-5, 5)},
                           Quat::euler({any(-180, 180), any(-90, 90), any(-180, 180)}));
        node->setLocalScale(anyScale());
        chain.push_back(node);
        parent = node;
    }

    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    Mat4 above;
    Quat turned = Quat::identity;
    for (const Ref<Transform> node : chain) {
        const Mat4 local = Mat4::trs(node->localPosition(), node->localRotation(), node->localScale());
        const Mat4 expected = node->parent() ? above * local : local;
        const Mat4 world = node->localToWorld();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(bits(world(row, column)), bits(expected(row, column))) << node->path();
            EXPECT_EQ(world(3, column), column == 3 ? 1 : 0);
        }
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(bits(node->position()[axis]), bits(world(axis, 3)));
        turned = turned * node->localRotation();
        EXPECT_EQ(node->rotation(), turned);
        above = world;
    }
}

TEST(Clocks, NoStepLengthOrStallHangsTheLoop)
{
    TestWorld world;
    world.add<LifeProbe>("A");
    for (const float step : {0.0f, 1e-9f}) {
        Time::setPhysicsStep(step);
        World::current().runFrame(3600);
    }
    EXPECT_LE(std::ranges::count(takeJournal(), "A step"), 64);
    EXPECT_FLOAT_EQ(Time::now(), 0.5f);
    EXPECT_FLOAT_EQ(Time::realNow(), 7200);
}

TEST(Events, ListChangedByItsOwnListenersFinishesAsItBegan)
{
    TestWorld world;
    const auto probe = world.add<DataProbe>();
    const auto doomed = world.add<DataProbe>();
    probe->plain.addListener(probe, [&] {
        probe->plain.clear();
        probe->plain.connect(probe, "take", std::string("later"));
        destroyNow(doomed);
    });
    probe->plain.connect(doomed, "increase");
    probe->plain.connect(probe, "increase");
    EXPECT_EQ(probe->plain.storedListenerCount(), 2);

    probe->plain();
    probe->plain();
    EXPECT_EQ(probe->count, 1);
    EXPECT_EQ(probe->text, "(text later)");
}

TEST(Events, EndlessWiringIsAFaultNotACrash)
{
    TestWorld world;
    const auto probe = world.add<DataProbe>();
    probe->plain.addListener(probe, [&] { probe->plain(); });
    EXPECT_THROW(probe->plain(), Fault);
}

TEST(CallsByName, ChooseTheOverloadByTheArgument)
{
    TestWorld world;
    const auto probe = world.build<DataProbe>("{name: Root, children: {Child: {components: {DataProbe: }}}}");
    const Ref<SceneObject> root = findObject("Root");

    EXPECT_FALSE(root->callByName("take"));
    root->callByNameWithChildren("take", 2);
    probe->callByName("take", "word");
    probe->callByName("take", root);
    probe->callByName("take", true);
    EXPECT_EQ(probe->text, "(float 2)(text word)(object Root)()");

    probe->callAfter(1, "increase");
    root->setActive(false);
    world.run(1.1s);
    EXPECT_EQ(probe->count, 1);
}

TEST(Cloning, InnerReferencesListenersAndAliasesLeadIntoTheCopy)
{
    TestWorld world;
    const Ref<SceneObject> outside = createObject("Outside");
    const auto original = world.build<DataProbe>(R"(
        active: false
        components:
          DataProbe:
            other: Child
            entries: [{Name: Key, where: Child}]
            plain: [{Child:DataProbe.target: Child}]
        children:
          Child: {components: {DataProbe: }}
    )");
    original->target = outside;
    original->currentEntry = original->entries[0];

    const auto copy = instantiate(original->object(), {.parent = original->transform()})->getComponent<DataProbe>();
    const Ref<SceneObject> copiedChild = copy->transform()->child(0)->object();
    copy->plain();

    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_TRUE(copy->target == outside);
    EXPECT_TRUE(copy->other->object() == copiedChild);
    EXPECT_TRUE(copy->other->target == copiedChild);
    EXPECT_FALSE(original->other->target);
    EXPECT_TRUE(copy->entries[0]->where == copiedChild);
    EXPECT_TRUE(copy->currentEntry == copy->entries[0]);
    EXPECT_FALSE(copy->currentEntry == original->currentEntry);
}

TEST(Lifecycle, CopiesMadeInPlayTakeTheirPlaceInTheSceneWithoutAllocating)
{
    // Some that stay, as the magazines dropped at reloads lie where they fell, and some that come and go, as damage
    // numbers do: the scene's index, the objects' lists of components and what copying needs have their room once the
    // scene's first frame is over.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    TestWorld world;
    world.loadScene("Quiet Yard");
    world.step();
    const Ref<SceneObject> original = world.build("name: Mark");
    const auto passing = [&] {
        for (int copy = 0; copy < 8; ++copy) destroy(instantiate(original));
        world.step();
    };
    // The first of a burst grows the lists of the frame's work.
    passing();

    std::array<Ref<SceneObject>, 24> kept;
    const AllocationCounter allocations;
    for (Ref<SceneObject>& copy : kept) copy = instantiate(original, {1, 0, 0}, Quat::identity);
    const std::int64_t forKept = allocations.count();
    EXPECT_EQ(forKept, 0);
    EXPECT_TRUE(std::ranges::all_of(kept, [](Ref<SceneObject> copy) { return copy && copy->name() == "Mark"; }));
    world.step();

    const AllocationCounter again;
    for (int round = 0; round < 3; ++round) passing();
    const std::int64_t forPassing = again.count();
    EXPECT_EQ(forPassing, 0);
}

TEST(Lifecycle, CopiesOfATemplateFileKnowItWithoutAllocatingForIt)
{
    // As the magazines that reloads drop, made from a template file: each copy knows what it was made from, and a
    // destroyed one gives its room back for the next, so that they cost no more than copies of a tree from no file.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    TestWorld world;
    world.loadScene("Quiet Yard");
    world.step();
    Assets::addFile("templates/tests/mark.yaml", "{name: Mark, children: {Part: {extends: tests/part}}}");
    Assets::addFile("templates/tests/part.yaml", "name: Part");
    const Ref<SceneObject> fromFile = Assets::loadTemplate("tests/mark");
    const Ref<SceneObject> fromNoFile = world.build("{name: Mark, children: {Part: {}}}");
    const auto allocationsPassing = [&](Ref<SceneObject> original) {
        const AllocationCounter allocations;
        for (int round = 0; round < 3; ++round) {
            for (int copy = 0; copy < 8; ++copy) destroy(instantiate(original));
            world.step();
        }
        return allocations.count();
    };
    allocationsPassing(fromFile);
    allocationsPassing(fromNoFile);

    const std::int64_t forFile = allocationsPassing(fromFile);
    const std::int64_t forNoFile = allocationsPassing(fromNoFile);
    EXPECT_EQ(forFile, forNoFile);
    const Ref<SceneObject> copy = instantiate(fromFile);
    EXPECT_EQ(Assets::templateOf(*copy), "tests/mark");
    EXPECT_EQ(Assets::templateOf(*copy->transform()->child(0)->object()), "tests/part");
    EXPECT_EQ(Assets::templateOf(*instantiate(fromNoFile)), "");
}

TEST(Lifecycle, ABurstOfCopiesFindsRoomAmongTheComponentsOfTheirClass)
{
    // As the damage numbers that a beam makes frame after frame on a target: many of them at once, each with a
    // component of a class that the scene holds already, whose list in the scene has room for them made ahead.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    TestWorld world;
    world.loadScene("Quiet Yard");
    world.step();
    const Ref<SceneObject> original = world.build("{name: Number, components: {MeshRenderer: {mesh: cube}}}");
    original->setActive(false);
    const int standing = static_cast<int>(findAllInScene<MeshRenderer>(Inactive::include).size());

    std::vector<Ref<SceneObject>> burst;
    burst.reserve(60);
    const AllocationCounter allocations;
    for (int copy = 0; copy < 60; ++copy) burst.push_back(instantiate(original));
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0) << standing << " mesh renderers stood before the burst";
    EXPECT_EQ(static_cast<int>(findAllInScene<MeshRenderer>(Inactive::include).size()), standing + 60);
}

TEST(Lifecycle, ObjectsMadeWhereOthersWentAreKeptAndOnlyTheDestroyedGoWhateverTheOrder)
{
    // As a fight's men go and come: objects destroyed out of the order in which they were made, some with their
    // parent, some twice in one frame, and others made in the room they left, frame after frame.
    TestWorld world;
    std::vector<Ref<SceneObject>> standing;
    int made = 0;
    const auto make = [&](int count) {
        for (int index = 0; index < count; ++index) {
            const Ref<SceneObject> object = createObject("Object " + std::to_string(made++));
            createObject(object->name() + " child", object->transform());
            standing.push_back(object);
        }
    };
    make(40);
    world.step();

    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        std::ranges::shuffle(standing, random);
        std::vector<Ref<SceneObject>> going(standing.end() - 15, standing.end());
        standing.resize(standing.size() - 15);
        std::vector<Ref<Transform>> children;
        for (const Ref<SceneObject> object : going) children.push_back(object->transform()->child(0));
        for (size_t index = 0; index < going.size(); ++index) {
            destroy(going[index]);
            if (index % 3 == 0) destroy(going[index]);
            if (index % 4 == 0) destroy(children[index]->object());
        }
        make(round % 2 == 0 ? 20 : 10);
        world.step();

        for (size_t index = 0; index < going.size(); ++index) {
            EXPECT_FALSE(going[index]) << "round " << round;
            EXPECT_FALSE(children[index]) << "round " << round;
        }
        for (const Ref<SceneObject> object : standing) {
            ASSERT_TRUE(object) << "round " << round;
            ASSERT_EQ(object->transform()->childCount(), 1);
            EXPECT_EQ(object->transform()->child(0)->object()->name(), object->name() + " child");
        }
    }
}

TEST(Lifecycle, ABodyDroppedWhereManyLieFindsRoomAmongTheGroundsPairs)
{
    // As at a firing line: the scene's ground already touches many loose objects when the scene comes on, and each
    // reload drops one more magazine onto it. Past the room of the commonest kinds, the ground's list of pairs would
    // otherwise double on the heap in play.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    TestWorld world;
    world.loadScene("Quiet Yard");
    world.build(R"(
        name: Apron
        position: [500, 0, 0]
        components:
          BoxCollider: {size: [40, 1, 40]}
    )");
    const Ref<SceneObject> original = world.build(R"(
        name: Clip
        position: [0, 50, 0]
        components:
          Rigidbody: {}
          BoxCollider: {size: [0.1, 0.1, 0.1]}
    )");
    original->setActive(false);
    const auto drop = [&](Vec3 where) {
        const Ref<SceneObject> copy = instantiate(original, where, Quat::identity);
        copy->setActive(true);
    };
    for (int lying = 0; lying < 40; ++lying) drop({485.0f + lying % 20, 0.55f, lying / 20 * 1.0f});
    world.step();
    // The first as many falling at once grow the lists of a step's bodies, which a busy scene has grown before.
    List<Ref<SceneObject>> first;
    for (int clip = 0; clip < 30; ++clip) {
        first.add(instantiate(original, {clip * 1.0f, 1, 0}, Quat::identity));
        first[clip]->setActive(true);
    }
    world.step(60);
    for (const Ref<SceneObject>& clip : first) destroy(clip);
    world.step();

    const AllocationCounter allocations;
    for (int clip = 0; clip < 30; ++clip) drop({485.0f + clip % 20, 1, 5.0f + clip / 20});
    world.step(60);
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0);
}

TEST(Lifecycle, ABodyCopiedInPlayJoinsThePhysicsWithoutAllocating)
{
    // As a dropped magazine does: its rigid body, its collider and what the physics keeps of them, with room for its
    // pairs, come from blocks given back or made ready at the end of the scene's first frame.
    if (blocksFromTheHeap) GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
    TestWorld world;
    world.loadScene("Quiet Yard");
    world.step();
    const Ref<SceneObject> original = world.build(R"(
        name: Clip
        position: [0, 50, 0]
        components:
          Rigidbody: {}
          BoxCollider: {size: [0.05, 0.2, 0.1]}
    )");
    original->setActive(false);
    const auto falling = [&](std::span<Ref<Rigidbody>> bodies) {
        for (Ref<Rigidbody>& body : bodies) {
            const Ref<SceneObject> copy = instantiate(original, {0, 50, 0}, Quat::identity);
            copy->setActive(true);
            body = copy->getComponent<Rigidbody>();
        }
        world.step();
    };
    // The first as many falling at once grow the lists of a step's bodies, which a busy scene has grown before.
    std::array<Ref<Rigidbody>, 8> first;
    falling(first);
    for (const Ref<Rigidbody>& body : first) destroy(body->object());
    world.step();

    std::array<Ref<Rigidbody>, 8> kept;
    const AllocationCounter allocations;
    falling(kept);
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(std::ranges::all_of(kept, [](Ref<Rigidbody> body) { return body && body->velocity().y < 0; }))
        << "a copy is not falling";
}

}
}
