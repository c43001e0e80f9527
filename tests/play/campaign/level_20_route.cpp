#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/vendorUISystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "weapons/bow/bowSystem.h"

namespace Torvane::campaign {

namespace {

class ClockTowerRoute {
public:
    ClockTowerRoute(TestWorld& world, TestUser& user) : world(world), steps(world, user) {}

    bool play()
    {
        world.run(1s);
        steps.click("Objective/OK");
        return takeTheBow() && pickUpTheCoins() && buyArrows() && hookUpTheTower() && shootTheLookout() &&
               steps.awaitWin();
    }

private:
    bool failed(const std::string& why)
    {
        ADD_FAILURE() << why << "; the player is at " << toText(steps.position());
        return false;
    }

    template <class T> Ref<T> ofThePlayer() const { return steps.player()->getComponent<T>(); }

    int arrows() const { return ofThePlayer<inventoryManager>()->getInventoryObjectAmountByName("Regular Arrow"); }

    /// Beside the table, facing the bow, which Grab takes.
    bool takeTheBow()
    {
        const Ref<grabObjects> hands = ofThePlayer<grabObjects>();
        if (!steps.walkTo({-11, 0, -44.4f}, 0.3f)) return false;
        steps.lookAt({-11, 0.85f, -43.3f}, 3);
        const bool found = world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Bow";
            },
            2s);
        if (!found) return failed("the bow on the table was not within reach");
        steps.press(KeyCode::B);
        if (!world.runUntil([&] { return ofThePlayer<bowSystem>()->bowActive; }, 2s))
            return failed("Grab did not take the bow");
        return true;
    }

    /// Over each pile in turn, on the way to the stall.
    bool pickUpTheCoins()
    {
        if (!steps.walkThrough({{-7, 0, -43.5f}, {-9, 0, -49}, {-5, 0, -49.5f}}, 0.3f)) return false;
        world.run(0.5s);
        return true;
    }

    /// Before the stall's counter, Use opens the shop; seven arrows take 70 of the 75 coins.
    bool buyArrows()
    {
        if (!steps.walkTo({-3, 0, -51.7f}, 0.3f)) return false;
        steps.lookAt({-3, 0.9f, -53}, 3);
        world.run(0.5s);
        const Ref<vendorUISystem> shop = findInScene<vendorUISystem>(Inactive::include);
        steps.press(KeyCode::E);
        if (!world.runUntil([&] { return shop->menuOpened; }, 2s)) return failed("Use did not open the stall's shop");
        world.run(0.3s);
        const int slot = shop->vendorInventoryList.indexOfName("Regular Arrow");
        if (slot < 0) return failed("the stall has no arrows");
        for (const std::string& widget :
             {fmt::format("Shop Menu/Goods/Viewport/Content/Vendor Object-{}", slot + 1),
              std::string("Shop Menu/Details/Amount/More"), std::string("Shop Menu/Details/Amount/More"),
              std::string("Shop Menu/Details/Amount/More"), std::string("Shop Menu/Details/Amount/More"),
              std::string("Shop Menu/Details/Amount/More"), std::string("Shop Menu/Details/Amount/More"),
              std::string("Shop Menu/Details/Buy")}) {
            steps.click(widget);
            world.step(2);
        }
        if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_20_stall.png", shots));
        const std::string said = findObject("Shop Menu/Details/Message")->getComponent<Text>()->text();
        steps.click("Shop Menu/Close");
        world.run(0.5s);
        if (arrows() != 7) return failed(fmt::format("{} arrows bought, not 7 (\"{}\")", arrows(), said));
        const Ref<SceneObject> counted = findObject("Arrow Panel/Amount", Inactive::include);
        if (!counted || counted->getComponent<Text>()->text() != "7")
            return failed("the bow's arrow panel does not count the arrows bought");
        return true;
    }

    /// From the square before the tower, the hook at the ring on its top, and the pull up.
    bool hookUpTheTower()
    {
        const Ref<grapplingHookSystem> hook = ofThePlayer<grapplingHookSystem>();
        const Vec3 ring = steps.find("Environment/Clock Tower/Hook Ring")->transform()->position();
        // One of the two that share a gamepad's triggers is on at a time: the bow on the square, the hook at the
        // tower's foot.
        if (listens("Grappling Hook")) return failed("on the square, the hook takes the triggers as well as the bow");
        if (!steps.walkTo({-1.5f, 0, -46}, 0.3f)) return false;
        if (!listens("Grappling Hook") || listens("Bow"))
            return failed("at the tower's foot, the triggers are not the hook's alone");
        steps.lookAt(ring, 1);
        steps.press(KeyCode::F6);
        if (!world.runUntil([&] { return hook->grapplingHookActive; }, 1s))
            return failed("the hook was not thrown at the ring");
        if (!world.runUntil([&] { return !hook->grapplingHookActive; }, 6s)) return failed("the hook held on");
        // The hands catch the top's edge at the end of the pull and climb on up: he stands on the top, not hanging
        // from its edge with the hook let go and no key that lets go of the edge but Space.
        const bool onTheTop =
            world.runUntil([&] { return steps.player()->isPlayerOnGround() && steps.position().y > 11.9f; }, 5s);
        if (!onTheTop) return failed("the hook's pull left the player hanging from the tower's top");
        if (listens("Grappling Hook") || !listens("Bow"))
            return failed("on the top, the hook still takes the triggers that the bow draws and looses with");
        return true;
    }

    /// Whether the player's input group of that name is on.
    bool listens(std::string_view group)
    {
        for (const auto& axes : ofThePlayer<playerInputManager>()->multiAxesList)
            if (axes->axesName == group) return axes->currentlyActive;
        return false;
    }

    /// On the tower's east edge, an arrow drawn and aimed over the parapet at a time, the view's middle on the
    /// lookout's chest, until he is down: in three arrows at most, of the seven bought.
    bool shootTheLookout()
    {
        const Ref<SceneObject> lookout = steps.find("Lookout/Character");
        const Ref<bowSystem> bow = ofThePlayer<bowSystem>();
        const Vec3 chest = lookout->transform()->position() + Vec3(0, 1.3f, 0);
        if (!steps.walkTo({5.3f, 0, -46}, 0.3f, 6s)) return false;
        constexpr int tries = 3;
        for (int shot = 0; shot < tries && !applyDamage::checkIfDead(lookout); ++shot) {
            steps.keyDown(KeyCode::Mouse1);
            if (!world.runUntil([&] { return bow->bowLoadedActive; }, 3s)) {
                steps.keyUp(KeyCode::Mouse1);
                return failed("the bow was not drawn");
            }
            world.run(1.2s);  // The string is drawn 0.95 s after the aim, and the arrow can then be loosed.
            steps.lookAt(chest, 0.4f);
            if (shot == 0)
                if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
                    TestUser::screenshot(fmt::format("{}/level_20_drawn.png", shots));
            steps.press(KeyCode::Mouse0);
            world.runUntil([&] { return applyDamage::checkIfDead(lookout); }, 1.5s);
            steps.keyUp(KeyCode::Mouse1);
            world.run(0.6s);
        }
        if (!applyDamage::checkIfDead(lookout)) return failed("three arrows left the lookout standing");
        if (const char* shots = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_20_down.png", shots));
        return true;
    }

    TestWorld& world;
    Steps steps;
};

}

// The bow from the table, the coins, seven arrows from the stall, the hook up the clock tower, and the shot over
// the east roof's parapet.
bool playLevel20(TestWorld& world, TestUser& user)
{
    return ClockTowerRoute(world, user).play();
}

}
