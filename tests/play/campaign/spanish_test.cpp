// A player who chooses Spanish in the pause menu reads the level's own screens in Spanish, and English as before.
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "platform/scene/search.h"
#include "play/campaign/steps.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/localization/inventoryLocalizationManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {
namespace {

std::string textOf(std::string_view name)
{
    const Ref<SceneObject> widget = findObject(name, Inactive::include);
    if (!widget) return "(no " + std::string(name) + ")";
    const Ref<Text> text = widget->getComponentInChildren<Text>(Inactive::include);
    return text ? text->text() : "(no text)";
}

void chooseLanguage(TestWorld& world, TestUser& user, std::string_view button)
{
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Language");
    user.click(button);
    user.click("Language Menu/Footer/Back");
    user.click("Game Buttons/Resume");
    world.run(0.5s);
}

struct ScreenText {
    std::string_view widget;
    std::string_view english;
    std::string_view spanish;
};

// The screens of the level: what each says in English, and in Spanish.
constexpr ScreenText levelScreens[] = {
    {"Level HUD/Pause", "Pause", "Pausa"},
    {"Objective/Heading", "Objective", "Objetivo"},
    {"Objective/OK", "OK", "Aceptar"},
    {"Complete/Heading", "Level complete", "Nivel superado"},
    {"Complete/Score Label", "Score", "Puntos"},
    {"Complete/Diamonds Label", "Diamonds", "Diamantes"},
    {"Complete/Next", "Next", "Siguiente"},
    {"Complete/Home", "Home", "Inicio"},
    {"Paused/Heading", "Paused", "Pausa"},
    {"Paused/Resume", "Resume", "Continuar"},
    {"Paused/Restart", "Restart", "Reiniciar"},
    {"Paused/Home", "Home", "Inicio"},
    {"Level Screens/Loading/Status", "Loading...", "Cargando..."},
    {"Friend List/Title", "Friends", "Amigos"},
    {"Friend List/All Follow", "All Follow", "Todos siguen"},
    {"Friend List/All Wait", "All Wait", "Todos esperan"},
    {"Friend List/All Attack", "All Attack", "Todos atacan"},
    {"Friend List/No Friends", "No one follows you yet", "Todavía no te sigue nadie"},
    {"Tutorial Hints/Move/Line", "Walk to the yellow mark: W A S D", "Ve a la marca amarilla: W A S D"},
    {"Tutorial Hints/Move/Phone Line", "Walk to the yellow mark: drag the stick on the left",
     "Ve a la marca amarilla: arrastra el stick de la izquierda"},
    {"Tutorial Hints/Shoot/Line", "Shoot: press the left mouse button", "Dispara: pulsa el clic izquierdo"},
    {"Tutorial Hints/Shoot/Phone Line", "Shoot: press Shoot", "Dispara: pulsa Disparar"},
    {"Tutorial Hints/Move/Pad Line", "Walk to the yellow mark: the left stick",
     "Ve a la marca amarilla: el stick izquierdo"},
    {"Tutorial Hints/Draw/Pad Line", "Draw your pistol: press the D-pad down",
     "Saca la pistola: pulsa la cruceta abajo"},
    {"Level 5/Opening/Caption", "Mara is held at the back of the depot shed. Seven men stand guard.",
     "Mara está retenida al fondo de la nave. Siete hombres la vigilan."},
    {"Level 12/Opening/Caption", "The gang's last stand: the car park roof",
     "La última defensa de la banda: la azotea del aparcamiento"},
};

TEST(CampaignSpanish, TheLevelsScreensFollowTheLanguageChosenInThePauseMenu)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    const std::string objective = game->lh->objective;
    ASSERT_EQ(textOf("Objective/Line"), objective);

