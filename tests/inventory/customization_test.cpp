// The body's parts, the armour's effects and sets, the wear of worn pieces and the save bridge, on a small body of
// plain objects and on the player's own model.
#include "inventory/customization/armorClothPickup.h"
#include "inventory/customization/characterAspectCustomizationTemplate.h"
#include "inventory/customization/characterCustomizationBlendshapesHelper.h"
#include "inventory/customization/characterCustomizationInventoryHelper.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "save/stats/playerStatsSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A body of plain objects: a base head, torso and feet, a helmet and a cap on the head, iron boots in place of the
/// feet, a coat worn over the torso, and short hair and a beard, of which the helmet hides only the hair.
constexpr std::string_view bodyYaml = R"(
components:
  characterCustomizationManager:
    objectsOnHeadList: [Hair, Facial Hair]
    mainCharacterBaseInfo:
      characterObjectInfoList:
        - {Name: Head, typeName: Head, elementObject: Base Head}
        - {Name: Torso, typeName: Torso, elementObject: Base Torso}
        - {Name: Feet, typeName: Feet, elementObject: Base Feet}
    characterObjectTypeInfoList:
      - Name: Head Pieces
        categoryName: Head
        characterObjectInfoList:
          - {Name: Iron Helmet, typeName: Head, elementObject: Iron Helmet, ignoreDisableSameTypeName: true, disableAccesoriesSameTypeName: true, useCustomAccessoryTypeListToDisable: true, customAccessoryTypeListToDisable: [Hair]}
          - {Name: Cap, typeName: Head, elementObject: Cap, ignoreDisableSameTypeName: true}
      - Name: Torso Pieces
        categoryName: Torso
        characterObjectInfoList:
          - {Name: Coat, typeName: Torso, elementObject: Coat, ignoreDisableSameTypeName: true}
      - Name: Feet Pieces
        categoryName: Feet
        characterObjectInfoList:
          - {Name: Iron Boots, typeName: Feet, elementObject: Iron Boots}
    characterAccessoriesTypeInfoList:
      - Name: Hair
        categoryName: Hair
        characterObjectInfoList:
          - {Name: Short Hair, typeName: Head, elementObject: Short Hair}
          - {Name: Long Hair, typeName: Head, elementObject: Long Hair}
      - Name: Facial Hair
        categoryName: Facial Hair
        characterObjectInfoList:
          - {Name: Beard, typeName: Head, elementObject: Beard}
children:
  Base Head: {}
  Base Torso: {}
  Base Feet: {}
  Iron Helmet: {active: false}
  Cap: {active: false}
  Coat: {active: false}
  Iron Boots: {active: false}
  Short Hair: {active: false}
  Long Hair: {active: false}
  Beard: {active: false}
)";

// Googletest makes a new fixture for every test, so each one starts on a body built afresh from
// bodyYaml with nothing worn. The helpers keep two questions apart: what is shown on the body, and
// what the worn lists hold. A piece can be worn and yet hidden, under a helmet or in first person.
class Body : public testing::Test {
protected:
    void SetUp() override { body = world.build<characterCustomizationManager>(bodyYaml); }

    // This reads the part's own active flag, not the lists. The part must exist as a child of the
    // body, because the result of find is used without a check.
    bool shown(std::string_view part) const { return body->transform()->find(part)->object()->activeSelf(); }
    bool worn(std::string_view piece) const { return body->currentPiecesList.contains(std::string(piece)); }
    bool wornAccessory(std::string_view name) const
    {
        // The accessories list is held through a pointer, unlike currentPiecesList, so it can be
        // shared with the save bridge.
        return body->currentAccessoriesList->contains(std::string(name));
    }

    /// As the armour system equips: the others of the category go, then the cover rules.
    void equip(std::string_view piece, std::string_view category, bool state = true)
    {
        // A fatal assertion in a helper returns only from the helper. The test that called it goes
        // on, so a misspelt piece shows up here first and then in the checks that follow.
        ASSERT_TRUE(body->setObjectState(state, std::string(piece), true, std::string(category), true));
        body->checkEquippedStateOnObject(state, std::string(piece), std::string(category));
    }

    // Members are destroyed in reverse order, so the reference to the body goes before the world
    // that built it.
    TestWorld world;
    Ref<characterCustomizationManager> body;
};

}

