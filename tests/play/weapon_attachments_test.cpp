// The rifle's attachments on the shooting range: the editor opened with Y, attachments switched by button and by
// number key, the gun changed by them, the underbarrel launcher fired with P, and a cancelled editor.
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "platform/input/Screen.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/laserAttachment.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayWeaponAttachments : public testing::Test, public PlaySession {
protected:
    PlayWeaponAttachments()
    {
        goTo(rangeLot, {-5, 0, -8});
        user.press(KeyCode::H);
        world.runUntil([&] { return drawn(); }, 3s);
        user.scroll(1);
        world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s);
        rifle = hub->getIKWeaponSystem("Rifle");
        attachments = rifle->getWeaponAttachmentSystem();
    }

    bool drawn() const { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }

    void openEditor()
    {
        user.press(KeyCode::Y);
        ASSERT_TRUE(
            world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    }

    void closeEditor()
    {
        user.press(KeyCode::Y);
        ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
        world.run(0.5s);
    }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<IKWeaponSystem> rifle;
    Ref<weaponAttachmentSystem> attachments;
};

}

TEST_F(PlayWeaponAttachments, SwitchedInTheEditorTheyChangeTheGun)
{
    ASSERT_EQ(hub->getCurrentWeaponName(), "Rifle");
    ASSERT_TRUE(attachments);
    playerWeaponSystem& firing = *rifle->getWeaponSystemManager();
    EXPECT_FALSE(firing.silencerActive);

    openEditor();
    EXPECT_TRUE(attachments->currentWeaponAttachmentsMenu->activeSelf());
    EXPECT_FALSE(player->canMove);

    // The silencer by its button, the scope by its number key, and under the barrel the launcher and then the
    // laser, one press of 3 each.
    user.click("Attachment Slot (Silencer)");
    world.run(0.2s);
    user.press(KeyCode::Alpha1);
    world.run(0.2s);
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    const Ref<SceneObject> launcherObject =
        attachments->attachmentInfoList[2]->attachmentPlaceInfoList[0]->attachmentObject;
    EXPECT_TRUE(launcherObject->activeSelf());
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    EXPECT_FALSE(launcherObject->activeSelf());
    const Ref<laserAttachment> laser = findObject("Laser Sight")->getComponentInChildren<laserAttachment>();
    EXPECT_TRUE(laser->laserEnabled);
    EXPECT_TRUE(firing.silencerActive);
    EXPECT_TRUE(firing.usingSight);

    // A press of the applied attachment's button changes nothing.
    user.click("Attachment Slot (Silencer)");
    world.run(0.2s);
    EXPECT_TRUE(firing.silencerActive);

    // Back to the launcher, and out of the editor.
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    EXPECT_EQ(attachments->attachmentInfoList[2]->currentAttachmentSelectedIndex, 1);
    EXPECT_FALSE(laser->laserEnabled);
    closeEditor();
    EXPECT_TRUE(player->canMove);

    // Aimed, P fires the launcher's one round and the rifle keeps its magazine.
    const Ref<weaponSystem> launcher = launcherObject->getComponent<weaponSystem>();
    const int rifleRounds = firing.getWeaponClipSize();
    ASSERT_TRUE(world.runUntil([&] { return rifle->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson && !rifle->isWeaponMoving(); }, 3s));
    world.run(0.3s);
    EXPECT_EQ(launcher->getClipSize(), 1);
    user.press(KeyCode::P);
    world.run(0.2s);
    EXPECT_EQ(launcher->getClipSize(), 0);
    EXPECT_EQ(firing.getWeaponClipSize(), rifleRounds);
    EXPECT_EQ(hub->attachmentAmmoText->text(), "0");
    // It reloads from its own reserve.
    ASSERT_TRUE(world.runUntil([&] { return launcher->getClipSize() == 1; }, 3s));
    EXPECT_EQ(launcher->getRemainAmmo(), 1);
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayWeaponAttachments, AMenuOpenedAgainShowsTheButtonsOfSelectedAttachmentsAndLeavesTheOthersAsBuilt)
{
    ASSERT_TRUE(attachments);
    weaponAttachmentSystem::attachmentInfo& silencer = *attachments->attachmentInfoList[1]->attachmentPlaceInfoList[0];
    weaponAttachmentSystem::attachmentInfo& laser = *attachments->attachmentInfoList[2]->attachmentPlaceInfoList[1];
    ASSERT_EQ(silencer.Name, "Silencer");
    ASSERT_EQ(laser.Name, "Laser Sight");
    silencer.attachmentEnabled = false;
    laser.attachmentEnabled = false;
    const auto buttonShown = [](const weaponAttachmentSystem::attachmentInfo& attachment) {
        return attachment.attachmentSlotManager->slotButton->object()->activeSelf();
    };

    // Built with neither owned, the menu hides both buttons.
    openEditor();
    EXPECT_FALSE(buttonShown(silencer));
    EXPECT_FALSE(buttonShown(laser));
    closeEditor();

    // Owned without being picked up or selected, the silencer's button stays as the menu was built; the picked-up
    // laser is selected and shows its button and its mark.
    silencer.attachmentEnabled = true;
    ASSERT_TRUE(attachments->pickupAttachment("Laser Sight"));
    openEditor();
    EXPECT_FALSE(buttonShown(silencer));
    EXPECT_TRUE(buttonShown(laser));
    EXPECT_TRUE(laser.attachmentSlotManager->attachmentSelectedIcon->activeSelf());
    closeEditor();
}