    // Chosen over the objective, which waits under the pause menu and comes back in Spanish.
    chooseLanguage(world, user, "Spanish");
    ASSERT_TRUE(game->objectivescreen->activeSelf());
    EXPECT_EQ(textOf("Objective/Line"),
              "Sin armas en Parkside Gardens: noquea a los tres vándalos de la fuente y a sus amigos. Puñetazo: clic "
              "izquierdo. Patada: F. Bloqueo: clic derecho");
    for (const ScreenText& screen : levelScreens) {
        EXPECT_EQ(textOf(screen.widget), screen.spanish) << screen.widget;
        // And fits its box.
        const Ref<Text> text =
            findObject(screen.widget, Inactive::include)->getComponentInChildren<Text>(Inactive::include);
        const Vec2 box = text->getComponent<RectTransform>()->size();
        EXPECT_LE(text->preferredSize().x, box.x) << screen.widget;
        EXPECT_LE(text->preferredSize().y, box.y) << screen.widget;
    }

    // Each of the first level's hints, for either device, keeps clear of its box's edges, as the English does.
    for (const char* hint : {"Move", "Draw", "Aim", "Shoot"}) {
        for (const char* line : {"Line", "Phone Line", "Pad Line"}) {
            const std::string name = std::string("Tutorial Hints/") + hint + "/" + line;
            const Ref<Text> text = findObject(name, Inactive::include)->getComponent<Text>();
            const Vec2 box = text->transform()->parent()->object()->getComponent<RectTransform>()->size();
            EXPECT_GE((box.x - text->preferredSize().x) / 2, 12) << name << ": " << text->text();
            EXPECT_LE(text->preferredSize().y, box.y) << name << ": " << text->text();
        }
    }

    chooseLanguage(world, user, "English");
    EXPECT_EQ(textOf("Objective/Line"), objective);
    for (const ScreenText& screen : levelScreens) EXPECT_EQ(textOf(screen.widget), screen.english) << screen.widget;
}

// The map menu, which every level offers, speaks the language chosen in the pause menu too: on a desktop, whose hint
// names the mouse wheel, and on a phone.
TEST(CampaignSpanish, TheMapMenuFollowsTheLanguageChosenInThePauseMenu)
{
    constexpr ScreenText mapMenu[] = {
        {"Map Menu/Frame/Heading", "Map", "Mapa"},
        {"Map Menu/Frame/Centre", "Centre on me", "Centrar en mí"},
        {"Map Menu/Frame/Hint", "Drag the map to look around. Zoom with the buttons or the mouse wheel.",
         "Arrastra el mapa para mirar alrededor. Acerca o aleja con los botones o la rueda del ratón."},
        {"Map Menu/Frame/Touch Hint", "Drag the map to look around. Zoom with the buttons.",
         "Arrastra el mapa para mirar alrededor. Acerca o aleja con los botones."},
    };
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself.

    chooseLanguage(world, user, "Spanish");
    user.press(KeyCode::M);
    world.run(1s);
    ASSERT_TRUE(findObject("Map Menu"));
    for (const ScreenText& entry : mapMenu) {
        EXPECT_EQ(textOf(entry.widget), entry.spanish) << entry.widget;
        const Ref<Text> text =
            findObject(entry.widget, Inactive::include)->getComponentInChildren<Text>(Inactive::include);
        const Vec2 box = text->getComponent<RectTransform>()->size();
        EXPECT_LE(text->preferredSize().x, box.x) << entry.widget;
        EXPECT_LE(text->preferredSize().y, box.y) << entry.widget;
    }
    user.press(KeyCode::M);
    world.run(1s);

    chooseLanguage(world, user, "English");
    for (const ScreenText& entry : mapMenu) EXPECT_EQ(textOf(entry.widget), entry.english) << entry.widget;
}

