// Level 15's hall, whose two cameras send whoever they see back to its start.
#include "platform/ui/text/Text.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

/// A point of the strongroom, as the level's route names them: its x runs south, its z east, from the first door.
Vec3 inTheStrongroom(float x, float z, float height = 0)
{
    return {-10 + z, height, -40.2f - x};
}

/// The notice on the player's HUD while one shows; empty otherwise.
std::string noticeShown()
{
    const Ref<SceneObject> notice = findObject("Messages/Notice");
    if (!notice || !notice->activeInHierarchy()) return "";
    const Ref<Text> text = notice->getComponentInChildren<Text>(Inactive::include);
    return text ? text->text() : "";
}

/// Whether a notice has shown on the HUD, at any frame, since it was last cleared.
class NoticeWatch : public Component {
public:
    bool seen = false;

protected:
    void onUpdate() override { seen = seen || !noticeShown().empty(); }
};

// Walked onto the red floor, by keys or by the thumbs, the player is sent back to the hall's start, and told why and
// where the way through lies: he was sent back without a word. Along the lane by the south wall, the route's, nothing
// sends him back and nothing is said: the cameras once sent back the hit sphere of his hand, swung over the red floor's
// edge as he set off, by itself.
TEST(Level15Hall, ACameraThatSendsThePlayerBackSaysWhereTheWayLies)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel15), phone));
        Steps steps(world, user);
        // Past the first door and the gate, which the route opens by the terminal's hack and the padlock's note.
        playerBody()->setPosition(inTheStrongroom(0, 9.3f));
        world.run(0.5s);
        EXPECT_EQ(noticeShown(), "");

        // Straight on up the middle of the hall, until the red floor sends him back.
        ASSERT_TRUE(steps.lookAt(inTheStrongroom(-1.4f, 14, 1.2f)));
        steps.keyDown(KeyCode::W);
        const auto atTheStart = [&] {
            return Vec3::distance(steps.position(), inTheStrongroom(0, 9.2f, steps.position().y));
        };
        float furthest = 0;
        const bool sentBack = world.runUntil(
            [&] {
                furthest = std::max(furthest, steps.position().x - inTheStrongroom(0, 9.2f).x);
                return furthest > 0.6f && atTheStart() < 0.4f;
            },
            5s);
        steps.keyUp(KeyCode::W);
        ASSERT_TRUE(sentBack) << "the camera did not send him back; he is at " << toText(steps.position());
        world.run(0.3s);
        EXPECT_EQ(noticeShown(), "A camera saw you: keep to the lane along the right-hand wall, off the red floor");
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_15_seen_{}.png", folder, phone ? "phone" : "desktop"));

        ASSERT_TRUE(world.runUntil([] { return noticeShown().empty(); }, 15s));
        const Ref<NoticeWatch> watch = world.add<NoticeWatch>("Notice Watch");
        ASSERT_TRUE(steps.walkThrough(
            {inTheStrongroom(2.6f, 10.2f), inTheStrongroom(2.6f, 15), inTheStrongroom(2.6f, 19)}, 0.35f));
        EXPECT_FALSE(watch->seen) << "a notice came up along the lane";
    }
}

}
}
