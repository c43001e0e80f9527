// The Training Ground's captions and signs, and the player's menus, read in the language chosen in the pause menu.
#include "input/actions/inputManager.h"
#include "input/rebinding/editButtonInput.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "ui/map/mapUISystem.h"
#include "ui/map/system/mapSystem.h"

#include <algorithm>
#include <sstream>

namespace Torvane {

namespace {

/// The texts of the world's captions and signs that the device shows, by their objects' paths.
std::map<std::string, std::string> shownCaptions()
{
    std::map<std::string, std::string> captions;
    for (const auto& mesh : findAllInScene<TextMesh>())
        if (mesh->getComponent<languageCheckerUIElement>()) captions[mesh->object()->path()] = mesh->text();
    return captions;
}

class PlayCaptionsLanguage : public testing::TestWithParam<bool>, public PlaySession {
protected:
    PlayCaptionsLanguage() : PlaySession(60, GetParam()) {}

    void chooseSpanish()
    {
        togglePause();
        user.click("Settings Buttons/Language");
        user.click("Language Menu/Body/Spanish");
        user.click("Language Menu/Footer/Back");
        togglePause();
    }

    /// As the device would: its key, or a phone's button.
    void togglePause()
    {
        if (GetParam())
            user.click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.run(0.5s);
    }

    std::string captionOf(std::string_view path) const
    {
        const auto object = findObject(path, Inactive::include);
        const auto mesh = object ? object->getComponent<TextMesh>() : nullptr;
        return mesh ? mesh->text() : "(no " + std::string(path) + ")";
    }
};

}

TEST_P(PlayCaptionsLanguage, EveryCaptionAndSignIsInSpanishOnceChosenAndInEnglishBefore)
{
    const bool phone = GetParam();
    const std::map<std::string, std::string> english = shownCaptions();
    ASSERT_GT(english.size(), 40u);

    // English as the scene writes it, for the device.
    EXPECT_EQ(captionOf("Lot 6/Caption/Desktop"), "Click to punch, F to kick");
    EXPECT_EQ(captionOf("Lot 6/Caption/Phone"), "Punch button to punch, Kick to kick");
    EXPECT_EQ(captionOf("Lot 3/Sign/Front Text"), "Actions");

    chooseSpanish();
    const std::map<std::string, std::string> spanish = shownCaptions();

    const std::vector<std::pair<std::string, std::string>> expected{
        {"Lot 3/Sign/Front Text", "Acciones"},
        {"Lot 3/Sign/Back Text", "Acciones"},
        {"Lot 3/Vault Wall/Caption", "Corre para saltar"},
        {"Lot 6/Caption/Desktop", "Clic: puñetazo, F: patada"},
        {"Lot 6/Caption/Phone", "Puñetazo para golpear, Patada para patear"},
        {"Lot 5/Wall Text", "ABAJO ES POR AQUÍ"},
        {"Instructions/Phone Front Text", "Gravedad: alza, apunta, otra: vuela\nSoltar: al suelo\nLento: cámara lenta"},
    };
    for (const auto& [path, text] : expected) EXPECT_EQ(captionOf(path), text) << path;

    // The device's own form is the one on show.
    const auto shown = findObject(phone ? "Lot 6/Caption/Phone" : "Lot 6/Caption/Desktop");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->activeInHierarchy());

    // Those whose English is also their Spanish, names among them, and the Fields' signboards, blank until their
    // stations name them.
    const std::set<std::string> same{"", "2.5D", "Mara", "Tomas"};
    for (const auto& [path, text] : english) {
        ASSERT_TRUE(spanish.contains(path)) << path;
        if (!same.contains(text)) EXPECT_NE(spanish.at(path), text) << path << " is not translated";
    }
}

namespace {

/// Each line of the signboards' texts on show, or of every form of them, that runs past the board between its posts,
/// some 4.5 m across, with its path.
std::vector<std::string> linesPastTheirBoards(Inactive forms)
{
    std::vector<std::string> past;
    for (const Ref<TextMesh>& text : findAllInScene<TextMesh>(forms)) {
        if (!text->object()->name().ends_with("Front Text")) continue;
        const float board = 4.5f * Math::abs(text->transform()->parent()->worldScale().x);
        const float scale = Math::abs(text->transform()->worldScale().x);
        std::istringstream lines(text->text());
        for (std::string line; std::getline(lines, line);) {
            TextLayout layout;
            layout.update(line,
                          {.typeface = &Font::typefaceOf(text->font, text->bold), .fontSize = text->characterSize()});
            if (layout.width() * scale > board)
                past.push_back(
                    fmt::format("{}: \"{}\", {:.2f} m", text->object()->path(), line, layout.width() * scale));
        }
    }
    return past;
}

}