// The language chosen in a level is kept for the scenes that follow, which the campaign loads anew each time: the
// loading screen, the level started again, and the game started again. The device's own language, offered a moment
// after each start, does not take its place.
TEST(CampaignSpanish, TheLanguageChosenIsKeptThroughARestartAndTheNextLaunch)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    chooseLanguage(world, user, "Spanish");

    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Leave Buttons/Restart");
    user.click("Restart Menu/Footer/Confirm");
    EXPECT_TRUE(
        world.runUntil([] { return textOf("Loading Screen/Status") == "Pulsa en cualquier lugar para empezar."; }, 10s))
        << textOf("Loading Screen/Status");
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([] { return findObject("Objective/Heading", Inactive::include) != nullptr; }, 10s));
    world.run(2s);
    EXPECT_EQ(textOf("Objective/Heading"), "Objetivo");
    EXPECT_EQ(textOf("Level HUD/Pause"), "Pausa");
    EXPECT_EQ(textOf("Language Choice"), "Spanish") << "the options show the language kept";

    world.restart();
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(2s);
    EXPECT_EQ(textOf("Objective/Heading"), "Objetivo");
    EXPECT_EQ(textOf("Level HUD/Pause"), "Pausa");

    chooseLanguage(world, user, "English");
    world.restart();
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(2s);
    EXPECT_EQ(textOf("Objective/Heading"), "Objective");
}

// Once Spanish is chosen in a level, the game starts again in it: the splash's line, the home menu and its settings,
// for the device that it runs on.
TEST(CampaignSpanish, TheSplashAndTheHomeMenuAreInTheLanguageChosen)
{
    constexpr ScreenText homeMenu[] = {
        {"Main/Play", "Play", "Jugar"},
        {"Main/Settings Button", "Settings", "Ajustes"},
        {"Main/Music", "Music on or off", "Música sí o no"},
        {"Main/Rate", "Rate us", "Valóranos"},
        {"Main/More Games", "More games", "Más juegos"},
        {"Settings/Heading", "Settings", "Ajustes"},
        {"Settings/Music", "Music on or off", "Música sí o no"},
        {"Settings/Back", "Back", "Volver"},
        {"Loading/Status", "Loading...", "Cargando..."},
    };
    TestWorld world;
    TestUser user(world);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    chooseLanguage(world, user, "Spanish");

    world.restart();
    world.loadScene("Splash");
    world.run(0.5s);
    EXPECT_EQ(textOf("Splash/Tagline"), "Veinte trabajos por toda la ciudad");
    ASSERT_TRUE(world.runUntil([] { return findObject("Main/Play") != nullptr; }, 10s));
    world.run(0.5s);
    for (const ScreenText& entry : homeMenu) EXPECT_EQ(textOf(entry.widget), entry.spanish) << entry.widget;

    user.click("Main/Settings Button");
    const Ref<Text> controls = findObject("Settings/Controls")->getComponent<Text>();
    EXPECT_EQ(controls->text(), "Moverse: W A S D    Mirar: el ratón\n"
                                "Apuntar: botón derecho    Disparar o golpear: botón izquierdo\n"
                                "Sacar el arma: H    Recargar: R    Saltar: Espacio\n"
                                "Usar: E    Mapa: M    Pausa: Esc\n"
                                "La página Controles del menú de pausa cambia las teclas");
    EXPECT_EQ(findObject("Settings/Touch Controls", Inactive::include)->getComponent<Text>()->text(),
              "Moverse: el stick izquierdo    Mirar: arrastra a la derecha\n"
              "Apuntar, disparar, golpear, saltar y usar: los botones redondos\n"
              "Sacar el arma: toca su casilla o el botón de la pistola\n"
              "Mapa: el botón junto al minimapa\n"
              "Pausa: el botón de la esquina superior derecha");
    EXPECT_EQ(findObject("Settings/Gamepad Controls", Inactive::include)->getComponent<Text>()->text(),
              "Moverse: el stick izquierdo    Mirar: el stick derecho\n"
              "Apuntar: gatillo izquierdo    Disparar o golpear: gatillo derecho\n"
              "Sacar el arma: cruceta abajo    Recargar: X    Saltar: A\n"
              "Usar: Y    Inventario: Back    Pausa: Start\n"
              "Mapa: un botón superior en el inventario");
    // Each fits its box.
    for (const char* name : {"Settings/Controls", "Settings/Gamepad Controls", "Settings/Touch Controls"}) {
        const Ref<Text> text = findObject(name, Inactive::include)->getComponent<Text>();
        EXPECT_LE(text->preferredSize().x, text->getComponent<RectTransform>()->size().x) << name;
        EXPECT_LE(text->preferredSize().y, text->getComponent<RectTransform>()->size().y) << name;
    }
}

