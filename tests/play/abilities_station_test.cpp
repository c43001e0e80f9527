// The abilities garden behind Lot 11: the wheel and the d-pad by keyboard and mouse, gamepad and finger, the editor
// of the pause menu, the teleport across the fence, the laser on the dummies, a mine by the crates and the room
// without air.
#include "abilities/abilityInfo.h"
#include "abilities/mines/manualDetonationMineSystem.h"
#include "abilities/oxygenSystem.h"
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/playerAbilitiesUIEditorSystem.h"
#include "abilities/playerAbilitiesUISystem.h"
#include "abilities/teleport/playerTeleportSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "damage/sources/destroyableObject.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "platform/app/AllocationCounter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "save/skills/playerSkillsSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Serves both as goTo's destination and as the name of the object whose transform turns the
// garden's coordinates into the world's and back.
const std::string station = "Abilities Garden";

/// The d-pad's slots, as the player's fragment fills them from the list of abilities.
enum Slot { up = 0, down = 1, left = 2, right = 3 };

// Lets a test ask which ability is current, on which d-pad slot it lies and which key works it,
// instead of fixing the layout in the test. Both references are taken once, in the constructor, so
// the player must already carry his abilities system with its wheel.
struct AbilitiesAtHand {
    explicit AbilitiesAtHand(Ref<playerController> player)
        : abilities(player->getComponent<playerAbilitiesSystem>()), wheel(abilities->mainPlayerAbilitiesUISystem)
    {}

    std::string current() const { return abilities->currentAbilityName; }
    // A slot that has been emptied answers with an empty name.
    std::string onSlot(Slot slot) const { return wheel->dpadIconInfoList[slot]->abilityName; }
    // The keys run on from F2 in the order of Slot: up is F2 and right, being 3, is F5. Changing
    // the numbers in Slot changes the keys too.
    KeyCode keyOf(Slot slot) const { return static_cast<KeyCode>(static_cast<int>(KeyCode::F2) + slot); }
    Slot slotOf(std::string_view name) const
    {
        // The index is cast as the wheel gives it. The abilities page's test checks that it is not
        // negative before using it to read a slot.
        return static_cast<Slot>(wheel->getDpadIconInfoListIndexByAbilityName(name));
    }
    int shownSlots() const
    {
        // Counts the slots in use on the wheel, not on the d-pad: four at first, three once the
        // mine is dragged off, seven after the pad has granted three more.
        int shown = 0;
        for (const auto& slot : wheel->abilitySlotInfoList) shown += slot->slotActive ? 1 : 0;
        return shown;
    }

    Ref<playerAbilitiesSystem> abilities;
    Ref<playerAbilitiesUISystem> wheel;
};

// The order of the bases matters. They are built as listed, and AbilitiesAtHand takes the player
// that PlaySession must have made by then.
class PlayAbilities : public testing::Test, public PlaySession, public AbilitiesAtHand {
protected:
    PlayAbilities() : AbilitiesAtHand(player) {}

    /// In the garden's southern half, looking along it to the north.
    void enter(Vec3 place = {0, 0, -8}, float heading = 0)
    {
        goTo(station, place, heading);
        // Half a second of play follows the move, so that what depends on the place, such as the
        // d-pad that the garden shows, has changed before a test looks at it.
        world.run(0.5s);
    }

    // The point 1.2 above the object's origin, used as the mark when aiming the laser at a dummy.
    Vec3 chestOf(std::string_view name) const { return findObject(name)->transform()->position() + Vec3(0, 1.2f, 0); }
};

}