// The signboards' lines ran past their boards' ends, over the posts: each fits, for the keyboard, a gamepad and a
// phone, in English, as the scene writes every form, and in Spanish, as the device shows it.
TEST_P(PlayCaptionsLanguage, EverySignboardsLinesFitItsBoardInEitherLanguage)
{
    const auto check = [&](std::string_view what, Inactive forms) {
        for (const std::string& line : linesPastTheirBoards(forms)) ADD_FAILURE() << what << ": " << line;
    };
    const auto boards = std::ranges::count_if(findAllInScene<TextMesh>(Inactive::include), [](const auto& text) {
        return text->object()->name().ends_with("Front Text");
    });
    ASSERT_GT(boards, 40);
    if (!GetParam()) check("English", Inactive::include);
    chooseSpanish();
    check("Spanish", Inactive::skip);
    if (!GetParam()) {
        user.plugInGamepad();
        world.run(0.6s);
        user.press(GamepadButton::A);
        world.run(0.5s);
        check("Spanish, gamepad", Inactive::skip);
    }
}

// Every action that the key bindings page lists is named in the language chosen, as the page's groups are.
TEST(BindingsLanguage, EveryActionOfTheKeyBindingsPageIsNamedInSpanish)
{
    PlaySession play;
    const auto click = [&](std::string_view widget) {
        play.user.click(widget);
        play.world.step(3);
    };
    // Each row's name, by its group and place, among the groups that have a page of the menu.
    const auto names = [] {
        const auto& pages = findInScene<inputManager>()->multiAxesEditButtonInputList;
        const auto listed = [&](int group) {
            return group >= 0 && group < int(pages.size()) && pages[group]->multiAxesEditPanelActive;
        };
        std::map<std::pair<int, int>, std::string> rows;
        for (const auto& row : findAllInScene<editButtonInput>(Inactive::include))
            if (row->editButtonInputActive && row->object()->activeSelf() && row->actionNameText &&
                listed(row->multiAxesIndex))
                rows[{row->multiAxesIndex, row->axesIndex}] = row->actionNameText->text();
        return rows;
    };
    play.user.press(KeyCode::Escape);
    play.world.step(3);
    click("Settings Buttons/Controls");
    click("Control Pages/Edit Bindings");
    const auto english = names();
    ASSERT_GT(english.size(), 40u);

    click("Bindings Menu/Footer/Back");
    click("Controls Menu/Footer/Back");
    click("Settings Buttons/Language");
    click("Language Menu/Body/Spanish");
    click("Language Menu/Footer/Back");
    click("Settings Buttons/Controls");
    click("Control Pages/Edit Bindings");
    const auto spanish = names();

    // Those whose English is also their Spanish, names among them.
    const std::set<std::string> same{"Zoom", "Turbo"};
    for (const auto& [place, name] : english) {
        ASSERT_TRUE(spanish.contains(place)) << name;
        if (!same.contains(spanish.at(place))) EXPECT_NE(spanish.at(place), name) << name << " is not translated";
    }
}

// The inventory's and the map's own words follow the language chosen, as the pause menu's do: their headings, the
// inventory's actions, the map's help and its button. What the bag holds keeps the names that it was picked up under.
TEST(MenusLanguage, TheInventoryAndTheMapAreInSpanishOnceChosen)
{
    PlaySession play;
    const auto shown = [] {
        std::map<std::string, std::string> texts;
        for (const char* part : {"Inventory Menu/Heading", "Inventory Menu/Actions", "Map Menu/Frame/Heading",
                                 "Map Menu/Frame/Hint", "Map Menu/Frame/Touch Hint", "Map Menu/Frame/Centre"})
            if (const Ref<SceneObject> root = findObject(part, Inactive::include))
                for (const auto& text : root->getComponentsInChildren<Text>(Inactive::include))
                    texts[text->object()->path()] = text->text();
        return texts;
    };
    const auto english = shown();
    ASSERT_GE(english.size(), 12u);

    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    play.user.click("Settings Buttons/Language");
    play.user.click("Language Menu/Body/Spanish");
    play.user.click("Language Menu/Footer/Back");
    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    // Each menu puts its words in the language as it opens.
    for (const KeyCode key : {KeyCode::I, KeyCode::M}) {
        play.user.press(key);
        play.world.run(0.5s);
        play.user.press(key);
        play.world.run(0.5s);
    }
    const auto spanish = shown();
    for (const auto& [path, text] : english) {
        if (text.empty()) continue;
        ASSERT_TRUE(spanish.contains(path)) << path;
        EXPECT_NE(spanish.at(path), text) << path << " is not translated";
    }
}

