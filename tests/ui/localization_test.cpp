/*
 * Checks translation tables from the bytes of a CSV file to the text that is shown. The lower
 * tests drive the file loader alone: how it splits rows, picks a language's column, cuts long
 * texts and tells damage. The others look texts up through tables and managers, where a key
 * without a translation comes back unchanged, and change the language through the selector. Tables
 * are written into the data folder of each test's own world. The managers' look-ups are static and
 * share one table, so the order of look-ups, file writes and newly built managers decides the
 * result.
 */
#include "devices/interaction/deviceStringAction.h"
#include "platform/services/local/LocalServices.h"
#include "support/testing.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/interactionObjectsLocalizationManager.h"
#include "ui/localization/localizationTable.h"

using namespace Torvane;

TEST(Localization, ReadsQuotedAndBareFields)
{
    TestWorld world;
    const std::string file = world.dataFolder() + "/table.csv";
    // The byte-order mark and the mixed line ends must not reach a key or a text. The file also
    // holds a repeated key, an empty last field and a row that lacks its third field.
    Files::write(file, "\xEF\xBB\xBF\"Key\",\"English\",\"French\"\r\n"
                       "\"Yes, sir\",\"Yes, sir\",\"Oui, monsieur\"\r\n"
                       "Door,Door,  Porte \n"
                       "Door,Door,Portail\n"
                       "Blank,Blank,\n"
                       "Short,Short\n");
    localizationFileLoader loader;
    loader.loadFile(file, false);

    // The first of two Door rows wins. A bare field loses its leading spaces but keeps the
    // trailing one. Blank has an empty text and stays, while Short has no French field at all and
    // is left out.
    const localizationDictionary expected{{"Yes, sir", "Oui, monsieur"}, {"Door", "Porte "}, {"Blank", ""}};
    EXPECT_EQ(loader.GetDictionaryValues("French"), expected);
    // Part of a language's name is enough to find its column; a name that no column contains gives
    // no dictionary.
    EXPECT_EQ(loader.GetDictionaryValues("Fren"), expected);
    EXPECT_FALSE(loader.GetDictionaryValues("German"));
}

