// Pickups: who takes them and how much, their flight, messages, icons, chests and drops.
#include "character/playerComponentsManager.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/bagFixture.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/pickups/chestSystem.h"
#include "inventory/pickups/dropPickUpSystem.h"
#include "inventory/pickups/kinds/healthPickup.h"
#include "inventory/pickups/pickUpManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "inventory/pickups/playerPickupIconManager.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Gives each test a floor, a player 20 units from the origin where pickups are put, and a HUD for
// the message lines. The player has 80 of 100 health, so a health pickup can give at most 20; many
// numbers below rest on that.
class Pickups : public testing::Test {
protected:
    Pickups()
    {
        // Centred half a unit down and one unit high, the box has its top at y = 0, where the
        // player's feet are.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}");
        // The capsule is 1.8 high around 0.9, so it stands on y = 0. The body is kinematic: it
        // moves only when a test places it. The inactive Line is the template for message lines,
        // and verticalDistance and durationTimerPerText set their spacing and their time on
        // screen.
        player = world.build(R"(
            name: Player
            tag: Player
            position: [0, 0, -20]
            components:
              CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}
              Rigidbody: {isKinematic: true}
              health: {healthAmount: 80, maxHealthAmount: 100, objectIsCharacter: false}
              playerComponentsManager: {mainPickUpsScreenInfo: auto}
              pickUpsScreenInfo:
                verticalDistance: 30
                durationTimerPerText: 2
                originalText: /Canvas/Line
                pickupsInfoParent: /Canvas/Lines
            children:
              Canvas:
                extends: ui/canvas
                children:
                  Lines: {components: {RectTransform: {anchors: bottomLeft}}}
                  Line: {active: false, extends: ui/label, with: {anchors: bottomLeft, size: [240, 30], text: ""}}
        )");
        life = player->getComponent<health>();
        messages = player->getComponent<pickUpsScreenInfo>();
        world.step();
    }

    /// A health pickup of that amount, lying at the origin.
    Ref<pickUpObject> healthPickupOf(int amount, bool byButton)
    {
        auto pickup = world.spawn<pickUpObject>("inventory/health_pickup");
        pickup->amount = amount;
        // Kept out of the inventory, the pickup acts on the health pool at once; without a custom
        // message the line has its standard form, such as "Health x 20". These settings are made
        // before the step below, so set-up already finds them.
        pickup->mainPickupType->storePickupOnInventory = false;
        pickup->mainPickupType->useCustomPickupMessage = false;
        pickup->takeWithTrigger = !byButton;
        // Only pickups used by hand get a mode here; the others keep the one of their template.
        if (byButton) pickup->pickUpOption = pickUpObject::pickUpMode::button;
        // This fixture has no pickUpManager to hold icons.
        pickup->usePickupIconOnScreen = false;
        world.step();
        return pickup;
    }

    // Puts the player there in one go, so nothing on the way is touched. The steps after it give
    // physics time to report what he now overlaps.
    void walkTo(Vec3 position)
    {
        player->transform()->setPosition(position);
        world.step(3);
    }

    int lines() const { return messages->textList.size(); }
    // Reads the text from the HUD element itself. The index must exist, so tests assert the number
    // of lines first.
    std::string line(int index) const { return messages->textList[index]->pickupText->getComponent<Text>()->text(); }

    // Declared first, the world is destroyed last, after the handles into it.
    TestWorld world;
    Ref<SceneObject> player;
    Ref<health> life;
    Ref<pickUpsScreenInfo> messages;
};

// Set-up turns an amount of 0 into 1, and running it a second time by hand leaves it at 1.
TEST_F(Pickups, APickupPlacedWithNothingHoldsOne)
{
    auto pickup = healthPickupOf(0, true);
    pickup->getComponents();
    EXPECT_EQ(pickup->amount, 1);
}

// The pickup offers 50 and the player lacks 20, so 20 are taken, 30 stay, and the message names
// the 20 given, not the 50 offered.
TEST_F(Pickups, UsedByHandAHealthPickupGivesWhatIsMissingAndKeepsTheRest)
{
    auto pickup = healthPickupOf(50, true);
    EventCount remaining(pickup->eventOnRemainingAmount);
    pickup->useEventOnRemainingAmount = true;
    // The pickup has to detect the player before it can be used by hand; he starts out of its
    // reach.
    walkTo({0, 0, 0});

    pickup->pickObjectByButton();
    world.step();
    EXPECT_NEAR(life->healthAmount, 100, 0.01f);
    EXPECT_EQ(pickup->amount, 30);
    EXPECT_EQ(remaining(), 1);
    ASSERT_EQ(lines(), 1);
    EXPECT_EQ(line(0), "Health x 20");

    // At full health nothing is taken, and the amount stays as it was.
    pickup->pickObjectByButton();
    world.step();
    EXPECT_EQ(pickup->amount, 30);
    // The handle is still true, so the object lives on, even after a use that gave nothing.
    EXPECT_TRUE(pickup);
}

// Unlike use by hand, a touch uses up the whole pickup: 20 of the 50 are given and the other 30 go
// with the object.
TEST_F(Pickups, TakenByTouchAHealthPickupFliesToThePlayerAndGoesEvenWithSomeLeft)
{
    auto pickup = healthPickupOf(50, false);
    // Pickup and player are 0.9 apart while his capsule has a radius of 0.3, so the pickup has
    // some way to fly.
    pickup->transform()->setPosition({0, 0.2f, 3});
    player->transform()->setPosition({0, 0, 3.9f});
    // The handle turns false once the pickup is destroyed. The limit of three seconds lets the
    // test fail instead of waiting forever.
    ASSERT_TRUE(world.runUntil([&] { return !pickup; }, 3s));
    EXPECT_NEAR(life->healthAmount, 100, 0.01f);

    // Walking into it again while full: it is not taken, and not offered again until another object is detected.
    auto second = healthPickupOf(10, false);
    // Moved off to x = 4 so that the walk below is the first meeting; the player still stands near
    // z = 3.9 with the full health he got above.
    second->transform()->setPosition({4, 0.2f, 0});
    walkTo({4, 0, 0.3f});
    EXPECT_FALSE(second->touched);
    // The player stays noted as the object last detected, and that is what keeps the pickup from
    // being offered to him again.
    EXPECT_EQ(second->gameObjectDetected, player);
}