// The two kinds of piece are compared here. Iron Boots share the typeName Feet with the base feet
// and replace them, while Coat sets ignoreDisableSameTypeName and leaves the base torso visible.
TEST_F(Body, EquippingShowsThePieceOnceHidesWhatItReplacesAndUnequippingBringsItBack)
{
    equip("Iron Boots", "Feet");
    EXPECT_TRUE(shown("Iron Boots"));
    EXPECT_FALSE(shown("Base Feet"));
    // Putting on a worn piece again must still succeed, and the exact comparison below fails if
    // the boots are listed twice.
    equip("Iron Boots", "Feet");
    EXPECT_EQ(body->currentPiecesList, List<std::string>({"Iron Boots"}));

    equip("Coat", "Torso");
    EXPECT_TRUE(shown("Base Torso"));  // Worn over it.
    equip("Iron Boots", "Feet", false);
    EXPECT_TRUE(shown("Base Feet"));
    EXPECT_FALSE(worn("Iron Boots"));
    // The argument is a category, and the answer is the piece worn in it. A category with nothing
    // worn gives an empty string.
    EXPECT_EQ(body->getArmorClothPieceByName("Torso"), "Coat");
    EXPECT_EQ(body->getArmorClothPieceByName("Feet"), "");
    // The boots are off by now, so the category has to come from the body's list of pieces and not
    // from what is worn.
    EXPECT_EQ(body->getArmorClothCategoryByName("Iron Boots"), "Feet");

    // A menu's switch leaves a piece that is already as asked, and lists nothing for it.
    EXPECT_FALSE(body->setObjectState(true, "Nothing", false, "", false));
    // Cap is off from the start, so this asks for the state it already has.
    body->setObjectState(false, "Cap", false, "", false);
    EXPECT_FALSE(worn("Cap"));
}

TEST_F(Body, TheHelmetHidesTheHairButNotTheBeardAndANewHairstyleStaysUnderIt)
{
    // Passing true with a category takes off the other accessories of that category. The beard
    // below goes on with false and no category, so it leaves the hair alone.
    body->setObjectState(true, "Short Hair", true, "Hair", false);
    body->setObjectState(true, "Beard", false, "", false);
    equip("Iron Helmet", "Head");
    // Both Hair and Facial Hair are in objectsOnHeadList, but the helmet brings its own list,
    // which names only Hair. The beard therefore stays, and the base head stays because the helmet
    // ignores parts of its own type.
    EXPECT_FALSE(shown("Short Hair"));
    EXPECT_TRUE(shown("Beard"));
    EXPECT_TRUE(shown("Base Head"));

    // The worn hair under the helmet is taken off for the new one, which the helmet covers too.
    body->setObjectState(true, "Long Hair", true, "Hair", false);
    // The old hair has to leave the worn list although it was already invisible. If it stayed
    // listed, both hairstyles could come back when the helmet is taken off.
    EXPECT_FALSE(wornAccessory("Short Hair"));
    EXPECT_TRUE(wornAccessory("Long Hair"));
    // Long Hair is worn but not shown: the cover rule also holds for an accessory put on after the
    // helmet.
    EXPECT_FALSE(shown("Long Hair"));

    equip("Iron Helmet", "Head", false);
    EXPECT_TRUE(shown("Long Hair"));
    EXPECT_FALSE(shown("Short Hair"));
}

TEST_F(Body, OnePieceToACategoryAndTheCapTakesTheHelmetsPlace)
{
    equip("Iron Helmet", "Head");
    // Helmet and cap both set ignoreDisableSameTypeName, so sharing the typeName Head does not
    // drive the helmet off. It goes because both belong to the category Head and equip asks for
    // the others of the category to be removed.
    equip("Cap", "Head");
    EXPECT_FALSE(worn("Iron Helmet"));
    EXPECT_FALSE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Cap"));
}

TEST_F(Body, FirstPersonKeepsWhatIsWornHiddenAndThirdPersonShowsItAgain)
{
    equip("Iron Boots", "Feet");
    // First person switches off worn pieces and base parts alike, but the worn lists must survive
    // it, since they decide what returns in third person.
    body->checkCameraViewToFirstOrThirdPerson(true);
    EXPECT_FALSE(shown("Iron Boots"));
    EXPECT_FALSE(shown("Base Head"));
    // A piece put on during first person has to be recorded without appearing. It first becomes
    // visible at the switch back below.
    equip("Coat", "Torso");
    EXPECT_TRUE(worn("Coat"));
    EXPECT_FALSE(shown("Coat"));

    body->checkCameraViewToFirstOrThirdPerson(false);
    EXPECT_TRUE(shown("Coat"));
    EXPECT_TRUE(shown("Iron Boots"));
    // Going back must not simply show every part. The base feet are still replaced by the boots
    // and stay hidden, while the base head, which nothing replaces, returns.
    EXPECT_FALSE(shown("Base Feet"));
    EXPECT_TRUE(shown("Base Head"));
}