TEST_F(PlayWeaponAttachments, EveryPressOfANumberKeyTakesTheNextChoiceWhateverFrameItFallsIn)
{
    openEditor();
    const Shared<weaponAttachmentSystem::attachmentPlace>& underBarrel = attachments->attachmentInfoList[2];
    ASSERT_EQ(underBarrel->currentAttachmentSelectedIndex, 0);

    // Physics steps come 50 times a second and frames 60, so one frame in six has no step; seven frames between
    // presses puts one press in each of the six.
    const int expected[] = {1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
    for (int press = 0; press < std::size(expected); press++) {
        user.press(KeyCode::Alpha3);
        world.step(7);
        EXPECT_EQ(underBarrel->currentAttachmentSelectedIndex, expected[press]) << "press " << press + 1;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayWeaponAttachments, TheLaserSightDrawsItsBeamToWhatTheRifleAimsAtWithADot)
{
    openEditor();
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    user.press(KeyCode::Alpha3);
    world.run(0.2s);
    closeEditor();

    const Ref<laserAttachment> laser = findObject("Laser Sight")->getComponentInChildren<laserAttachment>();
    ASSERT_TRUE(laser->laserEnabled);
    ASSERT_TRUE(world.runUntil([&] { return rifle->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson && !rifle->isWeaponMoving(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return laser->hittingSurface && laser->laserDotActive; }, 2s));

    // The beam runs from the barrel to the surface under the reticle, where the dot sits.
    ASSERT_EQ(laser->lRenderer->positions.size(), 2);
    EXPECT_GT(Vec3::distance(laser->lRenderer->position(0), laser->lRenderer->position(1)), 3);
    EXPECT_LT(Vec3::distance(laser->laserDot->transform()->position(), laser->hitPointPosition), 0.05f);
    EXPECT_TRUE(laser->laserDot->activeSelf());

    // Held on one surface, the beam's contact event fires once for it, not every frame.
    int contacts = 0;
    laser->sendMessageOnContact = true;
    laser->contantFunctions.addListener(nullptr, [&contacts] { ++contacts; });
    laser->lastObjectDetected = nullptr;
    world.run(1s);
    ASSERT_TRUE(laser->hittingSurface);
    EXPECT_EQ(contacts, 1);

    // Lowered, the beam rests along the gun and the dot goes once nothing agrees on a surface.
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);
    EXPECT_FALSE(laser->laserCanBeUsed);
    EXPECT_TRUE(world.takeFaults().empty());
}

// The gun bench at the firing line's left end: a use opens the editor of the gun in hand, whose attachments then
// switch as by Y, and the next use closes it and gives the character back.
TEST_F(PlayWeaponAttachments, TheGunBenchOpensTheEditorOfTheGunInHandAndShutsItAgain)
{
    goTo(rangeLot, {-8.2f, 0, -8}, -90);
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    EXPECT_TRUE(hub->openWeaponAttachmentsMenuPaused);
    EXPECT_TRUE(attachments->currentWeaponAttachmentsMenu->activeSelf());

    user.click("Attachment Slot (Silencer)");
    world.run(0.2s);
    EXPECT_TRUE(rifle->getWeaponSystemManager()->silencerActive);

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
    world.run(0.5s);
    EXPECT_FALSE(hub->openWeaponAttachmentsMenuPaused);
    EXPECT_FALSE(attachments->currentWeaponAttachmentsMenu->activeSelf());
    EXPECT_TRUE(player->canMove);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayWeaponAttachments, ACancelledEditorPutsTheCameraBackAndGivesTheCharacterBack)
{
    const Ref<Transform> camera = hub->getMainCameraTransform();
    const Ref<Transform> parent = camera->parent();
    openEditor();
    EXPECT_NE(camera->parent(), parent);

    attachments->cancelWeaponAttachmentEditor();
    world.run(0.3s);
    EXPECT_EQ(camera->parent(), parent);
    EXPECT_NE(camera->parent(), camera);
    EXPECT_TRUE(player->canMove);
    EXPECT_FALSE(hub->editingWeaponAttachments);
    EXPECT_FALSE(attachments->currentWeaponAttachmentsMenu->activeSelf());

    // The editor opens again afterwards.
    openEditor();
    closeEditor();
    EXPECT_EQ(camera->parent(), parent);
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

namespace {

struct EditorScreen {
    int width, height;
    bool phone;
    bool firstPerson = false;
};

/// The Training Ground on a screen of that shape, with the rifle drawn on the range.
class AttachmentEditorLayout : public testing::TestWithParam<EditorScreen>, public PlaySession {
protected:
    AttachmentEditorLayout() : PlaySession(60, GetParam().phone)
    {
        Screen::setResolution(GetParam().width, GetParam().height, false);
        goTo(rangeLot, {-5, 0, -8});
        if (GetParam().firstPerson) {
            user.press(KeyCode::V);
            world.run(1s);
        }
        if (GetParam().phone) {
            user.click("Touch Buttons/Weapons/Draw Weapon");
            world.runUntil([&] { return drawn(); }, 3s);
            user.click("Touch Buttons/Weapons/Next Weapon");
        } else {
            user.press(KeyCode::H);
            world.runUntil([&] { return drawn(); }, 3s);
            user.scroll(1);
        }
        world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s);
        attachments = hub->getIKWeaponSystem("Rifle")->getWeaponAttachmentSystem();
    }

    bool drawn() const { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<weaponAttachmentSystem> attachments;
};

/// The boxes of what is shown under `under`, at any depth, but for the invisible layout holders.
void addShownWidgets(const Ref<Transform>& under, std::vector<campaign::Box>& boxes)
{
    for (int i = 0; i < under->childCount(); i++) {
        const Ref<SceneObject> child = under->child(i)->object();
        if (!child->activeInHierarchy()) continue;
        if (child->getComponent<Image>() || child->getComponent<Text>() || child->getComponent<RawImage>())
            boxes.push_back(campaign::boxOf(child));
        addShownWidgets(child->transform(), boxes);
    }
}

}

// The editor's heading, hint, place panels, their buttons and the lines to the gun lie on the screen and clear of the
// HUD that stays shown: the bars, the compass, the weapon's panel, the minimap, the weapons bar and, on a phone, the
// touch controls.
TEST_P(AttachmentEditorLayout, TheEditorLiesOnTheScreenAndClearOfTheHud)
{
    ASSERT_TRUE(attachments);
    // A phone opens the editor by its on-screen button, which stays shown beside it to shut it again.
    if (GetParam().phone)
        user.click("Touch Buttons/Weapons/Weapon Attachments");
    else
        user.press(KeyCode::Y);
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    world.run(0.5s);

    std::vector<campaign::Box> hud;
    for (const std::string_view name :
         {"Status Bars", "Energy Bar", "Energy Bar/Label", "Compass", "Weapons HUD", "Map Window"}) {
        const Ref<SceneObject> widget = findObject(name);
        if (widget && widget->activeInHierarchy()) hud.push_back(campaign::boxOf(widget));
    }
    const Ref<SceneObject> slots = findObject("Quick Access Slots");
    ASSERT_TRUE(slots && slots->activeInHierarchy());
    for (int i = 0; i < slots->transform()->childCount(); ++i)
        if (const Ref<SceneObject> slot = slots->transform()->child(i)->object(); slot->activeInHierarchy())
            hud.push_back(campaign::boxOf(slot));
    if (GetParam().phone) {
        for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
            if (button->object()->activeInHierarchy()) hud.push_back(campaign::boxOf(button->object()));
        for (const Ref<touchJoystick>& stick : findAllInScene<touchJoystick>())
            if (stick->object()->activeInHierarchy() && stick->showJoystick && stick->baseRectTransform)
                hud.push_back(campaign::boxOf(stick->baseRectTransform->object()));
    }
    ASSERT_GE(hud.size(), 5);

    std::vector<campaign::Box> editor;
    addShownWidgets(attachments->currentWeaponAttachmentsMenu->transform(), editor);
    ASSERT_GE(editor.size(), 3 * 4);
    const Vec2 screen = Screen::size();
    for (const campaign::Box& box : editor) {
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x && box.max.y <= screen.y)
            << box.name << " leaves the screen: " << toText(box.min) << " to " << toText(box.max);
        for (const campaign::Box& other : hud)
            EXPECT_FALSE(box.overlaps(other))
                << box.name << " lies over " << other.name << ": " << toText(box.min) << " to " << toText(box.max);
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, AttachmentEditorLayout,
                         testing::Values(EditorScreen{1280, 720, false}, EditorScreen{1024, 768, false},
                                         EditorScreen{1920, 1080, false}, EditorScreen{1280, 720, true},
                                         EditorScreen{2400, 1080, true}, EditorScreen{1280, 720, false, true},
                                         EditorScreen{1920, 1080, false, true}),
                         [](const testing::TestParamInfo<EditorScreen>& info) {
                             return fmt::format("{}x{}{}{}", info.param.width, info.param.height,
                                                info.param.phone ? "Phone" : "Desktop",
                                                info.param.firstPerson ? "FirstPerson" : "");
                         });

namespace {

/// The Training Ground's range on a phone, with no gun drawn.
class AttachmentEditorOnAPhone : public testing::Test, public PlaySession {
protected:
    AttachmentEditorOnAPhone() : PlaySession(60, true) { goTo(rangeLot, {-5, 0, -8}); }

    bool drawn() const { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
};

}

// A phone opens and shuts the editor by a button of its own, shown only while the gun in hand has attachments: the
// rifle's, not the pistol's. It takes the place of the fists' buttons, which the drawn gun puts away, and its hint
// names it rather than the keys. Before, the editor's one way in was the Y key, which a phone does not have.
TEST_F(AttachmentEditorOnAPhone, OpensAndShutsByItsOwnButtonWhileTheRifleIsDrawn)
{
    const Ref<SceneObject> button = findObject("Touch Buttons/Weapons/Weapon Attachments", Inactive::include);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with no gun drawn";
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    ASSERT_EQ(hub->getCurrentWeaponName(), "Pistol");
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with the pistol, which has no attachments";

    user.click("Touch Buttons/Weapons/Next Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s));
    ASSERT_TRUE(button->activeInHierarchy());
    const campaign::Box own = campaign::boxOf(button);
    const Vec2 screen = Screen::size();
    EXPECT_TRUE(own.min.x >= 0 && own.min.y >= 0 && own.max.x <= screen.x && own.max.y <= screen.y);
    for (const Ref<touchButtonListener>& other : findAllInScene<touchButtonListener>())
        if (other->object() != button && other->object()->activeInHierarchy())
            EXPECT_FALSE(own.overlaps(campaign::boxOf(other->object()))) << "over " << other->object()->path();

    const Ref<weaponAttachmentSystem> attachments = hub->getIKWeaponSystem("Rifle")->getWeaponAttachmentSystem();
    user.click("Touch Buttons/Weapons/Weapon Attachments");
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    const Ref<Transform> menu = attachments->currentWeaponAttachmentsMenu->transform();
    EXPECT_TRUE(menu->find("Phone Hint")->object()->activeInHierarchy());
    EXPECT_FALSE(menu->find("Hint")->object()->activeInHierarchy());
    EXPECT_TRUE(button->activeInHierarchy()) << "nothing on the screen shuts the editor";
    if (const char* file = std::getenv("TORVANE_ATTACHMENTS_PHONE_SHOT")) TestUser::screenshot(file);

    user.click("Touch Buttons/Weapons/Weapon Attachments");
    ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
    EXPECT_TRUE(player->canMove);

    // Back to the pistol, and then away: the button goes with the rifle.
    user.click("Touch Buttons/Weapons/Next Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() != "Rifle" && drawn(); }, 4s));
    EXPECT_FALSE(button->activeInHierarchy());
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(world.takeFaults().empty());
}

// A phone fires what the rifle carries under its barrel by a button of its own, shown while the rifle is drawn with its
// grenade launcher on: put on in the editor, it comes; put away with the rifle, it goes, and comes back with the draw.
// Before, the launcher's one trigger was the P key, which a phone does not have.
TEST_F(AttachmentEditorOnAPhone, FiresTheGrenadeLauncherByItsOwnButtonWhileItIsOn)
{
    const Ref<SceneObject> button = findObject("Touch Buttons/Weapons/Secondary Action", Inactive::include);
    ASSERT_TRUE(button);
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    user.click("Touch Buttons/Weapons/Next Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s));
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with nothing under the barrel";

    const Ref<IKWeaponSystem> rifle = hub->getIKWeaponSystem("Rifle");
    const Ref<weaponAttachmentSystem> attachments = rifle->getWeaponAttachmentSystem();
    user.click("Touch Buttons/Weapons/Weapon Attachments");
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    user.click("Attachment Slot (Grenade Launcher)");
    world.run(0.2s);
    user.click("Touch Buttons/Weapons/Weapon Attachments");
    ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
    ASSERT_TRUE(button->activeInHierarchy()) << "the launcher is on, with no button to fire it";
    const campaign::Box own = campaign::boxOf(button);
    for (const Ref<touchButtonListener>& other : findAllInScene<touchButtonListener>())
        if (other->object() != button && other->object()->activeInHierarchy())
            EXPECT_FALSE(own.overlaps(campaign::boxOf(other->object()))) << "over " << other->object()->path();

    // Aimed with one thumb, the other fires the launcher's round; the rifle keeps its magazine.
    const Ref<weaponSystem> launcher =
        attachments->attachmentInfoList[2]->attachmentPlaceInfoList[0]->attachmentObject->getComponent<weaponSystem>();
    const int rifleRounds = rifle->getWeaponSystemManager()->getWeaponClipSize();
    ASSERT_EQ(launcher->getClipSize(), 1);
    user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson && !rifle->isWeaponMoving(); }, 3s));
    world.run(0.3s);
    user.click("Touch Buttons/Weapons/Secondary Action");
    world.run(0.2s);
    EXPECT_EQ(launcher->getClipSize(), 0);
    EXPECT_EQ(rifle->getWeaponSystemManager()->getWeaponClipSize(), rifleRounds);
    user.fingerUp(2);
    world.run(0.5s);

    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with the rifle put away";
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s));
    EXPECT_TRUE(button->activeInHierarchy()) << "not back with the rifle";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The editor does not open while the rifle is aimed, and its gear button stayed on the screen all the same, pressing
// nothing. It steps aside while the player aims and comes back as the aim ends; the rifle put away while aimed ends
// its aim after its keep, and the button stays away with it.
TEST_F(AttachmentEditorOnAPhone, TheGearStepsAsideWhileTheRifleIsAimed)
{
    const Ref<SceneObject> button = findObject("Touch Buttons/Weapons/Weapon Attachments", Inactive::include);
    ASSERT_TRUE(button);
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    user.click("Touch Buttons/Weapons/Next Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s));
    ASSERT_TRUE(button->activeInHierarchy());
    // The rifle's hands come to the grip a moment after the draw; an aim pressed before then does not take.
    const auto ready = [&] { return hub->currentIKWeapon && hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); };
    ASSERT_TRUE(world.runUntil(ready, 4s));

    user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    ASSERT_TRUE(world.runUntil([&] { return hub->isAimingWeapons(); }, 3s));
    EXPECT_FALSE(button->activeInHierarchy()) << "shown while aiming";
    world.run(0.5s);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown while aimed";
    // A phone's Aim is tapped on, and tapped again to lower the gun.
    user.fingerUp(2);
    world.run(0.3s);
    user.click("Touch Buttons/Weapons/Aim");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isAimingWeapons(); }, 3s));
    EXPECT_TRUE(button->activeInHierarchy()) << "not back as the aim ended";

    // Aimed, then put away.
    ASSERT_TRUE(world.runUntil(ready, 4s));
    user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    ASSERT_TRUE(world.runUntil([&] { return hub->isAimingWeapons() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_FALSE(button->activeInHierarchy()) << "shown while aimed again";
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isPlayerCarringWeapon() && !hub->isAimingWeapons(); }, 3s));
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with the rifle put away while aimed";
    user.fingerUp(2);
    world.run(0.5s);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown as the finger left the aim's place";
    EXPECT_TRUE(world.takeFaults().empty());
}

}