// Destroyed while the player examines it, a pickup takes the player out of the examine view, unless the game stands
// still; either way its icon goes.
TEST_F(Pickups, APickupDestroyedWhileExaminedEndsTheExamineViewWhileTheGameRuns)
{
    const auto devices = player->addComponent<usingDevicesSystem>();
    // Adding the component is not enough: the pickup reaches the player's device user through his
    // components manager.
    player->getComponent<playerComponentsManager>()->mainUsingDevicesSystem = devices;

    // The same steps run with the game running and standing still, so time scale is the only
    // difference between the two results.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        auto pickup = healthPickupOf(50, true);
        // An examinable pickup is opened for viewing by the button instead of being taken, as the
        // assertion below makes sure.
        pickup->canBeExamined = true;
        walkTo({0, 0, 0});
        pickup->pickObjectByButton();
        ASSERT_TRUE(pickup->examiningObject);
        // Set by hand, as this is the flag the destroyed pickup has to clear.
        devices->examiningObject = true;

        // Time stands still only around the destruction. It runs again straight after, since
        // walkTo needs working physics.
        world.setTimeScale(timeScale);
        destroy(pickup->object());
        world.step();
        world.setTimeScale(1);
        EXPECT_FALSE(pickup);
        // True is expected only for the scale of 0: while the game stands still, the examine view
        // is left alone.
        EXPECT_EQ(devices->examiningObject, timeScale == 0);
        // After the pass with the game standing still the flag is still set, so it is cleared by
        // hand. The player also leaves, or the next pickup would appear right on him.
        devices->examiningObject = false;
        walkTo({0, 0, -20});
    }
}

// The placeholder stands in the text twice, so replacing only the first would fail. All 15 are
// taken, as the player lacks 20.
TEST_F(Pickups, EveryPlaceholderOfACustomMessageIsReplaced)
{
    auto pickup = healthPickupOf(15, true);
    pickup->mainPickupType->useCustomPickupMessage = true;
    pickup->mainPickupType->objectTakenAsPickupMessage = "-AMOUNT- health, yes -AMOUNT-";
    walkTo({0, 0, 0});
    pickup->pickObjectByButton();
    world.step();
    ASSERT_EQ(lines(), 1);
    EXPECT_EQ(line(0), "15 health, yes 15");
}

// The lines arrive together but have their two seconds one after the other: the first leaves at
// about 2, the last at about 6. Each line that leaves lets those above it slide down by its
// height.
TEST_F(Pickups, MessageLinesStackUpwardAndLeaveOldestFirstWiderForLongTexts)
{
    messages->recieveInfo("A");
    messages->recieveInfo("Twenty characters ok");
    messages->recieveInfo("C");
    ASSERT_EQ(lines(), 3);
    const float baseWidth = messages->textList[0]->pickupText->sizeDelta().x;
    // Each character beyond twelve adds 20 to the width: this text has 20 characters, so (20 - 12)
    // * 20 = 160. The single letter of the first line stays at the base width.
    EXPECT_FLOAT_EQ(messages->textList[1]->pickupText->sizeDelta().x - baseWidth, 160);
    // Characters count, not bytes: 14 characters (16 bytes) widen a line by 2 times 20, 12 of them not at all.
    const std::pair<std::string, float> accented[] = {{"Poci\u00f3n de man\u00e1", 40}, {"Ca\u00f1\u00f3n grande", 0}};
    for (const auto& [text, extraWidth] : accented) {
        messages->recieveInfo(text);
        EXPECT_FLOAT_EQ(messages->textList.last()->pickupText->sizeDelta().x - baseWidth, extraWidth) << text;
        // Each trial line is removed by hand, object first, since the list entry holds the handle
        // to it. Left in place, it would upset the counts and times checked below.
        destroy(messages->textList.last()->pickupText->object());
        messages->textList.removeAt(messages->textList.size() - 1);
    }
    // The third line lies two distances of 30 above the first.
    EXPECT_FLOAT_EQ(messages->textList[2]->verticalOffset, 60);
    // Noted before anything leaves, so that the slide can be measured on the element itself and
    // not only in the record.
    const float topStart = messages->textList[2]->pickupText->anchoredPosition().y;

    // Just short of the two seconds all three lines are there; 0.3 seconds later only the oldest
    // has gone.
    world.run(1.9s);
    EXPECT_EQ(lines(), 3);
    world.run(0.3s);
    ASSERT_EQ(lines(), 2);
    EXPECT_EQ(line(0), "Twenty characters ok");
    EXPECT_FLOAT_EQ(messages->textList[1]->verticalOffset, 30);
    EXPECT_FLOAT_EQ(messages->textList[1]->pickupText->anchoredPosition().y, topStart - 30);
    // This brings the time to 6.4 seconds, past the 6 that three lines need in turn.
    world.run(4.2s);
    EXPECT_EQ(lines(), 0);
    EXPECT_FALSE(messages->elementsStored);

    // Dropped, not queued, for a character the computer drives.
    messages->setUsedByAIState(true);
    messages->recieveInfo("Nobody reads this");
    EXPECT_EQ(lines(), 0);
}