TEST_F(Body, TheHeadShownForTheFaceLiftsTheHelmetAndPutsItBack)
{
    body->setObjectState(true, "Short Hair", true, "Hair", false);
    equip("Iron Helmet", "Head");
    // Lifting the helmet also has to undo its cover rule, or the face would be shown without the
    // hair that is worn.
    body->enableOrDisableHeadTemporaly(true);
    EXPECT_FALSE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Short Hair"));
    body->enableOrDisableHeadTemporaly(false);
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_FALSE(shown("Short Hair"));
    // Lifting and putting back changes only what is visible. The helmet is still in the worn list,
    // so no second equip is needed.
    EXPECT_TRUE(worn("Iron Helmet"));
}

TEST_F(Body, AWholeLookEmptiesTheWornListsFirstAndAPartialOneOnlyItsCategories)
{
    equip("Iron Boots", "Feet");
    body->setObjectState(true, "Beard", false, "", false);
    const auto look = Assets::create<characterAspectCustomizationTemplate>();
    // The look names one category, Hair, with one accessory in it. The typeName Accessories sends
    // the entry to the accessories, whereas a later test uses Object for a piece of armour.
    look->characterCustomizationTypeInfoList.add(share(characterCustomizationTypeInfo{
        .Name = "Hair",
        .characterCustomizationInfoList = {share(characterCustomizationInfo{
            .Name = "Short Hair", .typeName = "Accessories", .categoryName = "Hair", .boolValue = true})}}));

    // With false, only the categories named by the look are touched, so the boots and the beard,
    // which it does not mention, stay on.
    body->setCustomizationFromTemplate(look, false);
    EXPECT_TRUE(worn("Iron Boots"));
    EXPECT_TRUE(wornAccessory("Beard"));
    EXPECT_TRUE(wornAccessory("Short Hair"));

    // With true, whatever the look leaves out comes off. The boots go and the base feet they
    // replaced must be shown again.
    body->setCustomizationFromTemplate(look, true);
    EXPECT_FALSE(worn("Iron Boots"));
    EXPECT_TRUE(shown("Base Feet"));
    EXPECT_FALSE(wornAccessory("Beard"));
    // Short Hair was already on from the partial look. Comparing the whole list shows that it is
    // there once, and alone.
    EXPECT_EQ(*body->currentAccessoriesList, List<std::string>({"Short Hair"}));
}

TEST_F(Body, WhatIsWornIsListedAsEquippedInventoryRecordsOfTheCatalogue)
{
    const auto catalogue = world.spawn<inventoryListManager>("managers/inventory");
    const auto helper = body->object()->addComponent<characterCustomizationInventoryHelper>();
    // The helper's two references are set by hand, so the test needs no lookup of a character or
    // of an inventory manager.
    helper->mainCharacterCustomizationManager = body;
    helper->mainInventoryListManager = catalogue;
    equip("Iron Helmet", "Head");
    equip("Coat", "Torso");  // The catalogue has none.
    equip("Iron Boots", "Feet");

    helper->storeCustomizationElementsAsInventory();
    // The coat is worn but has no record in the catalogue and is skipped, which leaves two of
    // three pieces. The assertion is fatal because the lines below index both entries.
    ASSERT_EQ(helper->getInventoryList().size(), 2);
    EXPECT_EQ(helper->getInventoryList()[0]->Name, "Iron Helmet");
    EXPECT_EQ(helper->getInventoryList()[1]->Name, "Iron Boots");
    EXPECT_EQ(helper->getInventoryList()[1]->amount, 1);
    EXPECT_TRUE(helper->getInventoryList()[1]->isEquipped);
    // The comparison is between pointers: the listed record is another object than the one the
    // catalogue returns for that name, so marking it as equipped does not mark that one.
    EXPECT_NE(helper->getInventoryList()[0], catalogue->getInventoryInfoFromName("Iron Helmet"));
}

