#include "devices/interaction/deviceStringAction.h"
#include "support/testing.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/interactionObjectsLocalizationManager.h"

using namespace Torvane;

TEST(Localization, ReadsQuotedAndBareFields)
{
    TestWorld world;
    const std::string file = world.dataFolder() + "/table.csv";
    Files::write(file, "\xEF\xBB\xBF\"Key\",\"English\",\"French\"\r\n"
                       "\"Yes, sir\",\"Yes, sir\",\"Oui, monsieur\"\r\n"
                       "Door,Door,  Porte \n"
                       "Door,Door,Portail\n"
                       "Blank,Blank,\n"
                       "Short,Short\n");
    localizationFileLoader loader;
    loader.loadFile(file, false);

    const localizationDictionary expected{{"Yes, sir", "Oui, monsieur"}, {"Door", "Porte "}, {"Blank", ""}};
    EXPECT_EQ(loader.GetDictionaryValues("French"), expected);
    EXPECT_EQ(loader.GetDictionaryValues("Fren"), expected);
    EXPECT_FALSE(loader.GetDictionaryValues("German"));
}

TEST(Localization, FollowsTheLanguageAndFallsBackToTheKey)
{
    using table = interactionObjectsLocalizationManager;
    TestWorld world;
    EXPECT_EQ(table::GetLocalizedValue("Door"), "Door");

    const auto selector = world.spawn<gameLanguageSelector>("ui/localization");
    const auto device = world.build<deviceStringAction>(R"(
        active: false
        components:
          deviceStringAction: {}
          languageElementDeviceChecker: {mainDeviceStringAction: ., UIElementLanguageInfoList: [[Spanish, Verja, Abrir]]})");

    selector->setGameLanguage("Spanish");
    EXPECT_EQ(table::translate("Door"), "Puerta");
    EXPECT_EQ(table::translate("door"), "door");
    EXPECT_EQ(device->deviceName, "Verja");

    selector->setGameLanguage("German");
    EXPECT_EQ(table::translate("Door"), "Door");
}