// Who a pickup finds: a player by a solid collider with his tag, a character by an enemy's or friend's tag; a vehicle
// that nobody drives is no finder, nor is a trigger. Whoever it is, the pickup's flags decide whether it may look.
TEST_F(Pickups, APickupFindsPlayersAndCharactersByTheirTagsAsItsFlagsAllow)
{
    // One row: the collider's tag and kind, the four flags of the pickup, and who it should take
    // the collider for. No column expects a vehicle, because none of these objects is one.
    struct finding {
        const char* tag;
        bool trigger;
        bool byAnything, byPlayer, byVehicles, byCharacters;
        bool foundPlayer, foundCharacter;
    };
    // The rows with only byAnything set show that it stands in for the flag of the tag in
    // question. The last row shows its limit: every flag is on, yet an untagged object is neither
    // player nor character.
    const finding cases[] = {
        {"Player", false, false, true, true, false, true, false},
        {"Player", true, false, true, true, false, false, false},  // its trigger is not the player
        {"Player", false, false, false, true, true, false, false},
        {"Player", false, true, false, false, false, true, false},
        {"enemy", false, false, true, true, true, false, true},
        {"friend", false, false, true, false, true, false, true},
        {"enemy", false, false, true, true, false, false, false},
        {"enemy", false, true, false, false, false, false, true},
        {"enemy", true, false, false, false, true, false, false},
        {"Untagged", false, true, true, true, true, false, false},
    };
    for (const finding& given : cases) {
        SCOPED_TRACE(fmt::format("{} trigger {}, by anything {} player {} vehicles {} characters {}", given.tag,
                                 given.trigger, given.byAnything, given.byPlayer, given.byVehicles,
                                 given.byCharacters));
        // Set to be used by button, so that being found does not also take it.
        auto pickup = healthPickupOf(10, true);
        pickup->usableByAnything = given.byAnything;
        pickup->usableByPlayer = given.byPlayer;
        pickup->usableByVehicles = given.byVehicles;
        pickup->usableByCharacters = given.byCharacters;
        // The doubled braces are how fmt writes a single one.
        const auto someone = world.build<Collider>(
            fmt::format("{{tag: {}, components: {{BoxCollider: {{isTrigger: {}}}}}}}", given.tag, given.trigger));

        // Called directly, before any physics step has seen the new collider, so the results below
        // are this call's alone.
        pickup->checkTriggerInfo(someone);
        // The object is noted in every row, triggers and refused finders included; only the finder
        // fields depend on tag and flags.
        EXPECT_EQ(pickup->gameObjectDetected, someone->object());
        EXPECT_EQ(pickup->finderIsPlayer, given.foundPlayer);
        EXPECT_EQ(pickup->finderIsCharacter, given.foundCharacter);
        EXPECT_FALSE(pickup->finderIsVehicle);
        // Comparing with the expected flag checks both ways: the handle points at the object when
        // it should, and does not otherwise.
        EXPECT_EQ(pickup->player == someone->object(), given.foundPlayer);
        EXPECT_EQ(pickup->npc == someone->object(), given.foundCharacter);
        EXPECT_EQ(pickup->playerFoundList.contains(someone->object()), given.foundPlayer);
        destroy(pickup->object());
        destroy(someone->object());
        // The cases share one world and one place, so both objects must be gone before the next
        // pickup appears.
        world.step();
    }
}

// A line with an icon sits the icon's height above the line below it, and its text moves aside for the icon; when the
// plain line under it leaves, the rest slide down by the icon's height, and by it again when the icon's line leaves.
TEST_F(Pickups, ALineWithAnIconStandsAnIconHigherAndTheRestSlideDownByWhatLeaves)
{
    messages->useIconsEnabled = true;
    messages->verticalIconOffset = 50;
    messages->iconHeight = 20;
    messages->horizontalIconOffset = 5;
    messages->horizontalOffset = 3;
    messages->originalIcon = world.build("{extends: ui/image, active: false, with: {anchors: bottomLeft, at: [7, 0]}}");
    // The trailing underscore is needed because template is a keyword.
    const Ref<RectTransform> template_ = messages->originalText->getComponent<RectTransform>();
    const float halfWidth = template_->sizeDelta().x * 0.5f;

    messages->recieveInfo("Plain");
    // Passing a null icon still makes this an icon line: hasIcon is set and an icon element is
    // created, as asserted below.
    messages->recieveInfo("Iconed", nullptr);
    messages->recieveInfo("Top");
    ASSERT_EQ(lines(), 3);
    // Without icons the lines would lie at 0, 30 and 60. The icon line takes 50 instead of 30, and
    // so does the line above it, which gives 0, 50 and 100.
    const float offsets[] = {0, 50, 100};
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(messages->textList[i]->verticalOffset, offsets[i]) << i;
    // An icon line records verticalIconOffset as its height, a plain one verticalDistance, even
    // when the plain one sits on top of an icon line.
    EXPECT_FLOAT_EQ(messages->textList[1]->infoHeight, 50);
    EXPECT_FLOAT_EQ(messages->textList[2]->infoHeight, 30);
    const auto iconed = messages->textList[1];
    ASSERT_TRUE(iconed->hasIcon && iconed->pickupIcon);
    // The icon's height and its side offset, 20 + 5, move this text 25 to the left of where a
    // plain line's text stands.
    EXPECT_FLOAT_EQ(iconed->pickupText->anchoredPosition().x,
                    template_->anchoredPosition().x + 3 - (20 + 5) - halfWidth);
    EXPECT_FLOAT_EQ(messages->textList[0]->pickupText->anchoredPosition().x,
                    template_->anchoredPosition().x + 3 - halfWidth);
    // The icon starts from its own template's x of 7 and takes horizontalIconOffset, but not the 3
    // of horizontalOffset that the texts get.
    EXPECT_FLOAT_EQ(iconed->pickupIcon->anchoredPosition().x, 7 + 5);
    EXPECT_FLOAT_EQ(iconed->pickupIcon->anchoredPosition().y, 50);

    world.run(2.1s);
    ASSERT_EQ(lines(), 2);
    // The line that left was plain, yet 50 is taken off and not 30. That brings 50 to 0 and 100 to
    // 50, with no gap left beneath the icon line.
    EXPECT_FLOAT_EQ(messages->heightToRemove, 50);
    EXPECT_FLOAT_EQ(messages->textList[0]->verticalOffset, 0);
    EXPECT_FLOAT_EQ(messages->textList[1]->verticalOffset, 50);
    // The record was held from before, so it still names the icon line after its index went from 1
    // to 0. Its icon has moved down together with its text.
    EXPECT_FLOAT_EQ(iconed->pickupIcon->anchoredPosition().y, 0);

    world.run(2.1s);
    ASSERT_EQ(lines(), 1);
    // Now the icon line itself has left, and its 50 bring the last line from 50 to 0.
    EXPECT_FLOAT_EQ(messages->heightToRemove, 50);
    EXPECT_FLOAT_EQ(messages->textList[0]->verticalOffset, 0);
}