TEST_F(Body, HitsOnABodyPartFireTheFirstEventOfItsNameOnlyWhileEnabled)
{
    int fired = 0;
    body->durabilityPartInfoList.add(share(characterCustomizationManager::durabilityPartInfo{.Name = "Head"}));
    body->durabilityPartInfoList.add(share(characterCustomizationManager::durabilityPartInfo{.Name = "Head"}));
    // The two listeners add different amounts so that the total names its source: 1 means the
    // first entry alone, 10 the second alone and 11 both.
    body->durabilityPartInfoList[0]->eventOnDurabilityAffectedEnabled.addListener(body, [&] { ++fired; });
    body->durabilityPartInfoList[1]->eventOnDurabilityAffectedEnabled.addListener(body, [&] { fired += 10; });
    body->checkEventOnDurabilityAffected("Head");
    // The events stay silent until useEventOnDurabilityAffectedEnabled is set, even though a
    // matching entry and its listener exist.
    EXPECT_EQ(fired, 0);
    body->useEventOnDurabilityAffectedEnabled = true;
    body->checkEventOnDurabilityAffected("Head");
    EXPECT_EQ(fired, 1);
}

// Blend shapes, on the player's model, whose every part carries the build's shapes.
namespace {

// This fixture uses the shipped player prefab instead of plain objects, because blend shapes need
// skinned meshes. The manager and the helper sit on the same object, so the helper is fetched
// through the model.
class PlayerModel : public testing::Test {
protected:
    void SetUp() override
    {
        // Inactive children are searched too, so the manager is found even if its object is
        // switched off in the prefab.
        model = world.spawn("player/player")->getComponentInChildren<characterCustomizationManager>(Inactive::include);
        helper = model->getComponent<characterCustomizationBlendshapesHelper>();
    }

    // The index is the shape's position in that part's own mesh. The part has to exist under Body
    // and carry a SkinnedMeshRenderer, since neither lookup is checked.
    float weightOn(std::string_view part, int index) const
    {
        return model->transform()
            ->find(std::string("Body/") + std::string(part))
            ->getComponent<SkinnedMeshRenderer>()
            ->blendShapeWeight(index);
    }

    TestWorld world;
    Ref<characterCustomizationManager> model;
    Ref<characterCustomizationBlendshapesHelper> helper;
};

// The tests read Heavy at the same index on every part they name. Muscular, further down, takes
// the index from each entry instead.
constexpr int heavyIndex = 0;

}

TEST_F(PlayerModel, EachPartOfAShapeStartsFromTheWeightThatThePartBeforeItWasGiven)
{
    // Heavy's range is 0 to 70, on every part in the model's order. A slider of 0 to 100 at 60 gives the first part 42,
    // and each part after it 0.7 of the one before.
    model->setBlendShapeValue("Heavy", 60, false, 100);
    float expected = 60;
    // The list must follow the model's order without a gap, because each expectation builds on the
    // one before. From 60 it runs 42, 29.4, 20.58, 14.41, 10.08 and ends near 7.06 on the helmet.
    for (const char* part : {"Base Head", "Base Torso", "Base Hands", "Base Legs", "Base Feet", "Iron Helmet"}) {
        expected *= 0.7f;
        EXPECT_NEAR(weightOn(part, heavyIndex), expected, 1e-3f) << part;
    }
    // The first part is the one read back through the slider.
    EXPECT_FLOAT_EQ(model->getBlendShapeValue("Heavy", 100), 60);
    // An unknown shape answers -1, which cannot be mistaken for a weight of Heavy, whose lowest is
    // 0.
    EXPECT_EQ(model->getBlendShapeValue("Nothing", 100), -1);

    // A slider that runs to the shape's highest weight scales by 1: every part, armour and hair alike, takes the same.
    model->setBlendShapeValue("Heavy", 50, false, 70);
    for (const char* part : {"Base Head", "Base Torso", "Base Legs", "Iron Helmet", "Beard"})
        EXPECT_FLOAT_EQ(weightOn(part, heavyIndex), 50) << part;

    // A saved weight outside the range is clamped, on every part.
    model->setBlendshapeList(
        {share(characterCustomizationManager::temporalBlendshapeInfo{.Name = "Heavy", .blendShapeValue = 500})});
    EXPECT_FLOAT_EQ(weightOn("Base Torso", heavyIndex), 70);
    EXPECT_FLOAT_EQ(weightOn("Beard", heavyIndex), 70);
    // A slider without a range leaves the value as it is, within the shape's limits.
    model->setBlendShapeValue("Heavy", 20, false, 0);
    EXPECT_FLOAT_EQ(weightOn("Base Torso", heavyIndex), 20);
}