// What the bag holds is named and described in the language chosen, in its slots and beside the one selected, while
// the bag itself keeps the English names that the rest of the game knows the objects by.
TEST(MenusLanguage, TheInventoryNamesAndDescribesWhatItHoldsInSpanish)
{
    PlaySession play;
    const auto inventory = play.player->getComponent<inventoryManager>();
    ASSERT_TRUE(inventory);
    const auto slot = [](int number) {
        return fmt::format("Inventory Menu/Slots/Viewport/Content/Inventory Object-{}", number);
    };
    const auto slotName = [&](int number) {
        const auto object = findObject(slot(number), Inactive::include);
        const auto icon = object ? object->getComponent<inventoryMenuIconElement>() : nullptr;
        return icon && icon->iconName ? icon->iconName->text() : "(no name in slot " + toText(number) + ")";
    };
    play.world.spawn("pickups/letter", play.player->transform()->position() + play.player->transform()->forward());
    play.user.hold(KeyCode::W, 0.5s);
    play.world.run(1s);

    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    play.user.click("Settings Buttons/Language");
    play.user.click("Language Menu/Body/Spanish");
    play.user.click("Language Menu/Footer/Back");
    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    play.user.press(KeyCode::I);
    play.world.run(0.5s);
    ASSERT_TRUE(inventory->inventoryOpened);

    // The health kit, the eight start guns, then the letter.
    const std::map<std::string, std::string> spanish{{"Health Kit", "Botiquín"},
                                                     {"Pistol", "Pistola"},
                                                     {"Second Pistol", "Segunda pistola"},
                                                     {"Rifle", "Fusil"},
                                                     {"Shotgun", "Escopeta"},
                                                     {"Sniper Rifle", "Fusil de precisión"},
                                                     {"Grenade Launcher", "Lanzagranadas"},
                                                     {"Homing Launcher", "Lanzacohetes guiado"},
                                                     {"Laser Rifle", "Fusil láser"},
                                                     {"Letter", "Carta"}};
    ASSERT_GE(inventory->inventoryList.size(), spanish.size());
    for (int number = 1; number <= int(spanish.size()); ++number) {
        const std::string name = inventory->inventoryList[number - 1]->Name;
        ASSERT_TRUE(spanish.contains(name)) << "slot " << number << ": " << name;
        EXPECT_EQ(slotName(number), spanish.at(name)) << name;
    }
    for (const auto& [number, name, description] : std::vector<std::tuple<int, std::string, std::string>>{
             {1, "Botiquín", "Cura 25. Úsalo desde el menú o desde la barra."},
             {2, "Pistola", "Doce balas por cargador. Rápida de desenfundar."},
             {10, "Carta", "Dice: \"Te espero junto a la fuente a mediodía. Trae la llave.\" Sin firma."}}) {
        play.user.click(slot(number));
        play.world.run(0.2s);
        ASSERT_TRUE(inventory->currentObjectName && inventory->currentObjectInfo);
        EXPECT_EQ(inventory->currentObjectName->text(), name);
        EXPECT_EQ(inventory->currentObjectInfo->text(), description);
    }
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo()->Name, "Letter");
}

// The map's line of the zone that the player is in names its place and floor in the language chosen, while the map
// keeps looking them up by the names that its creator gives them.
TEST(MenusLanguage, TheMapNamesTheZoneInSpanish)
{
    PlaySession play;
    const auto map = findInScene<mapSystem>();
    ASSERT_TRUE(map);
    const auto zoneLine = [&] {
        play.user.press(KeyCode::M);
        play.world.run(0.5s);
        const auto panel = findInScene<mapUISystem>(Inactive::include);
        const std::string line = panel && panel->currentMapZoneText ? panel->currentMapZoneText->text() : "(none)";
        play.user.press(KeyCode::M);
        play.world.run(0.5s);
        return line;
    };
    EXPECT_EQ(zoneLine(), "TOWN - STREET LEVEL");

    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    play.user.click("Settings Buttons/Language");
    play.user.click("Language Menu/Body/Spanish");
    play.user.click("Language Menu/Footer/Back");
    play.user.press(KeyCode::Escape);
    play.world.run(0.5s);
    EXPECT_EQ(zoneLine(), "PUEBLO - NIVEL DE CALLE");
    EXPECT_EQ(map->currentBuildingName, "Town");
}

// The compass's letters are those of the language chosen: west is O in Spanish.
TEST(MenusLanguage, TheCompassLettersFollowTheLanguage)
{
    PlaySession play;
    const auto letters = [] {
        std::string shown;
        for (const char* letter : {"N", "E", "S", "W"}) {
            const auto object = findObject(fmt::format("Compass/Elements/{}", letter), Inactive::include);
            const auto text = object ? object->getComponent<Text>() : nullptr;
            shown += text ? text->text() : "?";
        }
        return shown;
    };
    const auto choose = [&](std::string_view language) {
        play.user.press(KeyCode::Escape);
        play.world.run(0.5s);
        play.user.click("Settings Buttons/Language");
        play.user.click(fmt::format("Language Menu/Body/{}", language));
        play.user.click("Language Menu/Footer/Back");
        play.user.press(KeyCode::Escape);
        play.world.run(0.5s);
    };
    EXPECT_EQ(letters(), "NESW");
    choose("Spanish");
    EXPECT_EQ(letters(), "NESO");
    choose("English");
    EXPECT_EQ(letters(), "NESW");
}

INSTANTIATE_TEST_SUITE_P(, PlayCaptionsLanguage, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}