// The record inside a pickup takes the pickup's amount once, at set-up: counted by units when the record stores its
// total per unit, and with the pickup's own unit size when it has one. A new amount given by an event sets it again.
TEST_F(Pickups, TheRecordTakesThePickupsAmountByItsUnits)
{
    // The two switches that decide how units are counted, and the amounts expected after set-up.
    struct recordCase {
        bool storeTotalAmountPerUnit;
        bool useAmountPerUnit;
        int pickupAmount;
        int recordAmount;
        int recordAmountPerUnit;
    };
    // All rows start with 3 units. With a total per unit this becomes 3 * 10 = 30, by the record's
    // unit size, and the record's size then drops to 0. A size of the pickup's own replaces the
    // record's with 4, but the last row shows that it does not enter the total, which would then
    // be 12.
    const recordCase cases[] = {
        {false, false, 3, 3, 10}, {true, false, 30, 30, 0}, {false, true, 3, 3, 4}, {true, true, 30, 30, 4}};
    for (const recordCase& given : cases) {
        SCOPED_TRACE(
            fmt::format("total per unit {}, own unit {}", given.storeTotalAmountPerUnit, given.useAmountPerUnit));
        auto pickup = world.build<pickUpObject>(fmt::format(R"(
            components:
              Rigidbody: {{isKinematic: true}}
              BoxCollider: {{}}
              pickUpObject: {{amount: 3, useAmountPerUnit: {}, amountPerUnit: 4, usePickupIconOnScreen: false}}
            children:
              Object:
                components:
                  inventoryObject: {{inventoryObjectInfo: {{Name: Cell, amountPerUnit: 10, storeTotalAmountPerUnit: {}}}}}
        )",
                                                            given.useAmountPerUnit, given.storeTotalAmountPerUnit));
        world.step();
        // A reference into the live record, so the later expectations see what the calls in
        // between changed.
        const auto& record = *pickup->inventoryObjectManager->inventoryObjectInfo;
        // The total is written back to the pickup too, not just to the record.
        EXPECT_EQ(pickup->amount, given.pickupAmount);
        EXPECT_EQ(record.amount, given.recordAmount);
        EXPECT_EQ(record.amountPerUnit, given.recordAmountPerUnit);
        EXPECT_TRUE(pickup->initialAmountConfigured);

        // Once only: a dropped amount does not reach the record again; a new amount does.
        pickup->setPickUpAmount(2);
        EXPECT_EQ(record.amount, given.recordAmount);
        // Only the rows that count plain units go on, where the new amount reaches the record as
        // it is.
        if (given.storeTotalAmountPerUnit) continue;
        pickup->setNewAmount(5);
        EXPECT_EQ(record.amount, 5);
        // The pickup's own unit size multiplies: 5 * 4 = 20. The record's size of 10 does not, so
        // without an own size the result is 5.
        EXPECT_EQ(pickup->getAmountPicked(), given.useAmountPerUnit ? 20.0f : 5.0f);
    }
}

// Storing puts what fits into the finder's inventory and keeps the rest in the pickup; with durability the record takes
// the pickup's. With examining before storing, the first attempt only shows the object, unless the caller asks to
// store at once or the inventory is examining already.
TEST(PickupStoring, APickupStoresWhatFitsAndKeepsTheRestOrIsShownFirst)
{
    // The pickup's amount, the three switches around examining, and what should then lie in the
    // inventory and in the pickup.
    struct storing {
        int amount;
        bool examineFirst, ignoreExamine, examining;
        bool stored;
        int taken, left;
    };
    // The bag has room for 30, so of 40 ten stay behind, and that still counts as stored. The
    // other rows offer 5, which fit, so there only the switches decide.
    const storing cases[] = {
        {5, false, false, false, true, 5, 0}, {40, false, false, false, true, 30, 10},
        {5, true, false, false, false, 0, 5}, {5, true, true, false, true, 5, 0},
        {5, true, false, true, true, 5, 0},
    };
    for (const storing& given : cases) {
        SCOPED_TRACE(fmt::format("{} with examining first {}, ignored {}, examining {}", given.amount,
                                 given.examineFirst, given.ignoreExamine, given.examining));
        // A new world and bag for each row, or what one row stored would fill the room of the
        // next.
        TestWorld world;
        Bag bag(world);
        const auto registry = bag.inventory->object()->addComponent<playerComponentsManager>();
        // The pickup finds the inventory through the finder's components manager, so it has to be
        // entered there.
        registry->mainInventoryManager = bag.inventory;
        bag.inventory->examineObjectBeforeStoreEnabled = given.examineFirst;
        bag.inventory->examiningObject = given.examining;

        auto pickup = world.build<pickUpObject>(fmt::format(R"(
            components:
              pickUpObject: {{amount: {}, usePickupIconOnScreen: false, useDurability: true, durabilityAmount: 6,
                              maxDurabilityAmount: 8}}
            children:
              Object: {{components: {{inventoryObject: {{}}}}}}
        )",
                                                            given.amount));
        // The record is swapped in before the first step, because set-up then gives it the amount
        // and durability of the pickup. It starts at 0, so its later amount comes from there.
        pickup->object()->getComponentInChildren<inventoryObject>()->inventoryObjectInfo = bag.item("Battery", 0);
        world.step();
        // Names the finder directly, in place of walking him up to the pickup.
        pickup->player = bag.inventory->object();
        pickup->ignoreExamineObjectBeforeStoreEnabled = given.ignoreExamine;

        EXPECT_EQ(pickup->tryToPickUpObject(), given.stored);
        EXPECT_EQ(pickup->getLastinventoryAmountPicked(), given.taken);
        EXPECT_EQ(pickup->amount, given.left);
        const auto& record = *pickup->inventoryObjectManager->inventoryObjectInfo;
        // The record inside the pickup follows what is left, also when nothing was stored.
        EXPECT_EQ(record.amount, given.left);
        EXPECT_FLOAT_EQ(record.durabilityAmount, 6);
        EXPECT_FLOAT_EQ(record.maxDurabilityAmount, 8);
        // The inventory holds on to the pickup only when it was shown and not stored.
        EXPECT_EQ(bag.inventory->currentPickupObject == pickup, given.examineFirst && !given.stored);
        // What was taken may be spread over several slots, so the slots are added up.
        int stored = 0;
        for (const int slot : bag.amounts()) stored += slot;
        EXPECT_EQ(stored, given.taken);
    }
}