TEST_F(PlayerModel, ARandomWeightIsDrawnForEachPartOfTheShapeAndASetOneDrawsNothing)
{
    // Muscular's entries in the model's order, each with its own limits.
    std::vector<Ref<SkinnedMeshRenderer>> meshes;
    // The two vectors run in parallel: entry i belongs to mesh i. They are filled group by group
    // in list order, which is also the order in which the draws are expected.
    std::vector<Shared<characterCustomizationManager::characterBlendShapeInfo>> entries;
    for (const auto& group : model->characterBlendShapeTypeInfoList)
        for (const auto& shape : group->characterBlendShapeInfoList)
            if (shape->Name == "Muscular") {
                meshes.push_back(group->mainSkinnedMeshRenderer);
                entries.push_back(shape);
            }
    // With a single entry, one draw shared by all parts would look the same as one draw for each
    // part.
    ASSERT_GE(entries.size(), 2u);

    // Each case states how many random values the call may consume. Taking too many or too few
    // would shift every later draw of the same generator.
    struct Case {
        const char* shape;
        bool random;
        size_t draws;
    };
    // Nothing asks for a random weight but matches no entry, so it must leave the generator alone
    // just as the fixed weight does.
    const Case cases[] = {{"Heavy", false, 0}, {"Muscular", true, entries.size()}, {"Nothing", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Random::seed(11);
        std::vector<float> drawn;
        for (size_t draw = 0; draw < c.draws; ++draw) drawn.push_back(Random::value());
        // This is the value that follows the expected draws, kept as a marker of where the
        // generator should stand after the call.
        const float next = Random::value();

        // Seeding again with the same number replays the sequence, so the call sees exactly the
        // values recorded above.
        Random::seed(11);
        model->setBlendShapeValue(c.shape, 30, c.random, 100);
        // This check has to come straight after the call, because any other draw in between would
        // move the generator. Equality means that precisely c.draws values were used.
        EXPECT_EQ(Random::value(), next);
        if (!c.random || c.draws == 0) continue;
        for (size_t entry = 0; entry < entries.size(); ++entry) {
            const Vec2 limits = entries[entry]->blendShapeLimits;
            // A draw is spread over the entry's own limits: with limits of 0 and 70, a draw of 0.5
            // would give 35. The 30 passed in plays no part when the weight is random.
            EXPECT_FLOAT_EQ(meshes[entry]->blendShapeWeight(entries[entry]->blendShapeIndex),
                            limits.x + (limits.y - limits.x) * drawn[entry])
                << "entry " << entry;
        }
    }
}

TEST_F(PlayerModel, TheBridgeHandsOverTheWeightsOfItsStoreAndTheAccessoriesAsTheyAre)
{
    // The helper has to find its manager before it can store anything, and the flag asserted next
    // tells whether it did.
    helper->checkMainCHaracterCustomizatationManager();
    ASSERT_TRUE(helper->componentLocated);
    model->setBlendShapeValue("Slim", 35, false, -1);
    helper->storeBlendshapesCustomization();
    // The weight is changed after storing, so the 35 expected below can only come from the store,
    // not from the model as it is now.
    model->setBlendShapeValue("Slim", 10, false, -1);
    // The beard too goes on after storing, yet it is expected in the helper's list. Accessories
    // are therefore seen live, while weights are a snapshot.
    model->setObjectState(true, "Beard", false, "", false);

    const auto slim =
        helper->temporalBlendshapeInfoList->find([](const auto& record) { return record->Name == "Slim"; });
    // The search may come back empty, and the record is dereferenced next, so this has to stop the
    // test.
    ASSERT_TRUE(slim);
    EXPECT_FLOAT_EQ(slim->blendShapeValue, 35);
    EXPECT_TRUE(helper->temporalCurrentAccessoriesList->contains("Beard"));
}

TEST_F(PlayerModel, ALoadedAccessoryListTakesOffWhatItLeavesOut)
{
    // The model wears this hair from the start. Without that precondition, the check that it was
    // taken off would prove nothing.
    ASSERT_TRUE(model->currentAccessoriesList->contains("Tousled Hair"));
    // A new list is assigned, so the model's worn accessories are unchanged until
    // setBlendshapeList applies it.
    helper->temporalCurrentAccessoriesList = makeShared<List<std::string>>(List<std::string>{"Ponytail"});
    helper->setBlendshapeList();
    EXPECT_FALSE(model->transform()->find("Body/Tousled Hair")->object()->activeSelf());
    EXPECT_TRUE(model->transform()->find("Body/Ponytail")->object()->activeSelf());
}

// The armour system, without an inventory: pieces switched on the body directly, their effects on the stats.
namespace {

// The amounts are chosen so that a total shows where it came from: 10 from the helmet, 25 from the
// first set, 1000 from a second set of the same pieces, and 99 on the coat, which its random range
// must override. The text ends at an open Body key, under which the body's lines are appended.
constexpr std::string_view wearerYaml = R"(
components:
  playerStatsSystem:
    statInfoList: [{Name: Max Health, currentValue: 100}, {Name: Strength, currentValue: 100}, {Name: Tough, statIsAmount: false}]
  inventoryCharacterCustomizationSystem:
    useInventoryManager: false
    mainPlayerStatsSystem: .
    mainCharacterCustomizationManager: Body:characterCustomizationManager
    mainArmorClothPieceTemplateData:
      type: armorClothPieceTemplateData
      armorClothPieceTemplateList:
        - {type: armorClothPieceTemplate, Name: Iron Helmet, armorClothStatsInfoList: [{Name: Max Health, statAmount: 10}, {Name: Tough, statIsAmount: false, newBoolState: true}]}
        - {type: armorClothPieceTemplate, Name: Coat, armorClothStatsInfoList: [{Name: Max Health, useRandomRange: true, randomRange: [1, 3], statAmount: 99}]}
        - {type: armorClothPieceTemplate, Name: Iron Boots, armorClothStatsInfoList: [{Name: Strength, useStatMultiplier: true, statAmount: 1.5}]}
    mainFullArmorClothTemplateData:
      type: fullArmorClothTemplateData
      fullArmorClothTemplateList:
        - {type: fullArmorClothTemplate, Name: Iron, fullArmorPiecesList: [Iron Helmet, Iron Boots], armorClothStatsInfoList: [{Name: Max Health, statAmount: 25}]}
        - {type: fullArmorClothTemplate, Name: Iron Again, fullArmorPiecesList: [Iron Boots, Iron Helmet], armorClothStatsInfoList: [{Name: Max Health, statAmount: 1000}]}
children:
  Body:
)";

/// The body's lines, one level deeper, under a child named Body.
std::string bodyUnderChild()
{
    // YAML nests by indentation, so each line is moved four spaces to the right. The copy starts
    // at 1 to skip the line break that follows the opening of the raw string.
    const std::string body(bodyYaml);
    std::string indented;
    for (size_t start = 1; start < body.size();) {
        // Every line of bodyYaml, the last one included, must end in a line break. Without it find
        // would return npos, and adding 1 to that wraps around to 0 and starts the loop over.
        const size_t end = body.find('\n', start);
        indented += "    " + body.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return indented;
}

// This fixture puts the armour system and the stats on one object, with the body from the first
// half as its child. Equipping goes through the system here, so the body, the worn lists and the
// stats all change together.
class Wearer : public testing::Test {
protected:
    void SetUp() override
    {
        wearer = world.build<inventoryCharacterCustomizationSystem>(std::string(wearerYaml) + bodyUnderChild());
        stats = wearer->getComponent<playerStatsSystem>();
        // A short run gives the components their first updates before a test equips anything.
        world.run(0.1s);
    }

    float stat(std::string_view name) const { return stats->getStatValue(name); }

    TestWorld world;
    Ref<inventoryCharacterCustomizationSystem> wearer;
    Ref<playerStatsSystem> stats;
};

}

TEST_F(Wearer, APieceRaisesItsStatsOnceAndTakesBackWhatItGave)
{
    ASSERT_TRUE(wearer->equipObject("Iron Helmet", "Head"));
    EXPECT_EQ(stat("Max Health"), 110);
    // Tough is not an amount but a switch, so the helmet turns it on instead of adding to it.
    EXPECT_TRUE(stats->getBoolStatValue("Tough"));
    ASSERT_TRUE(wearer->equipObject("Iron Helmet", "Head"));  // Worn already: nothing twice.
    EXPECT_EQ(stat("Max Health"), 110);
    EXPECT_FALSE(wearer->equipObject("Nothing", "Head"));

    // 1.5 times the strength of 100 gives 50, and 50 is taken back after the strength has changed.
    wearer->equipObject("Iron Boots", "Feet");
    EXPECT_EQ(stat("Strength"), 150);
    // The change in between separates two ways of undoing a multiplier. From 157, taking back the
    // recorded 50 gives 107, while dividing by 1.5 would leave about 104.7.
    stats->increasePlayerStat("Strength", 7);
    wearer->unequipObject("Iron Boots", "Feet");
    EXPECT_EQ(stat("Strength"), 107);

    wearer->unequipObject("Iron Helmet", "Head");
    EXPECT_EQ(stat("Max Health"), 100);
    EXPECT_FALSE(stats->getBoolStatValue("Tough"));
    // Off without having been on, a piece takes back its amount as written.
    wearer->unequipObject("Iron Helmet", "Head");
    // No gain is recorded any more, so the written 10 is subtracted from 100. Calling
    // unequipObject twice is therefore not the same as calling it once.
    EXPECT_EQ(stat("Max Health"), 90);
}

TEST_F(Wearer, ARandomAmountIsTakenBackExactly)
{
    // The gain is drawn anew for each try, so several rounds are run. If removal drew its own
    // number, the result could end anywhere from 98 to 102.
    for (int tries = 0; tries < 6; ++tries) {
        wearer->equipObject("Coat", "Torso");
        const float gained = stat("Max Health") - 100;
        EXPECT_TRUE(gained == 1 || gained == 2 || gained == 3) << gained;
        wearer->unequipObject("Coat", "Torso");
        EXPECT_EQ(stat("Max Health"), 100);
    }
}

TEST_F(Wearer, TheFirstCompleteSetGivesItsBonusOnceUntilOneOfItsPiecesComesOff)
{
    // The boots alone do not complete the set. It becomes active with the helmet, the second of
    // its two pieces.
    wearer->equipObject("Iron Boots", "Feet");
    wearer->equipObject("Iron Helmet", "Head");
    ASSERT_TRUE(wearer->fullArmorClothActive);
    EXPECT_EQ(wearer->currentFullArmorClothActiveName, "Iron");  // Not the same pieces listed again later.
    // The sum is 100, plus 10 from the helmet, plus 25 from the set. If the second set counted as
    // well, it would be 1135.
    EXPECT_EQ(stat("Max Health"), 135);
    const Shared<inventoryCharacterCustomizationSystem::temporalStatValue> bonus =
        wearer->temporalStatValueList.find([](const auto& record) { return record->isFullSetActive; });
    ASSERT_TRUE(bonus);
    // The bonus is recorded under the piece that completed the set, with a flag that tells it from
    // the helmet's own gain.
    EXPECT_EQ(bonus->objectName, "Iron Helmet");

    // The coat belongs to no set. Its coming and going must neither grant the bonus again nor
    // withdraw it.
    wearer->equipObject("Coat", "Torso");
    wearer->unequipObject("Coat", "Torso");
    EXPECT_EQ(stat("Max Health"), 135);
    EXPECT_TRUE(wearer->fullArmorClothActive);

    // The bonus stands under the helmet's name, yet taking off the boots has to end it. Only the
    // 25 go, and the helmet's 10 remain.
    wearer->unequipObject("Iron Boots", "Feet");
    EXPECT_FALSE(wearer->fullArmorClothActive);
    EXPECT_EQ(stat("Max Health"), 110);
}

TEST_F(Wearer, PiecesPutOnWhileAGameLoadsRecordWhatTheyGaveWithoutRaisingIt)
{
    // While this flag is set, equipping leaves the stat at 100 but still notes the gain of 10.
    // Adding it to loaded stats that already contain it would count it twice.
    stats->setIsLoadingGameState(true);
    wearer->equipObject("Iron Helmet", "Head");
    EXPECT_EQ(stat("Max Health"), 100);
    stats->setIsLoadingGameState(false);
    wearer->unequipObject("Iron Helmet", "Head");
    // Taking the helmet off after loading subtracts the noted 10 from 100, although the stat was
    // never raised here.
    EXPECT_EQ(stat("Max Health"), 90);
}

TEST_F(Wearer, AnotherRouteIntoAnOccupiedCategoryTakesOffThePieceThere)
{
    wearer->equipObject("Iron Helmet", "Head");
    wearer->equipObject("Cap", "Head");
    // The dictionary is keyed by category and holds one piece for each, so the cap overwrites the
    // helmet's entry. The helmet must also leave the list and give back its 10; the cap has no
    // template and adds nothing.
    EXPECT_EQ(wearer->currentPiecesDictionaryList.at("Head"), "Cap");
    EXPECT_FALSE(wearer->currentPiecesList.contains("Iron Helmet"));
    EXPECT_EQ(stat("Max Health"), 100);
}

TEST_F(Wearer, WearKeptHereIsKeyedByThePiecesNameAndAHitOnAnEmptyCategoryWearsNothing)
{
    wearer->equipObject("Iron Helmet", "Head");
    wearer->equipObject("Iron Boots", "Feet");
    // Without an inventory nothing gives the pieces a durability: they keep none.
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Iron Boots"), -1);

    // The wear is written directly by name, since no inventory supplies it here. The -1 on the
    // helmet stands for no durability.
    wearer->currentPiecesDurabilityList["Iron Boots"] = 40;
    wearer->currentPiecesDurabilityList["Iron Helmet"] = -1;
    // The helmet came off and on again: the boots' wear stays theirs, by name, wherever they stand in the list.
    wearer->unequipObject("Iron Helmet", "Head");
    wearer->equipObject("Iron Helmet", "Head");
    // The category leads to the piece worn in it, and the piece's name leads to its wear: Feet
    // gives Iron Boots, and 40 less 15 is 25.
    wearer->addOrRemoveDurabilityAmountToObjectByCategoryName("Feet", -15, false);
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Iron Boots"), 25);
    // The loss is larger than the 25 left and stops at 0. A negative result could be confused with
    // the -1 that means none.
    wearer->addOrRemoveDurabilityAmountToObjectByCategoryName("Feet", -100, false);
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Iron Boots"), 0);
    wearer->addOrRemoveDurabilityAmountToObjectByCategoryName("Torso", -15, false);
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Coat"), -1);

    // With storing switched off the answer is -1, although the boots had a wear of 0 a moment ago.
    wearer->storeDurabilityValuesOfPiecesEnabled = false;
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Iron Boots"), -1);
}

TEST_F(Wearer, AnInitialOutfitFromAnAspectGivesItsPiecesEffectsButNoWear)
{
    const auto look = Assets::create<characterAspectCustomizationTemplate>();
    look->characterCustomizationTypeInfoList.add(share(characterCustomizationTypeInfo{
        .Name = "Armour",
        .characterCustomizationInfoList = {share(characterCustomizationInfo{
            .Name = "Iron Helmet", .typeName = "Object", .categoryName = "Head", .boolValue = true})}}));
    // The switch and the look are set after the fixture has already run, so the initial outfit is
    // applied by an explicit call.
    wearer->useCharacterAspectCustomizationTemplate = true;
    wearer->initialCharacterAspectCustomizationTemplate = look;
    wearer->setInitialArmorClothList();
    EXPECT_TRUE(wearer->currentPiecesList.contains("Iron Helmet"));
    EXPECT_EQ(stat("Max Health"), 110);
    // This route lists the piece and applies its stats but does not enter it under its category.
    // The hit on Head below therefore finds no piece to wear down.
    EXPECT_FALSE(wearer->currentPiecesDictionaryList.contains("Head"));
    wearer->addOrRemoveDurabilityAmountToObjectByCategoryName("Head", -15, false);
    EXPECT_EQ(wearer->getDurabilityAmountStateOnObjectByName("Iron Helmet"), -1);
}

TEST_F(Wearer, DroppingWithoutAnInventoryOrACatalogueKeepsThePieceOn)
{
    wearer->equipObject("Iron Helmet", "Head");
    wearer->dropArmorClothPieceByCategoryName("Feet");  // Nothing worn there.
    EXPECT_TRUE(wearer->currentPiecesList.contains("Iron Helmet"));
    // With useInventoryManager off there is nowhere to drop the piece to, so it has to stay worn
    // instead of vanishing.
    wearer->dropArmorClothPieceByName("Iron Helmet");
    EXPECT_TRUE(wearer->currentPiecesList.contains("Iron Helmet"));
}

TEST_F(Wearer, TheBodyIsFoundOnTheCharacterWithoutAPauseMenuOrACamera)
{
    // With an inventory but no pause menu, the body is still looked up on the character.
    const auto looker = world.build<inventoryCharacterCustomizationSystem>(
        "components:\n  inventoryCharacterCustomizationSystem: {}\nchildren:\n  Body:\n" + bodyUnderChild());
    world.run(0.1s);
    EXPECT_TRUE(looker->mainCharacterCustomizationManagerAssigned);
    EXPECT_TRUE(looker->mainCharacterCustomizationManager);

    // Opening the view looks the body up again when it is not known, camera or not.
    wearer->mainCharacterAspectCustomizationUISystemAssigned = false;
    // Both the flag and the reference are cleared, so the checks after opening can pass only
    // through a new lookup.
    wearer->mainCharacterCustomizationManagerAssigned = false;
    wearer->mainCharacterCustomizationManager = nullptr;
    wearer->openOrCloseCustomizationMenu(true);
    EXPECT_TRUE(wearer->menuOpened);
    EXPECT_TRUE(wearer->mainCharacterCustomizationManagerAssigned);
    EXPECT_TRUE(wearer->mainCharacterCustomizationManager);
}

}