TEST_F(PlayAbilities, HeldByItsKeyTheWheelTakesTheAbilityUnderTheArrow)
{
    enter();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(wheel->dpadPanel->activeSelf()) << "the garden shows the d-pad";

    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingAbility);
    // The open wheel slows the game to its own factor. The check after the key is let go expects
    // exactly 1 again.
    EXPECT_FLOAT_EQ(Time::scale(), wheel->timeScaleWhenMenuActive);

    // One slot per ability, a quarter turn apart.
    ASSERT_EQ(shownSlots(), 4);
    // The circle is shared among the slots shown: 360 / 4 = 90 degrees.
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 90);

    // Within the dead zone nothing is chosen.
    user.moveMouseBy({-10, 0});
    world.run(0.2s);
    EXPECT_FALSE(wheel->closestSlot);

    // Pointing left: the second ability, a quarter turn round.
    const std::string target = wheel->abilitySlotInfoList[1]->Name;
    // If the target were current already, the checks after release would pass even when the wheel
    // chose nothing.
    ASSERT_NE(target, current());
    // Moves are relative, so with the 10 from before the mouse has gone 210 to the left, enough to
    // leave the dead zone.
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, target);

    // Letting go closes the wheel. The current ability and the icon in the d-pad's middle must
    // then both follow the slot that was pointed at.
    user.keyUp(KeyCode::F1);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingAbility);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_EQ(current(), target);
    EXPECT_EQ(wheel->currentAbilityIcon->abilityName, target) << "the d-pad's middle shows the current ability";
    // Catches a fault reported on the way even when the values checked above came out right.
    EXPECT_TRUE(world.takeFaults().empty());
}

// With Spanish chosen in the pause menu, the wheel names the ability under the arrow and says what it does in Spanish,
// held open in the garden and on the Abilities page, and in English again once English is chosen back.
TEST_F(PlayAbilities, TheWheelNamesAndDescribesTheAbilityInTheLanguageChosen)
{
    // The expected Spanish is spelled out here instead of being looked up through the game, so a
    // missing translation cannot agree with itself.
    struct Words {
        const char* name;
        const char* spanishName;
        const char* spanishDescription;
    };
    constexpr Words words[] = {
        {"Shield", "Escudo", "Un campo delante que para disparos y rayos"},
        {"Laser", "Láser", "Mantén para quemar lo que miras"},
        {"Mine", "Mina", "Toca para poner una mina, mantén para hacerla estallar"},
        {"Teleport", "Teletransporte", "Mantén para apuntar, suelta para volar allí"},
    };
    const auto spanishOf = [&](std::string_view name) {
        for (const Words& word : words)
            if (name == word.name) return word;
        // ADD_FAILURE marks the test as failed but does not stop it, so the function still has to
        // return something: the first entry, the Shield's.
        ADD_FAILURE() << "no Spanish listed for " << name;
        return words[0];
    };
    const auto textOf = [](std::string_view widget) {
        // Inactive objects are searched as well, so a text can be read whether or not its panel is
        // showing at that moment.
        return findObject(widget, Inactive::include)->getComponent<Text>()->text();
    };
    const auto choose = [&](std::string_view language) {
        // Escape opens the pause menu here, so the caller must be in play with the menu closed.
        // The clicks end on Resume, which puts the game back into play for the next step.
        user.press(KeyCode::Escape);
        world.run(0.3s);
        user.click("Settings Buttons/Language");
        user.click(std::string("Language Menu/Body/") + std::string(language));
        user.click("Language Menu/Footer/Back");
        user.click("Game Buttons/Resume");
        world.run(0.3s);
    };
    enter();
    choose("Spanish");

    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    user.moveMouseBy({-10, 0});
    world.run(0.1s);
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    // The slot's name stays English whatever the language, which is why it can serve as the key
    // into the table. Only the text shown is expected to change.
    const Words pointed = spanishOf(wheel->closestSlot->Name);
    EXPECT_EQ(textOf("Ability Wheel/Wheel/Ability Name"), pointed.spanishName);
    EXPECT_EQ(textOf("Ability Wheel/Wheel/Ability Description"), pointed.spanishDescription);
    TestUser::screenshot("ability_wheel_spanish.png");
    user.keyUp(KeyCode::F1);
    world.run(0.3s);

    user.press(KeyCode::Escape);
    world.run(0.3s);
    user.click("Settings Buttons/Abilities");
    world.run(0.3s);
    // Nothing is pointed at on this page: it is expected to open on the current ability, the one
    // just taken from the wheel.
    EXPECT_EQ(textOf("Wheel Place/Wheel/Ability Description"), spanishOf(current()).spanishDescription);
    user.click("Abilities Menu/Footer/Back");
    user.click("Game Buttons/Resume");
    world.run(0.3s);

    choose("English");
    user.press(KeyCode::Escape);
    world.run(0.3s);
    user.click("Settings Buttons/Abilities");
    world.run(0.3s);
    // In English no table is needed, since the name shown is the ability's own and the description
    // is the one it carries.
    EXPECT_EQ(textOf("Wheel Place/Wheel/Ability Name"), current());
    EXPECT_EQ(textOf("Wheel Place/Wheel/Ability Description"),
              abilities->getAbilityByName(current())->abilityDescription);
    EXPECT_TRUE(world.takeFaults().empty());
}

