// The first analytics service's holder: it is set up once its dependency check answers.
#include "game/FirebaseInitialize.h"
#include "platform/services/local/LocalServices.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Counts the journal entries that match the login text exactly, so a test can tell how many times
// a login was sent.
int logins()
{
    int count = 0;
    for (const std::string& call : LocalServices::current().desk.journal())
        if (call == "analytics.event login") ++count;
    return count;
}

TEST(Analytics, ASecondHolderIsDestroyedButItsCheckStillSetsTheServiceUpAgain)
{
    TestWorld world;
    const Ref<FirebaseInitialize> first = world.add<FirebaseInitialize>("Analytics");
    world.step(3);
    ASSERT_EQ(logins(), 1);
    EXPECT_TRUE(first->firebaseInitialized);
    EXPECT_EQ(first->dependencyStatus, DependencyStatus::available);

    // The check answers after the second copy has gone, as a real service's does.
    LocalServices::current().appAnalytics.checkSeconds = 0.5f;
    // With checkSeconds at 0.5 the answer is still pending after the single step below, so the
    // login count stays at 1 until the longer run.
    const Ref<FirebaseInitialize> second = world.add<FirebaseInitialize>("Analytics of a later scene");
    world.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(logins(), 1);
    world.run(1s);

    EXPECT_EQ(FirebaseInitialize::Instance, first);
    // The second login comes from the check that the destroyed holder had started, while Instance
    // still points to the first holder.
    EXPECT_EQ(logins(), 2);
}

TEST(Analytics, AFailedCheckLeavesTheServiceUnsetAndSendsNoLogin)
{
    TestWorld world;
    // Set before the holder is added, so that its check finds this status.
    LocalServices::current().appAnalytics.dependencyStatus = DependencyStatus::unavailableMissing;
    const Ref<FirebaseInitialize> holder = world.add<FirebaseInitialize>("Analytics");
    world.step(3);

    EXPECT_EQ(holder->dependencyStatus, DependencyStatus::unavailableMissing);
    EXPECT_FALSE(holder->firebaseInitialized);
    EXPECT_EQ(logins(), 0);
    EXPECT_TRUE(world.logged("unavailable (missing)"));
}

}
}