// Holds a catalogue with one group that has a general icon and one entry with an icon of its own,
// and a player's icon list. Requests go to the manager, which passes them on to the list.
class PickupIcons : public testing::Test {
protected:
    PickupIcons()
    {
        manager = world.add<pickUpManager>("Pickup Manager");
        auto group = makeShared<pickUpElementInfo>();
        group->pickUpType = "Coins";
        // The group's icon stands in for any name that has no entry of its own.
        group->useGeneralIcon = true;
        group->generalIcon = Assets::load<Texture>("icons/coin.png");
        auto entry = makeShared<pickUpElementInfo::pickUpTypeElementInfo>();
        entry->Name = "Gold";
        entry->pickupIcon = Assets::load<Texture>("icons/star.png");
        group->pickUpTypeList.add(entry);
        manager->mainPickUpList.add(group);

        // Always visible, so that distance and walls have no say in these tests.
        icons = world.build<playerPickupIconManager>(R"(
            extends: ui/canvas
            components:
              playerPickupIconManager:
                checkIcontype: always_visible
                pickUpIconObject: $ui/pickups/icon
                pickupObjectIconParent: .
        )");
        world.step();
    }

    TestWorld world;
    Ref<pickUpManager> manager;
    Ref<playerPickupIconManager> icons;
};

TEST_F(PickupIcons, AnEntryShowsItsOwnTextureAndAnUnknownOneTheGroups)
{
    // The icon list has to have registered itself with the manager during set-up, or the requests
    // below would reach no list.
    ASSERT_EQ(manager->playerPickupIconManagerList.size(), 1);
    auto gold = world.build("name: Gold");
    auto other = world.build("name: Other");
    // Group and entry are written in other cases than in the catalogue and are found all the same.
    // Silver is in no entry, so it falls back on the group's icon.
    manager->setPickUpIcon(gold, "coins", "GOLD");
    manager->setPickUpIcon(other, "Coins", "Silver");

    ASSERT_EQ(icons->pickUpIconList.size(), 2);
    EXPECT_EQ(icons->pickUpIconList[0]->pickupIconImage->texture(), Assets::load<Texture>("icons/star.png"));
    EXPECT_EQ(icons->pickUpIconList[1]->pickupIconImage->texture(), Assets::load<Texture>("icons/coin.png"));
    // The number goes up by one for each icon registered.
    EXPECT_EQ(manager->currentID, 2);

    manager->removeTarget(gold);
    EXPECT_EQ(manager->pickUpIconList.size(), 1);
    EXPECT_EQ(icons->pickUpIconList.size(), 1);
    // Both lists drop the entry, and the one after it moves up to index 0.
    EXPECT_EQ(icons->pickUpIconList[0]->target, other);
}

TEST_F(PickupIcons, APickupDestroyedWithoutItsRemovalTakesItsIconAlong)
{
    // This template asks for its icon during set-up, so one step is enough to register it.
    auto coin = world.spawn<pickUpObject>("pickups/coins");
    world.step();
    ASSERT_EQ(manager->pickUpIconList.size(), 1);
    ASSERT_EQ(icons->pickUpIconList.size(), 1);

    // A second set-up registers no second icon.
    coin->getComponents();
    EXPECT_EQ(manager->pickUpIconList.size(), 1);

    // Destroyed while the game is paused, and then stepped on.
    world.setTimeScale(0);
    destroy(coin->object());
    world.step(2);
    world.setTimeScale(1);
    world.step(2);
    EXPECT_TRUE(manager->pickUpIconList.empty());
    EXPECT_TRUE(icons->pickUpIconList.empty());
}

// Each physics step an icon shows or hides by where its pickup lies from the camera: off screen or behind the camera
// never; by distance up to and at the range; by ray up to the range unless something on the layer is in between;
// always at any distance.
TEST(PickupIconPlacing, EachCheckShowsOrHidesTheIconByWhereThePickupLies)
{
    // The check to use, where the pickup lies, and whether its icon should then be seen.
    struct placing {
        const char* check;
        Vec3 at;
        bool shown;
    };
    // The camera is at z = -10 with a range of 20, so z = 10 is just in range and 10.5 and 11 are
    // beyond it. At z = -12 the pickup is only 2 away, so it is hidden for being behind the
    // camera.
    const placing cases[] = {
        {"distance", {0, 1, 10}, true},  // 20 from the camera: at the range
        {"distance", {0, 1, 10.5f}, false},     {"distance", {0, 1, -12}, false},  // behind the camera
        {"distance", {40, 1, 5}, false},  // off to the side
        {"raycast", {0, 1, 5}, true},           {"raycast", {3, 1, 5}, false},  // the wall is in between
        {"raycast", {0, 1, 11}, false},         {"always_visible", {0, 1, 200}, true},
        {"always_visible", {0, 1, -12}, false}, {"nothing", {0, 1, 5}, false},
    };
    for (const placing& given : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", given.check, given.at.x, given.at.z));
        TestWorld world;
        const auto manager = world.add<pickUpManager>("Pickup Manager");
        const auto camera = world.build<Camera>("{position: [0, 1, -10], components: {Camera: {}}}");
        // The line from the camera to the pickup at x = 3, z = 5 crosses z = 2 at x = 2.4, the
        // middle of this wall. The wall begins at x = 1.9, so the line straight ahead passes it
        // by.
        world.build("{name: Wall, position: [2.4, 1, 2], components: {BoxCollider: {size: [1, 3, 1]}}}");
        const auto icons = world.build<playerPickupIconManager>(fmt::format(R"(
            extends: ui/canvas
            components:
              playerPickupIconManager:
                checkIcontype: {}
                maxDistanceIconEnabled: 20
                layer: [Default]
                pickUpIconObject: $ui/pickups/icon
                pickupObjectIconParent: .
        )",
                                                                            given.check));
        // Set before the first step, so that the icons are measured from this camera.
        icons->mainCamera = camera;
        const auto target = world.build("name: Gold");
        target->transform()->setPosition(given.at);
        world.step();
        manager->setPickUpIcon(target, "Coins", "Gold");
        world.step(2);

        // The list is checked for being empty before its first entry is read. An icon counts as
        // shown only when its flag and its object agree.
        const bool shown = !icons->pickUpIconList.empty() && icons->pickUpIconList[0]->iconActive &&
                           icons->pickUpIconList[0]->iconObject->activeSelf();
        EXPECT_EQ(shown, given.shown);
    }
}