// The ability pad's middle names its key as the keyboard prints it, "`", where it read "BackQuote", and the key
// works the current ability; a gamepad, which has no button for it, is shown the same key.
TEST_F(PlayAbilities, TheAbilityPadNamesItsKeyAsTheKeyboardPrintsIt)
{
    enter();
    const Ref<Text> key = findObject("Player HUD/Ability Pad/Current Key")->getComponent<Text>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->text(), "`");
    TestUser::screenshot("ability_pad_key.png");
    user.plugInGamepad();
    world.run(0.6s);
    user.press(GamepadButton::A);
    world.run(0.5s);
    // Asks for the label to be written anew now that the gamepad has been used. Otherwise the
    // check could pass on text left over from the keyboard.
    wheel->updateCurrentAbilityInputText();
    EXPECT_EQ(key->text(), "`");
}

TEST_F(PlayAbilities, OutsideTheGardenTheWheelsKeysDoNothing)
{
    // With a number goTo takes a lot. This is Lot 11 itself, which the garden lies behind, so the
    // player is near the garden but not in it.
    goTo(11, {0, 0, -11});
    world.run(0.5s);
    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    // Checked while the key is still down, because after release a closed wheel would prove
    // nothing.
    EXPECT_FALSE(wheel->selectingAbility);
    user.keyUp(KeyCode::F1);
    EXPECT_FALSE(wheel->dpadPanel->activeSelf());
}

TEST_F(PlayAbilities, ADpadKeyPressedOnTheOpenWheelTakesTheAbilityUnderTheArrow)
{
    enter();
    const std::string moved = wheel->abilitySlotInfoList[1]->Name;
    const Slot before = slotOf(moved);
    // F2 belongs to the slot up. Were the ability there already, the key would have nothing to
    // move and no old slot to empty.
    ASSERT_NE(before, up);

    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    // The same key that works a slot's ability in play puts the ability pointed at on that slot
    // while the wheel is open.
    user.press(KeyCode::F2);
    world.run(0.1s);
    EXPECT_EQ(onSlot(up), moved);
    EXPECT_EQ(onSlot(before), "") << "the slot that held it before is empty";
    // The move is recorded on both sides: the d-pad's slot holds the ability's name, and the
    // wheel's slot holds the direction. They have to agree.
    EXPECT_EQ(wheel->abilitySlotInfoList[1]->currentDpadDirection, playerAbilitiesUISystem::dpadDirection::up);
    user.keyUp(KeyCode::F1);
    world.run(0.2s);

    // The empty slot ignores its key.
    const std::string currentBefore = current();
    user.press(keyOf(before));
    world.run(0.2s);
    EXPECT_EQ(current(), currentBefore);
    // An index of -1 shows that the key was not taken as a press of any ability, which the
    // unchanged current ability alone would not prove.
    EXPECT_EQ(wheel->currentAbilityPressedIndex, -1);
}