// Each level's objective, and the news that a level gives on its way, has its Spanish.
TEST(CampaignSpanish, EveryLevelsObjectiveAndNewsHaveTheirSpanish)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 6);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    chooseLanguage(world, user, "Spanish");

    // Each fits the popup's line, as the English does.
    const Ref<Text> line = GamePlayManager::Instance->objective_text;
    ASSERT_TRUE(line);
    const Vec2 box = line->getComponent<RectTransform>()->size();
    const auto levels = findAllInScene<LevelHandler>(Inactive::include);
    ASSERT_EQ(levels.size(), 20);
    for (const auto& level : levels) {
        const std::string spanish = UIElementsLocalizationManager::GetLocalizedValue(level->objective);
        EXPECT_NE(spanish, level->objective) << level->object()->name();
        line->setText(spanish);
        EXPECT_LE(line->preferredSize().y, box.y) << spanish;
        EXPECT_LE(line->preferredSize().x, box.x) << spanish;
    }
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue(
                  "Their three friends are waiting by the grove to the west: knock them out too"),
              "Sus tres amigos esperan junto a la arboleda del oeste: noquéalos también");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue(
                  "The east shutter is rolling up: the takings are at the back of the shed"),
              "La persiana del este se está subiendo: el botín está al fondo del almacén");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue(
                  "A camera saw you: keep to the lane along the right-hand wall, off the red floor"),
              "Una cámara te ha visto: ve por el pasillo junto a la pared de la derecha, fuera del suelo rojo");

    // The bank's news, as the last robber falls, comes up on the player's HUD in Spanish.
    const Ref<SceneObject> wayOut = findObject("Level 7/Way Out", Inactive::include);
    ASSERT_TRUE(wayOut);
    wayOut->setActive(true);
    world.run(0.2s);
    EXPECT_EQ(textOf("Messages/Notice"), "Los diez atracadores han caído: coge ahora la bolsa del dinero de su coche, "
                                         "tras la esquina del patio");
}

/// The lines that the HUD's stack of what was taken shows now, lowest first.
std::vector<std::string> pickupLines()
{
    std::vector<std::string> lines;
    const Ref<SceneObject> stack = findObject("Pickup Lines");
    if (!stack) return lines;
    for (const Ref<Transform>& line : stack->transform()->children())
        if (const Ref<Text> text = line->object()->getComponent<Text>(); text && line->object()->activeSelf())
            lines.push_back(text->text());
    return lines;
}