// With one icon in the list, 5 lies past the end: the call must warn and leave the list as it is.
TEST_F(PickupIcons, ABadIndexToRemoveWarnsAndRemovesNothing)
{
    manager->setPickUpIcon(world.build("name: Gold"), "Coins", "Gold");
    icons->removeAtTarget(5);
    EXPECT_TRUE(world.logged("WARNING: the index to remove in player pickup icon manager is not correct"));
    EXPECT_EQ(icons->pickUpIconList.size(), 1);
}

class Chests : public testing::Test {
protected:
    /// A chest of `count` coin pickups in a grid of rows of `rowSize`, `rows` rows to a layer.
    Ref<chestSystem> chestOf(int count, Vec2 grid)
    {
        // The chest is filled in by hand before the step and opens only when a test tells it to.
        auto chest = world.spawn<chestSystem>("stations/chest");
        chest->managerPickUpList = world.spawn<pickUpManager>("managers/pickup_manager")->mainPickUpList;
        chest->amount = grid;
        // Each axis has a spacing of its own size, so a position tells how many places it lies
        // along, up and back.
        chest->space = {1, 10, 100};
        chest->placeOffset = Vec3::zero;
        auto element = makeShared<chestSystem::chestPickUpElementInfo>();
        element->typeIndex = 2;
        auto entry = makeShared<chestSystem::chestPickUpTypeElementInfo>();
        // amount is how many pickups the chest makes, quantity how much each of them holds.
        entry->amount = count;
        entry->quantity = 5;
        element->chestPickUpTypeList.add(entry);
        chest->chestPickUpList.add(element);
        world.step();
        return chest;
    }

    // Positions are taken relative to the chest, so they do not depend on where it stands or how
    // it is turned. They come in the order of the children, which the layout test relies on.
    List<Vec3> contentPositions(const Ref<chestSystem>& chest) const
    {
        List<Vec3> positions;
        for (const auto child : chest->objectsParent->children())
            positions.add(chest->transform()->inverseTransformPoint(child->position()));
        return positions;
    }

    TestWorld world;
};

// With rows of four and three rows to a layer, pickup number i stands in column i % 4 and row i /
// 4 % 3 of layer i / 12. Number 9 is thus in column 1 of row 2, and number 12 starts the second
// layer.
TEST_F(Chests, PickupsFillRowsThenRowsGoBackThenLayersStackUp)
{
    auto chest = chestOf(13, {3, 4});
    chest->openOrCloseChest();
    ASSERT_EQ(chest->numberOfObjects, 13);
    const auto positions = contentPositions(chest);
    ASSERT_EQ(positions.size(), 13);
    // Positions are compared with the first one, so the point where the grid begins does not
    // matter.
    const Vec3 origin = positions[0];
    EXPECT_TRUE(isNear(positions[3] - origin, {3, 0, 0}));  // rows of four along the right axis
    EXPECT_TRUE(isNear(positions[4] - origin, {0, 0, -100}));  // the second row starts one row back
    EXPECT_TRUE(isNear(positions[8] - origin, {0, 0, -200}));  // the third row
    EXPECT_TRUE(isNear(positions[9] - origin, {1, 0, -200}));
    EXPECT_TRUE(isNear(positions[12] - origin, {0, 10, 0}));  // three rows make a layer; the next is above

    for (const auto child : chest->objectsParent->children()) EXPECT_EQ(child->getComponent<pickUpObject>()->amount, 5);
    EXPECT_EQ(chest->object()->tag(), "Untagged");  // without refill it opens once
    chest->openOrCloseChest();
    // The second use adds nothing: there are still 13.
    EXPECT_EQ(chest->objectsParent->childCount(), 13);
}

// Rows of no length give no place to put anything, so the chest must cope with such a grid: it
// warns and still makes all three pickups.
TEST_F(Chests, AGridWithRowsOfNothingLaysItsPickupsOutInsteadOfFailing)
{
    auto chest = chestOf(3, {0, 0});
    chest->openOrCloseChest();
    EXPECT_EQ(chest->objectsParent->childCount(), 3);
    EXPECT_TRUE(world.logged("WARNING: the chest"));
}

TEST_F(Chests, ARefillingChestClosesWhenEmptiedAndFillsAgain)
{
    auto chest = chestOf(2, {1, 4});
    // Set before the first use. The two times are short so that the runs below can outlast them.
    chest->refillChestAfterDelay = true;
    chest->timeOpenedAfterEmpty = 1;
    chest->refilledTime = 0.5f;
    chest->openOrCloseChest();
    ASSERT_EQ(chest->objectsParent->childCount(), 2);
    EXPECT_EQ(chest->object()->tag(), "device");  // open, it is still offered, and a use does nothing
    chest->openOrCloseChest();
    EXPECT_EQ(chest->objectsParent->childCount(), 2);

    // Runs over a copy, because destroying children while walking their parent's own list would
    // change it underfoot.
    for (const auto child : List<Ref<Transform>>(chest->objectsParent->children())) destroy(child->object());
    world.step(2);
    EXPECT_FALSE(chest->opened);
    EXPECT_EQ(chest->object()->tag(), "Untagged");  // emptied, it is offered to nobody until it has filled again
    // It stays closed while its lid goes down and for the extra wait, and then takes a use again.
    world.run(1.2s);
    // The clip is named for opening but plays while the chest is shut and waiting, so a playing
    // clip does not mean an open chest.
    EXPECT_TRUE(chest->chestAnim->isPlaying("open"));
    chest->openOrCloseChest();
    // The use during the wait was ignored, so no new content has appeared.
    EXPECT_EQ(chest->objectsParent->childCount(), 0);
    world.run(1.2s);
    EXPECT_EQ(chest->object()->tag(), "device");

    chest->openOrCloseChest();
    EXPECT_EQ(chest->objectsParent->childCount(), 2);
}