TEST_F(PlayAbilities, TheLaserBurnsTheDummyWhileItsKeyIsHeld)
{
    // Facing the near dummy across the garden.
    enter({0, 0, -3.5f}, 90);
    ASSERT_TRUE(aimAt(chestOf("Near Dummy")));
    const Ref<health> dummy = findObject("Near Dummy")->getComponent<health>();
    const float full = dummy->getCurrentHealthAmount();
    const KeyCode laserKey = keyOf(slotOf("Laser"));

    user.keyDown(laserKey);
    world.run(1s);
    EXPECT_EQ(current(), "Laser");
    // A lower bound rather than an exact rate: a dummy that began at 100 would have to be below 92
    // after the second.
    EXPECT_LT(dummy->getCurrentHealthAmount(), full - 8);
    TestUser::screenshot("abilities_laser.png");

    user.keyUp(laserKey);
    world.run(0.2s);
    // Read 0.2 seconds after release, not at once, so that damage still under way does not count.
    // The next 0.6 seconds must then bring no change at all.
    const float after = dummy->getCurrentHealthAmount();
    world.run(0.6s);
    EXPECT_FLOAT_EQ(dummy->getCurrentHealthAmount(), after) << "let go, the beam is off";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayAbilities, TheTeleportCarriesThePlayerAcrossTheFence)
{
    enter({0.6f, 0, -3}, 0);
    const Ref<playerTeleportSystem> teleport = abilities->getAbilityByName("Teleport").as<playerTeleportSystem>();
    const KeyCode teleportKey = keyOf(slotOf("Teleport"));

    // Looking down at the ground beyond the bars.
    ASSERT_TRUE(aimAt(findObject(station)->transform()->transformPoint({0.6f, 0, 3.5f})));

    user.keyDown(teleportKey);
    world.run(0.2s);
    EXPECT_FALSE(teleport->teleportCanBeExecuted) << "a short press only gets ready";
    // Makes 0.8 seconds of holding in all, and by then the teleport must be ready and its mark
    // showing.
    world.run(0.6s);
    ASSERT_TRUE(teleport->teleportCanBeExecuted);
    ASSERT_TRUE(teleport->teleportMark->activeSelf());
    EXPECT_TRUE(teleport->teleportSurfaceFound);
    // Turned back into the garden's coordinates, where z above 1 means beyond the fence wherever
    // the garden stands in the world.
    const Vec3 target = findObject(station)->transform()->inverseTransformPoint(teleport->currentTeleportPosition);
    EXPECT_GT(target.z, 1) << "the mark lies beyond the fence";
    TestUser::screenshot("abilities_teleport_aim.png");

    user.keyUp(teleportKey);
    // Just a few steps, because the glide has to be caught while it is still going on.
    world.step(4);
    EXPECT_TRUE(teleport->teleportInProcess);
    EXPECT_TRUE(player->isActionActive()) << "he glides in his pose";
    TestUser::screenshot("abilities_teleport.png");
    const Ref<Image> slotIcon = wheel->dpadIconInfoList[slotOf("Teleport")]->icon;
    EXPECT_LT(slotIcon->fillAmount(), 0.5f) << "its slot fills up again over the cool-down";
    // runUntil gives false if the time runs out first, so a glide that never ends stops the test
    // here instead of hanging it.
    ASSERT_TRUE(world.runUntil([&] { return !teleport->teleportInProcess; }, 3s));
    EXPECT_GT(position().z, 1) << "he stands beyond the fence";
    // The icon was less than half full just after release. It must be full again within 1.2
    // seconds of the glide's end.
    EXPECT_TRUE(world.runUntil([&] { return slotIcon->fillAmount() >= 1; }, 1.2s));
    EXPECT_FALSE(teleport->teleportMark->activeSelf());
    world.run(0.5s);
    EXPECT_TRUE(player->isPlayerOnGround());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayAbilities, AMineIsSetByATapAndFiredByAHold)
{
    enter({-2.5f, 0, -5.5f}, 0);
    const Ref<manualDetonationMineSystem> mines = player->getComponent<manualDetonationMineSystem>();
    const KeyCode mineKey = keyOf(slotOf("Mine"));

    user.press(mineKey);
    world.run(0.3s);
    ASSERT_TRUE(mines->currentMine);
    // Kept here because the system lets go of its mine when it goes off, while the check below
    // still has to ask this very mine whether it was destroyed.
    const Ref<SceneObject> mine = mines->currentMine;

    // One at a time.
    user.press(mineKey);
    world.run(0.3s);
    // The same object, not just some mine: the second tap must neither replace the first one nor
    // fire it.
    EXPECT_EQ(mines->currentMine, mine);

    // Walked away, held and let go: it goes off, and the crates fly.
    goTo(station, {3, 0, -10}, 0);
    world.run(1s);
    // The place of the first crate before the blast. It has to end up more than 0.2 away from it,
    // which shows that the explosion pushes things.
    const Vec3 crate = findObject("Mine Crates")->transform()->child(0)->position();
    user.hold(mineKey, 0.7s);
    world.run(0.5s);
    EXPECT_FALSE(mines->currentMine);
    EXPECT_TRUE(mine->getComponent<destroyableObject>()->destroyed) << "it blew up";
    EXPECT_GT(Vec3::distance(findObject("Mine Crates")->transform()->child(0)->position(), crate), 0.2f);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Long Breath, once learnt, makes the room's air last twice as long.
TEST_F(PlayAbilities, WithLongBreathLearntTheRoomWithoutAirRunsTheMeterDownHalfAsFast)
{
    const Ref<oxygenSystem> oxygen = player->getComponent<oxygenSystem>();
    const Ref<playerSkillsSystem> skills = player->getComponent<playerSkillsSystem>();
    const int body = skills->getCategoryIndex("Body");
    // Learnt before the room is entered, so that the whole measurement runs at the new rate.
    ASSERT_EQ(skills->useSkillPoints(body, skills->getSkillIndex("Body", "Long Breath"), 1, false), 1);
    enter({0.6f, 0, 7.5f}, 180);
    ASSERT_TRUE(oxygen->usingOxygen);

    const float entering = oxygen->oxygenAmount;
    world.run(4s);
    // Without the skill four seconds cost 40, as the next test shows. Half of that is 20, with 1
    // to spare either way for the steps at the ends.
    EXPECT_NEAR(entering - oxygen->oxygenAmount, 20, 1);
}

TEST_F(PlayAbilities, TheRoomWithoutAirRunsTheMeterDownAndThenHurts)
{
    const Ref<oxygenSystem> oxygen = player->getComponent<oxygenSystem>();
    const Ref<health> life = player->getComponent<health>();
    enter({0.6f, 0, 7.5f}, 180);
    ASSERT_TRUE(oxygen->usingOxygen);
    EXPECT_TRUE(oxygen->oxygenObject->activeSelf());

    // Ten a second.
    const float entering = oxygen->oxygenAmount;
    world.run(4s);
    EXPECT_NEAR(entering - oxygen->oxygenAmount, 40, 1);
    // Being in the room does no harm in itself: while there is oxygen left, health stays at its
    // maximum.
    EXPECT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());

    // At ten a second, 7 seconds allow for 70 more on top of the 40 already used.
    ASSERT_TRUE(world.runUntil([&] { return oxygen->oxygenEmpty; }, 7s));
    // Taken when the meter empties, so that the loss measured next is that of the following 2.1
    // seconds alone. It must be 20 or more.
    const float healthAtEmpty = life->getCurrentHealthAmount();
    world.run(2.1s);
    EXPECT_LE(life->getCurrentHealthAmount(), healthAtEmpty - 20);

    // Out again, the meter refills after its delay and hides.
    goTo(station, {0.6f, 0, 2}, 180);
    world.run(0.3s);
    EXPECT_FALSE(oxygen->usingOxygen);
    // The 8 seconds have to cover both the delay before refilling starts and the refilling itself.
    ASSERT_TRUE(world.runUntil([&] { return oxygen->oxygenRefilled; }, 8s));
    EXPECT_FLOAT_EQ(oxygen->oxygenAmount, oxygen->originalOxygenAmount);
    EXPECT_TRUE(world.runUntil([&] { return !oxygen->oxygenObject->activeSelf(); }, 3s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayAbilities, TheAbilitiesPageMovesAnAbilityOffTheWheelAndBack)
{
    enter();
    const Ref<playerAbilitiesUIEditorSystem> editor = wheel->getComponent<playerAbilitiesUIEditorSystem>();
    const Ref<abilityInfo> mine = abilities->getAbilityByName("Mine");
    const Slot mineSlot = slotOf("Mine");
    // The slot is used as an index further down, so the mine must really be on the d-pad at the
    // start.
    ASSERT_GE(mineSlot, 0);

    user.press(KeyCode::Escape);
    world.run(0.3s);
    user.click("Settings Buttons/Abilities");
    world.run(0.3s);
    ASSERT_TRUE(editor->abilitiesUIEditorActive);
    TestUser::screenshot("abilities_editor.png");

    // Drags as a hand would. The press gets a step of its own, then the pointer passes through ten
    // points, one a step, with frame 5 halfway. Three steps after release let the drop take effect
    // before anything is checked.
    const auto dragFromTo = [&](Vec2 from, Vec2 to) {
        user.moveMouseTo(from);
        world.step();
        user.keyDown(KeyCode::Mouse0);
        world.step();
        for (int frame = 1; frame <= 10; ++frame) {
            user.moveMouseTo(Vec2::lerp(from, to, frame / 10.0f));
            world.step();
        }
        user.keyUp(KeyCode::Mouse0);
        world.step(3);
    };

    // The mine's slot, dragged off the wheel onto the list.
    const int index = wheel->getAbilityIndexByName("Mine");
    // The icon's x and y are used directly as the place on the screen where the drag begins.
    const Vec3 icon = wheel->abilitySlotInfoList[index]->abilityIcon->transform()->position();
    dragFromTo({icon.x, icon.y}, TestUser::centreOf("Abilities Menu/Body/List"));
    EXPECT_FALSE(mine->abilityCanBeShownOnWheelSelection);
    EXPECT_FALSE(wheel->abilitySlotInfoList[index]->slotActive);
    EXPECT_EQ(onSlot(mineSlot), "") << "it left the d-pad too";
    ASSERT_TRUE(editor->abilitySlotInfoList[index]->slot->activeSelf()) << "the list shows it";
    EXPECT_EQ(shownSlots(), 3);

    // A list slot whose name no wheel slot knows has no ability to move: nothing changes, and nothing breaks.
    const Vec2 entry =
        TestUser::centreOf("Abilities Menu/Body/List/Viewport/Content/Ability Slot " + toText(index + 1));
    // The name is spoiled for this one drag and put back afterwards. Left as it is, it would make
    // the drag back onto the wheel fail as well.
    editor->abilitySlotInfoList[index]->Name = "Nobody";
    dragFromTo(entry, TestUser::centreOf("Abilities Menu/Body/Wheel Zone"));
    EXPECT_FALSE(mine->abilityCanBeShownOnWheelSelection);
    // Proves that the drag reached the entry and was refused. A drag that missed it would also
    // have left everything unchanged.
    EXPECT_TRUE(world.logged("ability index not found"));
    editor->abilitySlotInfoList[index]->Name = "Mine";

    // And back from the list onto the wheel: it takes the first empty slot of the d-pad.
    world.run(0.1s);
    // The list's objects are numbered from 1 and the index from 0, so an ability at index 2 is
    // found under "Ability Slot 3".
    dragFromTo(TestUser::centreOf("Abilities Menu/Body/List/Viewport/Content/Ability Slot " + toText(index + 1)),
               TestUser::centreOf("Abilities Menu/Body/Wheel Zone"));
    EXPECT_TRUE(mine->abilityCanBeShownOnWheelSelection);
    EXPECT_EQ(shownSlots(), 4);
    // Its old slot was emptied when it left and is now the first empty one, so the mine comes back
    // to where it was.
    EXPECT_EQ(onSlot(mineSlot), "Mine");
    EXPECT_FALSE(editor->abilitySlotInfoList[index]->slot->activeSelf());

    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayAbilities, AGamepadOpensTheWheelOnItsBumperAndUsesTheDpad)
{
    user.plugInGamepad();
    world.run(0.6s);
    enter({0, 0, -3.5f}, 90);
    ASSERT_TRUE(aimAt(chestOf("Near Dummy")));
    const Ref<health> dummy = findObject("Near Dummy")->getComponent<health>();
    const float full = dummy->getCurrentHealthAmount();

    // The laser's slot is on the D-pad's bottom: held, it burns.
    ASSERT_EQ(slotOf("Laser"), down);
    // On this axis +1 is the D-pad's bottom and 0 lets it go.
    user.moveAxis(GamepadAxis::DPadY, 1);
    world.run(1s);
    EXPECT_EQ(current(), "Laser");
    EXPECT_LT(dummy->getCurrentHealthAmount(), full - 8);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.run(0.2s);

    user.buttonDown(GamepadButton::LeftBumper);
    world.run(0.3s);
    EXPECT_TRUE(wheel->selectingAbility);
    user.moveRightStick({-1, 0});
    world.run(0.6s);
    // The stick goes back to the middle while the bumper is still held, and the slot it pointed at
    // must stay chosen.
    user.moveRightStick({0, 0});
    world.run(0.1s);
    ASSERT_TRUE(wheel->closestSlot) << "the stick steers the pointer";
    // Copied before the bumper is let go, so that the last check does not depend on what the wheel
    // keeps once it has closed.
    const std::string chosen = wheel->closestSlot->Name;
    EXPECT_EQ(chosen, wheel->abilitySlotInfoList[1]->Name) << "to the left";
    user.buttonUp(GamepadButton::LeftBumper);
    world.run(0.3s);
    EXPECT_FALSE(wheel->selectingAbility);
    EXPECT_EQ(current(), chosen);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayAbilities, ASteadyFrameAllocatesNothingWithTheWheelOpenOrTheLaserBurning)
{
    enter({0, 0, -3.5f}, 90);
    ASSERT_TRUE(aimAt(chestOf("Near Dummy")));
    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    user.moveMouseBy({-200, 0});
    // Opening the wheel and moving to a slot may allocate. Half a second lets that pass, so that
    // the count covers steady frames.
    world.run(0.5s);
    {
        // The counter lives in a block of its own, which keeps the key presses before and after
        // out of the count.
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the wheel open";
    }
    user.keyUp(KeyCode::F1);
    world.run(0.3s);

    // At the houses' wall, so that what is measured is the beam, not the dummy's numbers.
    ASSERT_TRUE(aimAt(findObject(station)->transform()->transformPoint({6.5f, 1.5f, -5})));
    const KeyCode laserKey = keyOf(slotOf("Laser"));
    user.keyDown(laserKey);
    // The start of the beam is left out of the count in the same way.
    world.run(0.5s);
    {
        const AllocationCounter allocations;
        world.run(1s);
        EXPECT_EQ(allocations.count(), 0) << "with the laser burning";
    }
    user.keyUp(laserKey);
}

namespace {

// Built on PlaySession directly and not on PlayAbilities, since the session needs other arguments
// here. The order of the bases matters as it does there.
class PlayAbilitiesByTouch : public testing::Test, public PlaySession, public AbilitiesAtHand {
protected:
    PlayAbilitiesByTouch() : PlaySession(60, true), AbilitiesAtHand(player) {}
};

}

TEST_F(PlayAbilitiesByTouch, AFingerHeldOnTheButtonOpensTheWheelAndATapOnASlotUsesIt)
{
    goTo(station, {0, 0, -8}, 0);
    world.run(0.5s);
    ASSERT_TRUE(findObject("On Foot/Ability Wheel")->activeSelf());

    // Held a second, the finger opens the wheel; slid left, it takes the second ability at release.
    const Vec2 button = TestUser::centreOf("On Foot/Ability Wheel");
    user.fingerDown(0, button);
    world.run(1.2s);
    ASSERT_TRUE(wheel->selectingAbility);
    // A single finger: the wheel starts where it is, not at a second touch that does not exist.
    EXPECT_EQ(Vec2(wheel->initialTouchPosition.x, wheel->initialTouchPosition.y), button);
    TestUser::screenshot("abilities_wheel.png");
    const std::string target = wheel->abilitySlotInfoList[1]->Name;
    const Vec2 centre = Screen::size() * 0.5f;
    for (int step = 1; step <= 10; step++) {
        // The finger ends 300 to the left of the screen's centre, not of the button, since the
        // button may lie anywhere. It gets there in ten steps, each seen by the game.
        user.fingerMove(0, Vec2::lerp(button, centre - Vec2(300, 0), step / 10.0f));
        world.step();
    }
    world.run(0.2s);
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, target);
    user.fingerUp(0);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingAbility);
    EXPECT_EQ(current(), target);

    // A tap on the d-pad's slot of the mine sets one.
    const Ref<manualDetonationMineSystem> mines = player->getComponent<manualDetonationMineSystem>();
    const std::string slotName = wheel->dpadIconInfoList[slotOf("Mine")]->Name;
    const Vec2 slot = TestUser::centreOf("Ability Pad/" + slotName);
    // Down for three steps, this is a tap, in contrast to the long hold that opened the wheel. It
    // both makes the mine current and sets one.
    user.fingerDown(1, slot);
    world.step(3);
    user.fingerUp(1);
    world.run(0.3s);
    EXPECT_EQ(current(), "Mine");
    EXPECT_TRUE(mines->currentMine);

    // On the abilities page a finger drags the laser off the wheel.
    user.click("General/Pause");
    world.run(0.4s);
    user.click("Settings Buttons/Abilities");
    world.run(0.4s);
    const int laser = wheel->getAbilityIndexByName("Laser");
    const Vec3 icon = wheel->abilitySlotInfoList[laser]->abilityIcon->transform()->position();
    const Vec2 from(icon.x, icon.y);
    const Vec2 to = TestUser::centreOf("Abilities Menu/Body/List");
    user.fingerDown(0, from);
    world.step();
    // Ten small moves, one a step, as in the mouse's drag, so that the page sees the finger travel
    // instead of jump.
    for (int frame = 1; frame <= 10; ++frame) {
        user.fingerMove(0, Vec2::lerp(from, to, frame / 10.0f));
        world.step();
    }
    user.fingerUp(0);
    world.step(3);
    EXPECT_FALSE(abilities->getAbilityByName("Laser")->abilityCanBeShownOnWheelSelection);
    EXPECT_TRUE(world.takeFaults().empty());
}