// What the player takes is said on the HUD in the language chosen in the pause menu: the rifle by the bank's door,
// taken by hand, and a kit that goes into the inventory. The item keeps its own name, which the inventory's table
// gives.
TEST(CampaignSpanish, WhatThePlayerTakesIsSaidInTheLanguageChosen)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 6);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself.
    chooseLanguage(world, user, "Spanish");

    campaign::Steps steps(world, user);
    const Ref<SceneObject> rifle = steps.find("Environment/Rifle");
    ASSERT_TRUE(rifle);
    ASSERT_TRUE(steps.walkTo(rifle->transform()->position(), 0.7f));
    world.run(0.3s);
    user.press(KeyCode::E);
    const Ref<inventoryManager> inventory =
        GamePlayManager::Instance->playercontroller->getComponent<inventoryManager>();
    ASSERT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Rifle") == 1; }, 2s));
    world.step();
    const std::string rifleName = inventoryLocalizationManager::GetLocalizedValue("Rifle");
    EXPECT_THAT(pickupLines(), testing::Contains("Has recogido: " + rifleName));

    const Ref<pickUpsScreenInfo> stack = GamePlayManager::Instance->playercontroller->getComponent<pickUpsScreenInfo>();
    stack->recieveInfo("Health Kit x 2 Stored");
    const std::string kitName = inventoryLocalizationManager::GetLocalizedValue("Health Kit");
    EXPECT_THAT(pickupLines(), testing::Contains("Has guardado: " + kitName + " x 2"));

    // The rounds that the police left by their line, walked over, are said by their name and count; so are the kits
    // that heal on the spot, and the sheet of the map by the yard. They were said in English.
    const Ref<SceneObject> rounds = steps.find("Environment/Ammo Police");
    ASSERT_TRUE(rounds);
    ASSERT_TRUE(steps.walkTo(rounds->transform()->position(), 0.3f));
    ASSERT_TRUE(world.runUntil([&] { return !rounds || !rounds->activeInHierarchy(); }, 2s))
        << "the rounds were not taken";
    world.step();
    EXPECT_THAT(pickupLines(), testing::Contains(testing::MatchesRegex("Balas de pistola x [0-9]+")));
    for (const auto& [line, said] : {std::pair{"Health x 50", "Salud x 50"},
                                     {"Map Zone Picked", "Has recogido: Zona del mapa"},
                                     {"+3 slots added to inventory", "+3 slots added to inventory"}}) {
        stack->recieveInfo(line);
        EXPECT_EQ(pickupLines().back(), said) << line;
    }
    // A line that is longer in Spanish is as wide as it reads.
    for (const Ref<Transform>& line : findObject("Pickup Lines")->transform()->children()) {
        const Ref<Text> text = line->object()->getComponent<Text>();
        if (!text || !line->object()->activeSelf()) continue;
        EXPECT_LE(text->preferredSize().x, line->object()->getComponent<RectTransform>()->size().x) << text->text();
    }

    chooseLanguage(world, user, "English");
    stack->recieveInfo("Rifle Picked");
    EXPECT_EQ(pickupLines().back(), "Rifle Picked");
}

// The gun in hand is named on the HUD and in the weapons wheel as its inventory slot names it, in the language chosen,
// and a language chosen while it is drawn renames it at once.
TEST(CampaignSpanish, TheGunInHandIsNamedInTheLanguageChosen)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("tutorial", 1);
    Preferences::setInt("LevelSelected", 0);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself, and the pistol comes into the hands.
    const Ref<playerWeaponsManager> weapons =
        GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 2s));
    ASSERT_EQ(textOf("Weapons HUD/Single Weapon/Weapon Name"), "Pistol");

    chooseLanguage(world, user, "Spanish");
    EXPECT_EQ(textOf("Weapons HUD/Single Weapon/Weapon Name"), "Pistola");
    // Every gun's Spanish name fits the panel's line, as the English does.
    const Ref<Text> line = findObject("Weapons HUD/Single Weapon/Weapon Name")->getComponent<Text>();
    for (const char* gun :
         {"Grenade Launcher", "Homing Launcher", "Laser Rifle", "Pistol", "Rifle", "Shotgun", "Sniper Rifle"}) {
        line->setText(inventoryLocalizationManager::translate(gun));
        EXPECT_LE(line->preferredSize().x, line->getComponent<RectTransform>()->size().x) << line->text();
    }
    user.press(KeyCode::H);
    world.run(1.5s);
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 2s));
    EXPECT_EQ(textOf("Weapons HUD/Single Weapon/Weapon Name"), "Pistola");
    user.keyDown(KeyCode::Tab);
    world.run(0.5s);
    ASSERT_TRUE(findObject("Wheel/Weapon Name")) << "the weapons wheel did not open";
    EXPECT_EQ(textOf("Wheel/Weapon Name"), "Pistola");
    user.keyUp(KeyCode::Tab);
    world.run(0.5s);

    chooseLanguage(world, user, "English");
    EXPECT_EQ(textOf("Weapons HUD/Single Weapon/Weapon Name"), "Pistol");
}
}
}