// Locked, a chest cannot be used. Unlocked, it can again; one that opens when unlocked opens by itself when nobody is
// by it, is used by the player's device user when he is, and stays shut for a player without one.
TEST_F(Chests, UnlockingOpensTheChestOnlyWhenItIsToOpenAndNobodyElseIsToOpenIt)
{
    // The two settings of the chest, whether a player is by it, and the state expected after
    // unlocking.
    struct unlocking {
        bool openWhenUnlocked;
        bool useElectronicDeviceManager;
        bool playerInside;
        bool opened;
        bool colliderEnabled;
    };
    // The collider comes back only in the rows where the chest is not meant to open when unlocked.
    // In the others it stays off, whether the chest has opened or not.
    const unlocking cases[] = {
        {false, false, false, false, true}, {true, false, false, true, false}, {true, true, false, false, false},
        {true, false, true, false, false},  {false, false, true, false, true},
    };
    for (const unlocking& given : cases) {
        SCOPED_TRACE(fmt::format("open when unlocked {}, device manager {}, player inside {}", given.openWhenUnlocked,
                                 given.useElectronicDeviceManager, given.playerInside));
        auto chest = chestOf(2, {1, 4});
        chest->openWhenUnlocked = given.openWhenUnlocked;
        chest->useElectronicDeviceManager = given.useElectronicDeviceManager;
        // Set by hand, in place of a player walking up to the chest.
        chest->enter = given.playerInside;
        chest->setLockedState(true);
        EXPECT_FALSE(chest->mainCollider->enabled());

        chest->unlockChest();
        EXPECT_FALSE(chest->isLocked);
        EXPECT_EQ(chest->opened, given.opened);
        // The parent of the content may still be null for a chest that was never opened.
        EXPECT_EQ(chest->objectsParent ? chest->objectsParent->childCount() : 0, given.opened ? 2 : 0);
        EXPECT_EQ(chest->mainCollider->enabled(), given.colliderEnabled);
        destroy(chest->object());
        world.step();
    }
}

// Drawn, a chest's counts and amounts are whole parts of real draws between the limits: limits of 1 and 3 give 1 or 2.
TEST_F(Chests, RandomContentDrawsWholePartsBetweenTheLimits)
{
    // A fixed seed makes the draws the same on every run, so the sets below cannot vary by chance.
    Random::seed(7);
    auto chest = chestOf(1, {4, 4});
    chest->randomContent = true;
    // Without refill the chest would open only once.
    chest->refillChestAfterDelay = true;
    const auto entry = chest->chestPickUpList[0]->chestPickUpTypeList[0];
    // With random content these limits replace the fixed amount and quantity from chestOf.
    entry->amountLimits = {1, 3};
    entry->quantityLimits = {10, 12};

    std::set<int> counts, amounts;
    for (int opening = 0; opening < 40; opening++) {
        // Marked closed by hand, which passes over the waits of a refilling chest.
        chest->opened = false;
        // Before the first opening there may be no parent yet, so an empty list stands in. The
        // children are copied, as destroying them changes the original list.
        for (const auto child :
             List<Ref<Transform>>(chest->objectsParent ? chest->objectsParent->children() : List<Ref<Transform>>{}))
            destroy(child->object());
        // Lets the destroyed pickups go, so that the children counted next come from this opening
        // alone.
        world.step();
        chest->openOrCloseChest();
        counts.insert(chest->numberOfObjects);
        for (const auto child : chest->objectsParent->children())
            amounts.insert(child->getComponent<pickUpObject>()->amount);
    }
    // Forty openings give each value many chances to turn up, so the sets show both what is drawn
    // and that the upper limits 3 and 12 are not.
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
    EXPECT_EQ(amounts, (std::set<int>{10, 11}));
}

// Holds a dropper with a catalogue of two groups and three entries to drop. typeIndex picks the
// group and nameIndex the pickup within it, so the third entry, with 5, points outside the
// catalogue.
class Drops : public testing::Test {
protected:
    Drops()
    {
        dropper = world.build<dropPickUpSystem>(R"(
            components:
              dropPickUpSystem:
                managerPickUpList:
                  - pickUpTypeList: [{Name: Coins, pickUpObject: $pickups/coins}]
                  - pickUpTypeList: [{Name: Kit, pickUpObject: $inventory/health_pickup}]
                dropPickUpList:
                  - typeIndex: 0
                    dropPickUpTypeList: [{amount: 3, quantity: 7, nameIndex: 0}]
                  - typeIndex: 1
                    dropPickUpTypeList: [{amount: 1, quantity: 1, nameIndex: 0, ignoreProbabilityDropObjects: true}]
                  - typeIndex: 5
                    dropPickUpTypeList: [{amount: 1, nameIndex: 0}]
        )");
        world.step();
    }

    // Counts by the name of the object in the scene, which can differ from the catalogue's: Kit
    // appears as Health Pickup.
    static int countOf(std::string_view name)
    {
        int count = 0;
        for (const auto pickup : findAllInScene<pickUpObject>())
            if (pickup->object()->name() == name) count++;
        return count;
    }

    TestWorld world;
    Ref<dropPickUpSystem> dropper;
};

TEST_F(Drops, EveryEntryDropsItsCountAndOneOutsideTheCatalogueIsSkipped)
{
    dropper->createDropPickUpObjects();
    world.step(2);
    EXPECT_EQ(countOf("Coins"), 3);
    EXPECT_EQ(countOf("Health Pickup"), 1);
    // Only the coins have a quantity of their own worth checking, 7 in each of the three.
    for (const auto pickup : findAllInScene<pickUpObject>())
        if (pickup->object()->name() == "Coins") EXPECT_EQ(pickup->amount, 7);
}

TEST_F(Drops, ACertainLeaveOutDropsOnlyTheEntryThatIgnoresIt)
{
    dropper->useGeneralProbabilityDropObjects = true;
    // The chance is one of being left out, so 100 means that nothing under it drops.
    dropper->generalProbabilityDropObjects = 100;
    dropper->createDropPickUpObjects();
    world.step(2);
    EXPECT_EQ(countOf("Coins"), 0);
    EXPECT_EQ(countOf("Health Pickup"), 1);
}

// An entry's own chance stands in for the general one: 0 never leaves it out, even where the general chance always
// would.
TEST_F(Drops, AnEntrysOwnChanceStandsInForTheGeneralOne)
{
    dropper->useGeneralProbabilityDropObjects = true;
    dropper->generalProbabilityDropObjects = 100;
    const auto coins = dropper->dropPickUpList[0]->dropPickUpTypeList[0];
    coins->useCustomProbabilityDropObjects = true;
    coins->customProbabilityDropObjects = 0;
    dropper->createDropPickUpObjects();
    world.step(2);
    EXPECT_EQ(countOf("Coins"), 3);
}