namespace {

class PlayGrantedAbilities : public PlayAbilities {
protected:
    /// Holds the wheel open, points at the ability's slot and lets go.
    void chooseOnWheel(const std::string& name)
    {
        user.keyDown(KeyCode::F1);
        world.run(0.3s);
        const int index = wheel->getAbilityIndexByName(name);
        // Read once the wheel is open. Pointing at the icon itself works for any number of slots,
        // whereas a fixed move to the side would not: seven slots stand about 51 degrees apart.
        const Vec3 icon = wheel->abilitySlotInfoList[index]->abilityIcon->transform()->position();
        user.moveMouseTo(Vec2(icon.x, icon.y));
        world.run(0.3s);
        user.keyUp(KeyCode::F1);
        world.run(0.2s);
    }
};

}

TEST_F(PlayGrantedAbilities, ThePadPutsStealthTheWhistleAndGravityOnTheWheelAndTheirKeyUsesThem)
{
    enter({-3.9f, 0, -7.6f}, 180);
    // Shows that it is the walk onto the pad that grants the ability, and that he did not have it
    // before.
    EXPECT_FALSE(abilities->getAbilityByName("Stealth")->abilityEnabled);
    user.hold(KeyCode::W, 0.9s);
    world.run(0.2s);
    ASSERT_TRUE(abilities->getAbilityByName("Stealth")->abilityEnabled);
    EXPECT_TRUE(abilities->getAbilityByName("Whistle")->abilityEnabled);
    EXPECT_TRUE(abilities->getAbilityByName("Gravity")->abilityEnabled);
    user.keyDown(KeyCode::F1);
    world.run(0.3s);
    // The four he had and the three just granted.
    EXPECT_EQ(shownSlots(), 7);
    TestUser::screenshot("abilities_stealth_on_wheel.png");
    user.keyUp(KeyCode::F1);
    world.run(0.2s);

    // Stealth: the Ability key hides him from watchers, and shows him again.
    chooseOnWheel("Stealth");
    ASSERT_EQ(current(), "Stealth");
    user.press(KeyCode::BackQuote);
    world.run(0.1s);
    EXPECT_TRUE(player->isCharacterInStealthMode());
    EXPECT_FALSE(player->isCharacterVisibleToAI());
    // The key is a switch for this ability: the first press hides him and the second undoes it, so
    // both states are checked each time.
    user.press(KeyCode::BackQuote);
    world.run(0.1s);
    EXPECT_FALSE(player->isCharacterInStealthMode());
    EXPECT_TRUE(player->isCharacterVisibleToAI());

    // The whistle: a call that carries.
    chooseOnWheel("Whistle");
    ASSERT_EQ(current(), "Whistle");
    const auto call = abilities->getAbilityByName("Whistle")->getComponent<AudioSource>();
    // Silent before the press, so the sound found two steps later comes from the key.
    EXPECT_FALSE(call->isPlaying());
    user.press(KeyCode::BackQuote);
    world.step(2);
    EXPECT_TRUE(call->isPlaying());

    // Gravity: nothing here; in the gravity lot, where the power works, it turns him over and back.
    chooseOnWheel("Gravity");
    ASSERT_EQ(current(), "Gravity");
    const auto gravity = player->getComponent<gravitySystem>();
    user.press(KeyCode::BackQuote);
    world.run(0.2s);
    // Here the press must change nothing. The same key has its effect in the other lot, which
    // shows that the place decides, not the ability alone.
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    goTo(5, {0, 0, -4});
    world.run(1s);
    user.press(KeyCode::BackQuote);
    EXPECT_TRUE(world.runUntil([&] { return !gravity->isUsingRegularGravity(); }, 1s));
    world.run(0.6s);
    TestUser::screenshot("abilities_gravity_over.png");
    user.press(KeyCode::BackQuote);
    EXPECT_TRUE(world.runUntil([&] { return gravity->isUsingRegularGravity(); }, 1s));
    EXPECT_TRUE(world.takeFaults().empty());
}

}
