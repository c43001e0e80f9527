// Where a level opens or closes with someone talking, it is a conversation on the player's one-line panel, which
// stands on the cut-scene's lower bar: Mara as the rescue closes, and Jo and Nell as the finale opens, in English and
// in Spanish.
#include "game/GamePlayManager.h"
#include "platform/scene/search.h"
#include "play/campaign/steps.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "ui/localization/gameLanguageSelector.h"

namespace Torvane {
namespace {

std::string said()
{
    const Ref<SceneObject> panel = findObject("Said", Inactive::include);
    if (!panel || !panel->activeInHierarchy()) return "";
    return findObject("Said/Text", Inactive::include)->getComponent<Text>()->text();
}

/// Where the panel stands: on the cut-scene's lower bar, 110 units high, and not over its picture.
void expectOnTheLowerBar()
{
    const Ref<RectTransform> panel = findObject("Said", Inactive::include)->getComponent<RectTransform>();
    EXPECT_LT(panel->anchoredPosition().y + panel->sizeDelta().y, 110) << "the panel lies over the picture";
}

struct Spoken {
    int level;
    bool atTheWin;
    std::vector<std::string> english;
    std::vector<std::string> spanish;
};

const Spoken spoken[] = {
    {4,
     true,
     {"Mara: You came for me! I was sure nobody would.", "Mara: Let's go, before the rest of the gang come back."},
     {"Mara: ¡Has venido a por mí! Creía que no vendría nadie.",
      "Mara: Vámonos antes de que vuelva el resto de la banda."}},
    {11,
     false,
     {"Jo: They've dug in on the roof, with a turret. The square first.",
      "Nell: Then the floor under the deck. Keep to cover, we're behind you."},
     {"Jo: Se han atrincherado en la azotea, con una torreta. Primero la plaza.",
      "Nell: Luego la planta bajo la cubierta. Ve a cubierto, te seguimos."}},
};

}

TEST(CampaignSpoken, TheRescueClosesAndTheFinaleOpensWithTheirPeopleTalkingInEitherLanguage)
{
    for (const Spoken& each : spoken) {
        for (const bool spanish : {false, true}) {
            SCOPED_TRACE(fmt::format("level {}{}", each.level + 1, spanish ? " in Spanish" : ""));
            TestWorld world;
            const Ref<GamePlayManager> game = campaign::startLevel(world, each.level);
            ASSERT_TRUE(game);
            // Chosen before anyone speaks: a conversation takes its language as it starts.
            if (spanish) findInScene<gameLanguageSelector>()->setGameLanguage("Spanish");
            if (each.atTheWin) {
                world.run(6s);
                game->OKObjective();
                world.run(0.5s);
                game->LevelComplete();
            }
            const auto& lines = spanish ? each.spanish : each.english;
            world.run(0.6s);
            EXPECT_EQ(said(), lines[0]);
            expectOnTheLowerBar();
            TestUser::screenshot(fmt::format("spoken_level_{:02}{}.png", each.level + 1, spanish ? "_spanish" : ""));
            world.run(2.4s);
            EXPECT_EQ(said(), lines[1]);
            world.run(2.6s);
            EXPECT_EQ(said(), "") << "the conversation ends by itself";
        }
    }
}

}