// Drawn, a drop's amounts are whole numbers from the least up to, not including, the most; its counts are whole parts
// of real draws.
TEST_F(Drops, RandomAmountsStopShortOfTheMost)
{
    Random::seed(11);
    dropper->randomContent = true;
    const auto coins = dropper->dropPickUpList[0]->dropPickUpTypeList[0];
    // amountLimits bounds the number of pickups, 2 or 3 here, and quantityLimits what each holds,
    // 1 or 2.
    coins->amountLimits = {2, 4};
    coins->quantityLimits = {1, 3};
    // Limits of zero keep the second entry from dropping, so the amounts gathered below are the
    // coins' alone.
    dropper->dropPickUpList[1]->dropPickUpTypeList[0]->amountLimits = {0, 0};

    std::set<int> amounts;
    for (int drop = 0; drop < 30; drop++) {
        // Clears the last drop and steps, or its pickups would be counted with the new ones.
        for (const auto pickup : findAllInScene<pickUpObject>()) destroy(pickup->object());
        world.step();
        dropper->createDropPickUpObjects();
        world.step(2);
        const int count = countOf("Coins");
        EXPECT_TRUE(count == 2 || count == 3) << count;
        for (const auto pickup : findAllInScene<pickUpObject>()) amounts.insert(pickup->amount);
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2}));
}

// The dropper goes after one of its two seconds. The run then reaches 2.5, past the moment when
// the drop would have come.
TEST_F(Drops, ADropperDestroyedDuringItsDelayDropsNothing)
{
    dropper->dropDelay = 2;
    dropper->createDropPickUpObjects();
    world.run(1s);
    destroy(dropper->object());
    world.run(1.5s);
    EXPECT_EQ(countOf("Coins"), 0);
}

}
}

namespace Torvane {

namespace {

struct kindCase {
    std::string kind;  ///< The component and its settings, as a template writes them.
    int amount;
    std::string message;  ///< The line on the HUD; empty for none.
    bool taken;
};

// GoogleTest finds this by the type's namespace and prints the kind for a failing case instead of
// the struct's raw bytes.
void PrintTo(const kindCase& given, std::ostream* stream)
{
    *stream << given.kind;
}

// Reuses the player of Pickups, who has health and a HUD but none of the other pools or weapon
// systems. The kinds that need those are therefore refused.
class PickupKinds : public Pickups, public testing::WithParamInterface<kindCase> {};

TEST_P(PickupKinds, EachKindTakesWhatItCanAndSaysWhatItGave)
{
    const kindCase& given = GetParam();
    // The kind goes in as a whole line among the components. Its own braces need no doubling, as
    // fmt does not read inserted text again.
    auto pickup = world.build<pickUpObject>(fmt::format(R"(
        components:
          Rigidbody: {{isKinematic: true}}
          BoxCollider: {{}}
          pickUpObject: {{amount: {}, usePickupIconOnScreen: false, pickUpOption: button, mainPickupType: auto}}
          {}
          mapZoneUnlocker: {{}}
    )",
                                                        given.amount, given.kind));
    // The kind and its pickup are tied together before the first step, so set-up already finds the
    // link.
    pickup->mainPickupType->mainPickupObject = pickup;
    pickup->mainPickupType->useCustomPickupMessage = false;
    world.step();

    // Names the user directly; he stays 20 units away, and the pickup need not detect him.
    pickup->setCurrentUser(player);
    pickup->pickObjectByButton();
    world.step();
    // A pickup that was taken is destroyed, so its handle must be false exactly when the case
    // expects it taken.
    EXPECT_EQ(static_cast<bool>(pickup), !given.taken);
    ASSERT_EQ(lines(), given.message.empty() ? 0 : 1);
    if (!given.message.empty()) EXPECT_EQ(line(0), given.message);
}

// A message and being taken do not go hand in hand: money and the extra space of the last row are
// taken without a line. The health row gives all 10, since the player lacks 20.
INSTANTIATE_TEST_SUITE_P(
    Pickups, PickupKinds,
    testing::Values(kindCase{"experiencePickup: {}", 5, "Experience increased in 5", true},
                    kindCase{"skillPointPickup: {}", 2, "Skill point x 2", true},
                    kindCase{"grabObjectsStrengthPickup: {}", 3, "Grab Objects Strength + 3", true},
                    kindCase{"inventoryWeightBagPickup: {}", 4, "Inventory Weight Bag + 4", true},
                    kindCase{"moneyPickup: {}", 10, "", true},
                    kindCase{"rewardPickup: {}", 1, "Rewards Obtained x 1", true},
                    kindCase{"experienceMultiplierPickup: {experienceMultiplierAmount: 1.5}", 1,
                             "Exp Multiplier x 1.5 during 30 seconds", true},
                    kindCase{"mapPickup: {}", 1, "Map Zone Picked", true},
                    kindCase{"jetpackFuelPickup: {}", 7, "Jetpack Fuel x 7", true},
                    kindCase{"oxygenPickup: {refillOxygen: true}", 3, "Oxygen Refilled", true},
                    kindCase{"generalPickup: {pickupName: Supplies}", 2, "Supplies x 0", true},
                    kindCase{"healthPickup: {}", 10, "Health x 10", true},
                    // Whoever lacks the pool, the system or the weapon that a kind needs takes nothing.
                    kindCase{"energyPickup: {}", 10, "", false}, kindCase{"shieldPickup: {}", 10, "", false},
                    kindCase{"staminaPickup: {}", 10, "", false}, kindCase{"oxygenPickup: {}", 10, "", false},
                    kindCase{"abilityPickup: {abilityName: Dash}", 1, "", false},
                    kindCase{"powerPickup: {powerName: Fire}", 1, "", false},
                    kindCase{"weaponPickup: {weaponName: Pistol}", 1, "", false},
                    kindCase{"weaponAttachmentPickup: {weaponName: Pistol, attachmentName: Scope}", 1, "", false},
                    kindCase{"ammoPickup: {ammoName: Pistol}", 10, "", false},
                    kindCase{"meleeWeaponPickup: {weaponName: Axe}", 1, "", false},
                    kindCase{"meleeWeaponConsumablePickup: {weaponConsumableName: Oil}", 1, "", false},
                    kindCase{"meleeShieldPickup: {shieldName: Buckler}", 1, "", false},
                    kindCase{"inventoryPickup: {}", 1, "", false}, kindCase{"vehicleFuelPickup: {}", 5, "", false},
                    kindCase{"inventoryExtraSpacePickup: {}", 2, "", true}));

}
}