// Each table is read for one language; what a row gives follows from where its commas and quotes stand.
TEST(Localization, SplitsARowOnlyAtCommasOutsideQuotesAndFindsTheFirstColumnNamingTheLanguage)
{
    TestWorld world;
    struct Case {
        const char* table;
        const char* language;
        localizationDictionary expected;
    };
    // In the second table one quote follows the first comma of the row and none follows the later
    // two, so only those two split it. In the last, "Span" fits columns 1 and 2, and column 1
    // gives Puerta.
    const Case cases[] = {
        // A header without quotes is one piece, which names every language it holds: column 0, the key itself.
        {"Key,English,French\nDoor,Door,Porte", "French", {{"Door", "Door"}}},
        // A stray quote keeps the commas before it from splitting: the first field runs to the comma after it.
        {"\"Key\",\"English\",\"French\"\nA,b\"c,Door,Porte\n", "French", {{"A,b\"c", "Porte"}}},
        // Quotes at either end of a text are lost, and a doubled quote inside stays two.
        {"\"Key\",\"English\"\nSay,\"\"\"Hi\"\" there\"\"\"\n", "English", {{"Say", "Hi\"\" there"}}},
        // The first header piece that contains the name wins.
        {"\"Key\",\"Spanish (Spain)\",\"Spanish\"\nDoor,Puerta,Portal\n", "Span", {{"Door", "Puerta"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string file = world.dataFolder() + "/table.csv";
        Files::write(file, c.table);
        // The cases reuse one file name, so a new loader for each keeps the table before it out of
        // the result.
        localizationFileLoader loader;
        loader.loadFile(file, false);
        EXPECT_EQ(loader.GetDictionaryValues(c.language), c.expected);
    }
}

TEST(Localization, ATextLongerThanAnyTheGameShowsIsCutOnAWholeCharacterWithItsKeyNamed)
{
    TestWorld world;
    const std::string file = world.dataFolder() + "/table.csv";
    // The single leading byte makes every é end at an odd length: 1 + 1023 × 2 = 2047 bytes end on
    // a whole character, where 2048 would split one. The full text has 1 + 2 × 5 × 1048576 =
    // 10485761 bytes, the number the warning gives.
    std::string huge = "a";
    for (int count = 0; count < 5 << 20; ++count) huge += "\xC3\xA9";  // é, two bytes
    Files::write(file, "\"Key\",\"English\",\"Spanish\"\n\"Paused\",\"Paused\",\"" + huge + "\"\n");
    localizationFileLoader loader;
    loader.loadFile(file, false);

    const auto dictionary = loader.GetDictionaryValues("Spanish");
    ASSERT_TRUE(dictionary);
    const std::string& text = dictionary->at("Paused");
    EXPECT_EQ(text.size(), 2047u);
    EXPECT_EQ(text, huge.substr(0, 2047));
    EXPECT_TRUE(world.logged("the text of Paused in Spanish is 10485761 bytes long, more than any the game shows"));
    // The warning names the key and the length but must not carry the text, which would put
    // megabytes into the log.
    for (const std::string& line : world.loggedLines()) EXPECT_LT(line.size(), 500u);
}

TEST(Localization, FollowsTheLanguageAndFallsBackToTheKey)
{
    using table = interactionObjectsLocalizationManager;
    TestWorld world;
    // No manager has been made yet, and the look-up must still answer with the key.
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");

    const auto selector = world.spawn<gameLanguageSelector>("ui/localization");
    // The device is inactive, yet a change of language must still reach its name.
    const auto device = world.build<deviceStringAction>(R"(
        active: false
        components:
          deviceStringAction: {}
          languageElementDeviceChecker: {mainDeviceStringAction: ., UIElementLanguageInfoList: [[Spanish, Verja, Abrir]]})");

    selector->setGameLanguage("Spanish");
    EXPECT_EQ(table::translate("Door"), "Puerta");
    // Keys are matched by exact case, so "door" finds no row and comes back as it is.
    EXPECT_EQ(table::translate("door"), "door");
    EXPECT_EQ(device->deviceName, "Verja");

    // A language without a translation must bring back the key, not leave the Spanish text
    // standing.
    selector->setGameLanguage("German");
    EXPECT_EQ(table::translate("Door"), "Door");
}

TEST(Localization, ADamagedTableIsToldFromASoundOne)
{
    struct Case {
        std::string_view text;
        bool sound;
    };
    // A sound table has a Key column, at least one language and as many fields in each row as in
    // the header; a byte-order mark and a blank last line do no harm. This is stricter than
    // loading, which merely leaves out a row too short for the language.
    for (const Case& table : {
             Case{"\"Key\",\"English\",\"Spanish\"\n\"Paused\",\"Paused\",\"Pausa\"\n", true},
             Case{"\xEF\xBB\xBF\"Key\",\"English\"\r\n\"Yes, sir\",\"Yes, sir\"\r\n\r\n", true},
             Case{"", false},
             Case{"\n \n", false},
             Case{"\"Key\"\n\"Paused\"\n", false},
             Case{"\"English\",\"Spanish\"\n\"Paused\",\"Pausa\"\n", false},
             Case{"\"Key\",\"English\",\"Spanish\"\n\"Paused\",\"Paused\"\n", false},
             Case{"\"Key\",\"English\",\"Spanish\"\n\"Paused\",\"Paused\",\"Pausa\",\"extra\"\n", false},
         }) {
        // `damageIn` gives a result that tests true for a damaged table, hence the negation.
        EXPECT_EQ(!localizationFileLoader::damageIn(table.text), table.sound) << table.text;
    }
}

TEST(Localization, AMissingOrDamagedTableIsNamedInAWarningAndItsTextsShowUntranslated)
{
    TestWorld world;
    localizationTable missing;
    // A switched-off table would return the key as well, so the returned text alone does not show
    // that loading was tried; the warning does.
    missing.localizationEnabledValue = true;
    missing.useResourcesPathValue = true;
    missing.fileNameValue = "no_such_table";
    EXPECT_EQ(missing.GetLocalizedValue("Paused"), "Paused");
    EXPECT_TRUE(world.logged("the localization table localization/no_such_table.csv is missing"));

    // The header has three fields and the row below it two. Rows are counted from the header as 1,
    // so the warning speaks of row 2.
    Files::write(world.dataFolder() + "/broken.csv", "\"Key\",\"English\",\"Spanish\"\n\"Paused\",\"Paused\"\n");
    localizationTable damaged;
    damaged.localizationEnabledValue = true;
    damaged.currentFilePathValue = world.dataFolder() + "/";
    damaged.fileNameValue = "broken";
    damaged.fileFormatValue = ".csv";
    EXPECT_EQ(damaged.GetLocalizedValue("Paused"), "Paused");
    EXPECT_TRUE(world.logged("the localization table " + world.dataFolder() + "/broken.csv is damaged (row 2 has 2"));
}

TEST(Localization, AMissingBuiltInTableReadsAsEmptyTextWhileAMissingFileIsNoTableAtAll)
{
    TestWorld world;
    localizationFileLoader builtIn;
    builtIn.loadFile("no_such_table", true);
    EXPECT_FALSE(builtIn.GetDictionaryValues("English"));
    // The log keeps growing through the test, so this absence has to be checked before the second
    // loader writes that very warning.
    EXPECT_FALSE(world.logged("Dictionary not found"));

    localizationFileLoader file;
    file.loadFile(world.dataFolder() + "/no_such_table.csv", false);
    EXPECT_FALSE(file.GetDictionaryValues("English"));
    EXPECT_TRUE(world.logged(
        "WARNING: Dictionary not found when updating file, make sure to create a localization file before"));
}

// A table missing at the first look-up leaves every text as it is until a manager of its class is made again, even
// when a change of language finds the table meanwhile.
TEST(Localization, ATableMissingAtTheFirstLookUpKeepsTheTextsUntilAManagerIsMadeAgain)
{
    using table = interactionObjectsLocalizationManager;
    TestWorld world;
    // Doubled braces are `fmt`'s escape for single ones. The text is kept because building the
    // same manager a second time is what makes the table load again.
    const std::string manager = fmt::format(
        "components: {{interactionObjectsLocalizationManager: {{fileName: doors, filePathBuild: \"{}/\"}}}}",
        world.dataFolder());
    const auto first = world.build<table>(manager);
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");
    // The first `table` is the alias for the class, the second its static member. The look-up
    // above has set this mark.
    EXPECT_TRUE(table::table->languageFileNotFound);

    Files::write(world.dataFolder() + "/doors.csv", "\"Key\",\"English\"\n\"Door\",\"Gate\"\n");
    // The file now exists, but the earlier failure is remembered; even the explicit update below
    // does not lift it.
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");
    first->updateLocalizationFileExternally();
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");

    world.build<table>(manager);
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Gate");
    EXPECT_EQ(table::GetLocalizedValue("door"), "door");

    // The newest manager's settings hold for the static look-up: with localization off, Door no
    // longer gives Gate although the file is still there.
    world.build<table>(
        fmt::format("components: {{interactionObjectsLocalizationManager: {{fileName: doors, filePathBuild: \"{}/\", "
                    "localizationEnabled: false}}}}",
                    world.dataFolder()));
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");
}

// 0.4 s after the start the selector offers the device's language: it chooses it in the dropdown when the list has it,
// and hands its name to the scene's event either way. It offers nothing when the device speaks the current language,
// nor once a language was chosen meanwhile.
TEST(Localization, TheDevicesLanguageIsOfferedOnceAfterTheStartUnlessItIsCurrentOrOneWasChosen)
{
    const struct {
        const char* device;
        bool chosenMeanwhile;
        List<std::string> offered;
        // French is entry 1 of the selector's list. German is not in it, so the dropdown stays at
        // 0 while the event still fires.
        int dropdownIndex;
    } cases[] = {
        {"French", false, {"French"}, 1},
        {"German", false, {"German"}, 0},
        {"English", false, {}, 0},
        {"French", true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}{}", c.device, c.chosenMeanwhile ? ", chosen meanwhile" : ""));
        TestWorld world;
        // Set before the selector is built, so that it cannot read another language at its start.
        LocalServices::current().device.languageName = c.device;
        const auto selector = world.build<gameLanguageSelector>(R"(
            components:
              gameLanguageSelector: {checkSystemLanguageOnStart: true, updateUIDropDownOnLanguageOnStart: true,
                                     languageNameList: [English, French], languageDropDown: Languages:Dropdown}
            children:
              Languages: {components: {Dropdown: {}}}
        )");
        // The dropdown is built empty and needs its entries before the offer, or there would be no
        // index 1 to choose.
        selector->updateLanguageDropDown();
        List<std::string> offered;
        selector->eventOnLanguageCheckAtStart.addListener(selector, [&](std::string name) { offered.add(name); });
        world.step();
        // English is already the current language, yet choosing it still counts as a choice and
        // stops the offer.
        if (c.chosenMeanwhile) selector->setGameLanguage("English");

        // With the step above, 1 + 21 frames make about 0.37 s, just before the offer is due; the
        // next 12 frames bring it to about 0.57 s, well past it.
        world.run(0.35s);
        EXPECT_TRUE(offered.empty()) << "not before 0.4 s";
        world.run(0.2s);
        // Comparing the whole list also shows that the offer came no more than once.
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(selector->languageDropDown->value(), c.dropdownIndex);
        EXPECT_EQ(selector->currentLanguage, "English") << "the offer itself changes nothing";
    }
}
