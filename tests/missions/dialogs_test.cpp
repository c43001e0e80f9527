// Conversations played by the Training Ground's player: lines, answers, jumps, stat tests, the one-line panel, the
// languages, the triggers from outside, and which conversation plays next and the line open kept in a save.
#include "character/controller/playerController.h"
#include "core/objects/followObjectPositionSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/electronicDevice.h"
#include "missions/dialog/dialogContentSystem.h"
#include "missions/dialog/dialogManager.h"
#include "missions/dialog/dialogSystem.h"
#include "missions/dialog/externalDialogTriggerSystem.h"
#include "platform/app/AllocationCounter.h"
#include "platform/storage/internal/NrbfDocument.h"
#include "platform/storage/internal/nrbfRecords.h"
#include "save/components/saveDialogInfo.h"
#include "save/stats/playerStatsSystem.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

// Ann's first conversation: a greeting, a question with three answers, two replies, a farewell that moves her on.
constexpr std::string_view annConversations = R"(
  - Name: First
    dialogInfoList:
      - {dialogOwnerName: Ann, dialogContent: Hello there.}
      - dialogOwnerName: Ann
        dialogContent: Where to?
        useNexLineButton: false
        dialogLineInfoList:
          - {dialogLineContent: The market, dialogInfoIDToActivate: 2}
          - {dialogLineContent: The docks, dialogInfoIDToActivate: 3, disableLineAfterSelect: true}
          - {dialogLineContent: Lift the crate, dialogInfoIDToActivate: 3, useStatToShowLine: true, statName: Level, statIsAmount: true, minStateValue: 3}
      - {dialogOwnerName: Ann, dialogContent: North it is., changeToDialogInfoID: true, dialogInfoIDToActivate: 4}
      - {dialogOwnerName: Ann, dialogContent: Mind the gulls.}
      - {dialogOwnerName: Ann, dialogContent: Bye., useNexLineButton: false, isEndOfDialog: true, setNextCompleteDialogID: true}
  - Name: Second
    dialogInfoList:
      - {dialogOwnerName: Ann, dialogContent: Back again?, isEndOfDialog: true}
  - Name: Third
    dialogInfoList:
      - {dialogOwnerName: Ann, dialogContent: Third.}
)";

// Gives the empty string when the widget is not found, so a missing widget reads like one with no
// text. It does not look at visibility: a caller that cares whether the text is on screen asks
// shown() as well. The widget found must carry a Text component, because the component is used
// unchecked.
std::string textOf(std::string_view widget)
{
    const auto found = findObject(widget);
    return found ? found->getComponent<Text>()->text() : "";
}

// Asks about the whole hierarchy, so a widget that is itself active under an inactive parent
// counts as not shown. A name that finds nothing also gives false.
bool shown(std::string_view widget)
{
    const auto found = findObject(widget);
    return found && found->activeInHierarchy();
}

/// Rewrites a dialogs file as the game wrote it before it kept the open line: its records without those members.
void dropOpenLineFromDialogsFile(const std::string& path)
{
    const auto bytes = Files::read(path);
    // The assertions in this helper end the helper and mark the test as failed, but they do not
    // end the calling test, which goes on with its next statement.
    ASSERT_TRUE(bytes);
    // The parser takes what it reads off the front of this view. Anything left over afterwards
    // means the file was not understood to its end, and rewriting it would lose data.
    std::string_view rest = *bytes;
    auto document = Nrbf::parse(rest);
    ASSERT_TRUE(rest.empty());
    // Maps each layout met to its trimmed copy. Records that shared one layout share one trimmed
    // layout afterwards too, instead of each getting a layout of its own.
    std::map<const Nrbf::ClassLayout*, std::shared_ptr<const Nrbf::ClassLayout>> older;
    int changed = 0;
    for (auto& [id, object] : document.objects) {
        auto* instance = std::get_if<Nrbf::Instance>(&object);
        if (!instance || instance->layout->name != "persistanceDialogContentInfo") continue;
        auto& layout = older[instance->layout.get()];
        if (!layout) {
            auto trimmed = std::make_shared<Nrbf::ClassLayout>(*instance->layout);
            std::erase_if(trimmed->members, [](const Nrbf::Member& member) { return member.name.starts_with("open"); });
            layout = trimmed;
        }
        // Values are matched to members by position, so they are gathered again in the order of
        // the trimmed members. This has to happen while the instance still has its old layout and
        // values, hence before the two assignments below.
        std::vector<Nrbf::Value> values;
        for (const auto& member : layout->members) values.push_back(*instance->find(member.name));
        instance->layout = layout;
        instance->values = std::move(values);
        ++changed;
    }
    // With no record changed the file would be written back with its open line, and the test for
    // older saves would be testing a new one.
    ASSERT_GT(changed, 0);
    ASSERT_TRUE(Files::write(path, Nrbf::write(document, Nrbf::gameLibrary)));
}

// Each test gets a fresh play session from the base class, which supplies the world, the player
// and the user's keys, together with the player's dialogSystem and a way to build contents for it.
// Tests start a conversation from the content, then drive it through the runner and read the
// result from the widgets.
class Dialogs : public testing::Test, public PlaySession {
protected:
    // Builds an object named Ann whose content holds the given conversations, lets a step pass,
    // and sets the player on it so that a test can call activateDialog() without walking up.
    // Settings are split at commas: "dialogContentID: 4, dialogContentScene: 0" becomes two lines
    // of four spaces each, so no setting's value may hold a comma itself.
    Ref<dialogContentSystem> makeContent(std::string_view conversations, std::string_view settings = "")
    {
        // Block text: the conversations are indented under their field, and each setting has a line of its own.
        std::string text = "name: Ann\ncomponents:\n  dialogContentSystem:\n    showDialogOnwerName: true\n";
        for (const auto& setting : Strings::split(settings, ','))
            if (!Strings::trim(setting).empty()) text += fmt::format("    {}\n", Strings::trim(setting));
        text += "    completeDialogInfoList:";
        // Every row moves right by the same six spaces, which keeps the rows' indentation relative
        // to each other. Block lists and bracketed lists spread over several rows therefore both
        // stay valid.
        for (const auto& row : Strings::split(conversations, '\n')) text += "\n      " + row;
        auto content = world.build<dialogContentSystem>(text);
        world.step();
        content->setCurrentPlayer(player->object());
        return content;
    }

    /// The pooled answer button that shows that answer of the line on screen.
    Ref<Button> answerButton(int index) const { return runner->dialogPanelInfoList[index]->dialogOptionButton; }
    std::string answerText(int index) const { return runner->dialogPanelInfoList[index]->dialogOptionText->text(); }

    // The initializer reads the player from PlaySession, which is ready by then because base
    // classes are constructed before members.
    Ref<dialogSystem> runner = player->getComponent<dialogSystem>();
};

}

TEST_F(Dialogs, APanelConversationBranchesOnAnswersJumpsClosesAndMovesTheSpeakerOn)
{
    const auto content = makeContent(annConversations);
    content->activateDialog();
    ASSERT_TRUE(runner->dialogActive);
    EXPECT_TRUE(shown("Dialog"));
    EXPECT_EQ(textOf("Dialog/Line"), "Hello there.");
    EXPECT_EQ(textOf("Dialog/Speaker"), "Ann");
    EXPECT_TRUE(shown("Dialog/Next"));
    EXPECT_FALSE(shown("Dialog/Answers"));

    runner->setNextDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Where to?");
    ASSERT_TRUE(shown("Dialog/Answers"));
    EXPECT_FALSE(shown("Dialog/Next"));
    ASSERT_EQ(runner->dialogPanelInfoList.size(), 3);
    EXPECT_EQ(answerText(0), "The market");
    // The answer asks for at least 3 and the player has 1, so it is listed with the player's
    // present value and in the colour for answers that are not available.
    EXPECT_EQ(answerText(2), "Lift the crate (Level -> 1 )") << "the Training Ground's player starts at level 1";
    EXPECT_EQ(runner->dialogPanelInfoList[2]->dialogOptionText->color(), runner->notAvailableAnswerColor);

    // An answer that fails its stat test stays and cannot be taken.
    runner->setDialogContentAnswer(answerButton(2));
    EXPECT_EQ(runner->currentDialogContentIndex, 1);

    runner->setDialogContentAnswer(answerButton(0));
    EXPECT_EQ(textOf("Dialog/Line"), "North it is.");
    runner->setNextDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Bye.") << "the jump passes over line 3";
    EXPECT_TRUE(shown("Dialog/Close"));

    // No time has run since the conversation began, as the calls above advance it without stepping
    // the world. The input is ignored for the first half second, so without this wait the press
    // would not close the farewell.
    world.run(0.6s);
    runner->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_FALSE(runner->dialogActive);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_EQ(content->currentDialogIndex, 1) << "the farewell moves Ann on to her next conversation";

    // The conversation was closed through the runner, and the checks above look at the runner's
    // flag. The content has a flag of its own, which is reset here so that the next activation
    // begins from an inactive content.
    content->dialogActive = false;
    content->activateDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Back again?");
}

// The stat is set to exactly 3, the answer's minimum, which shows that the bound is inclusive. The
// three colours are told apart here: available for a passed test, regular for an answer with no
// test, and, in the test before, not available for a failed one.
TEST_F(Dialogs, AStatThatPassesOpensItsAnswerAndADisabledAnswerIsHiddenNextTime)
{
    player->getComponent<playerStatsSystem>()->updateStatValue("Level", 3);
    const auto content = makeContent(annConversations);
    content->activateDialog();
    runner->setNextDialog();
    EXPECT_EQ(answerText(2), "Lift the crate (Level -> 3 )");
    EXPECT_EQ(runner->dialogPanelInfoList[2]->dialogOptionText->color(), runner->availableAnswerColor);
    EXPECT_EQ(runner->dialogPanelInfoList[0]->dialogOptionText->color(), runner->regularAnswerColor);

    runner->setDialogContentAnswer(answerButton(1));
    EXPECT_EQ(textOf("Dialog/Line"), "Mind the gulls.");
    // Closing halfway does not reach the farewell, so Ann stays on her first conversation and the
    // same question comes up again below, now with one answer used.
    runner->closeDialog();

    content->dialogActive = false;
    content->activateDialog();
    runner->setNextDialog();
    // Hiding an answer does not move the others up: row 1 goes dark while row 2 still stands for
    // answer 2. The index of a button therefore remains the index of its answer.
    EXPECT_FALSE(runner->dialogPanelInfoList[1]->dialogOptionGameObject->activeSelf()) << "the docks were chosen once";
    EXPECT_TRUE(runner->dialogPanelInfoList[2]->dialogOptionGameObject->activeSelf());
}

TEST_F(Dialogs, TheNextLineInputWaitsHalfASecondAfterTheStart)
{
    const auto content = makeContent(annConversations);
    content->activateDialog();
    runner->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(runner->currentDialogContentIndex, 0);
    world.run(0.6s);
    user.press(KeyCode::F10);
    world.step();
    EXPECT_EQ(runner->currentDialogContentIndex, 1);
}

// There are three conversations, so valid indices run from 0 to 2: 7 becomes 2 and -3 becomes 0.
// Stepping past either end stays there and does not wrap around.
TEST_F(Dialogs, TheConversationIndexStaysInsideTheListWhateverItIsGiven)
{
    const auto content = makeContent(annConversations);
    struct Case {
        int given;
        int expected;
    };
    for (const Case& c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
        content->setCompleteDialogIndex(c.given);
        EXPECT_EQ(content->currentDialogIndex, c.expected) << c.given;
    }
    content->setCompleteDialogIndex(2);
    content->setNextCompleteDialogIndex();
    EXPECT_EQ(content->currentDialogIndex, 2);
    content->setCompleteDialogIndex(0);
    content->setPrevioustCompleteDialogIndex();
    EXPECT_EQ(content->currentDialogIndex, 0);
}

TEST_F(Dialogs, TheAuthoringToolsWorkInABakeAndChangeNothingWhileTheGameRuns)
{
    // The bake calls run in the order listed, which matters: addNewLine with 1 needs the second
    // conversation to exist already. The result is two conversations, the second with ID 1 and one
    // line, the first still without lines.
    const auto content = world.build<dialogContentSystem>(
        "{components: {dialogContentSystem: {}}, bake: [dialogContentSystem.addNewDialog, "
        "dialogContentSystem.addNewDialog, {dialogContentSystem.addNewLine: 1}, "
        "{dialogContentSystem.assignIDToDialog: 6}, {dialogContentSystem.assignDialogContentScene: 4}]}");
    world.step();
    ASSERT_EQ(content->completeDialogInfoList.size(), 2);
    EXPECT_EQ(content->completeDialogInfoList[1]->ID, 1);
    ASSERT_EQ(content->completeDialogInfoList[1]->dialogInfoList.size(), 1);
    EXPECT_EQ(content->dialogContentID, 6);
    EXPECT_EQ(content->dialogContentScene, 4);

    // The same tools are now called with the game running. Each argument differs from what the
    // bake left, such as 8 against 6, so a call that took effect would show in the checks that
    // follow.
    content->addNewDialog();
    content->addNewLine(0);
    content->addNewAnswer(1, 0);
    content->assignIDToDialog(8);
    content->assignDialogContentScene(2);
    content->newCharacterToAddDialog = player->object();
    content->addDialogToCharacterManually();
    content->setDialogOwner(player->object());
    EXPECT_EQ(content->completeDialogInfoList.size(), 2);
    EXPECT_TRUE(content->completeDialogInfoList[0]->dialogInfoList.empty());
    EXPECT_TRUE(content->completeDialogInfoList[1]->dialogInfoList[0]->dialogLineInfoList.empty());
    EXPECT_EQ(content->dialogContentID, 6);
    EXPECT_EQ(content->dialogContentScene, 4);
    EXPECT_FALSE(content->dialogOwner);
    EXPECT_FALSE(content->getComponent<followObjectPositionSystem>());
}

// Covers both ways of having nothing to say: no conversation at all, and a conversation whose list
// of lines is empty. In either case the runner and the content must both stay inactive, since a
// panel opened here would have no line to show.
TEST_F(Dialogs, AContentWithoutConversationsOrLinesStartsNothing)
{
    for (const std::string_view conversations : {"[]", "[{Name: Empty}]"}) {
        const auto content = makeContent(conversations);
        content->activateDialog();
        EXPECT_FALSE(runner->dialogActive) << conversations;
        EXPECT_FALSE(shown("Dialog"));
        EXPECT_FALSE(content->dialogActive);
    }
}

// The first argument chooses the source: true draws from the range, both ends included, and false
// draws from the list. The list {5, 2} runs downwards and has a gap, yet 3 and 4 must never come
// out. An empty list gives no value, which callers have to check before using the result.
TEST_F(Dialogs, ARandomTargetIsAnyEntryOfItsListInWhateverOrderAndAnEmptyListIsSkipped)
{
    std::set<int> drawn;
    // Two hundred draws make it practically certain that both values turn up, so comparing with
    // the full set does not fail by chance.
    for (int i = 0; i < 200; ++i) drawn.insert(*dialogSystem::getRandomDialogTarget(false, {}, List<int>{5, 2}));
    EXPECT_EQ(drawn, (std::set<int>{2, 5}));
    EXPECT_FALSE(dialogSystem::getRandomDialogTarget(false, {}, List<int>{}));
    for (int i = 0; i < 50; ++i) {
        const int target = *dialogSystem::getRandomDialogTarget(true, {1, 3}, {});
        EXPECT_TRUE(target >= 1 && target <= 3) << target;
    }
}

// The draw runs from the list's first entry to its last and is made again until the list holds it, so a value
// named twice is no likelier than one named once.
TEST_F(Dialogs, ARandomTargetGivesEachValueOfItsListAlikeHoweverOftenItIsNamed)
{
    struct Case {
        List<int> candidates;
        int value;  ///< Half the draws give it.
    };
    // For {2, 2, 4} the draw is over 2, 3 and 4, and 3 is drawn again, which leaves 2 and 4 at one
    // half each. Picking by position would give 4 only a third of the time, and 3 in the second
    // list a quarter.
    for (const Case& c : {Case{{2, 2, 4}, 4}, Case{{1, 1, 1, 3}, 3}, Case{{0, 3}, 3}}) {
        int times = 0;
        constexpr int draws = 4000;
        for (int i = 0; i < draws; ++i)
            times += *dialogSystem::getRandomDialogTarget(false, {}, c.candidates) == c.value;
        // Over 4000 draws a share of one half has a standard deviation of about 0.008. The
        // tolerance of 0.04 is five times that: wide enough not to fail by chance, and narrow
        // enough to catch a share of a third.
        EXPECT_NEAR(float(times) / draws, 0.5f, 0.04f) << c.candidates.first() << " to " << c.candidates.last();
    }
}

// The target -2 lies outside the two lines. The conversation must neither end nor fall through to
// "Two", the line that would follow without the jump.
TEST_F(Dialogs, ABadTargetWarnsAndGoesBackToTheFirstLineWithoutChangingTheScreen)
{
    const auto content = makeContent(R"([{dialogInfoList: [{dialogContent: One, changeToDialogInfoID: true,
        dialogInfoIDToActivate: -2}, {dialogContent: Two}]}])");
    content->activateDialog();
    runner->setNextDialog();
    EXPECT_EQ(runner->currentDialogContentIndex, 0);
    EXPECT_EQ(textOf("Dialog/Line"), "One");
    EXPECT_TRUE(runner->dialogActive);
}

// The line asks for a random target but gives neither a range nor a list, so there is no value to
// jump to. That is treated as no move at all: the conversation stays open and does not slip on to
// "Two".
TEST_F(Dialogs, AJumpToARandomLineOfAnEmptyListStaysOnTheLine)
{
    const auto content = makeContent(R"([{dialogInfoList: [{dialogContent: One, changeToDialogInfoID: true,
        useRandomDialogInfoID: true}, {dialogContent: Two}, {dialogContent: Three}]}])");
    content->activateDialog();
    runner->setNextDialog();
    EXPECT_EQ(runner->currentDialogContentIndex, 0);
    EXPECT_EQ(textOf("Dialog/Line"), "One");
    EXPECT_TRUE(runner->dialogActive);
}

TEST_F(Dialogs, ATranslationShowsItsTextsAndFallsBackWhereItIsMissingOrShort)
{
    // The translation has one entry, for the language in use, holding one conversation with one
    // line. Texts are looked up by position, so the second line finds no counterpart and shows
    // Ann's own text and answers.
    const auto translation = Assets::create<dialogContentTemplate>();
    translation->completeDialogInfoTemplateList.add(share(completeDialogInfoTemplate{
        .language = TVN_Utils::getCurrentLanguage(),
        .completeDialogInfoList = {share(simpleCompleteDialogInfo{
            .dialogInfoList = {share(simpleDialogInfo{.dialogOwnerName = "Ana", .dialogContent = "Hola."})}})},
    }));
    const auto content = makeContent(annConversations, "useDialogContentTemplate: true");
    content->mainDialogContentTemplate = translation;
    content->activateDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Hola.");
    EXPECT_EQ(textOf("Dialog/Speaker"), "Ana");
    runner->setNextDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Where to?") << "the translation has one line only";
    EXPECT_EQ(answerText(0), "The market");
    runner->closeDialog();

    EXPECT_FALSE(content->getCompleteDialogInfoTemplateByLanguageName("english"));
    // The content refers to this same asset, so emptying its list is enough to take the language
    // away; the content needs no new assignment.
    translation->completeDialogInfoTemplateList.clear();
    content->dialogActive = false;
    content->activateDialog();
    EXPECT_EQ(textOf("Dialog/Line"), "Hello there.") << "no entry for the language";
}

// Such a conversation uses the Said widget, with the speaker put before the text, and leaves the
// Dialog panel closed. Each line holds for 1 s, so runs of 1.2 s land on the second line and then
// past the end. Reaching the end by timer is not a stop, hence no stopped event.
TEST_F(Dialogs, ALineSaidWhileThePlayerWalksFollowsByTimerAndEndsQuietly)
{
    const auto content = makeContent(R"([{playDialogWithoutPausingPlayerActions: true, dialogInfoList: [
        {dialogOwnerName: Ann, dialogContent: One., delayToShowNextDialogLine: 1},
        {dialogOwnerName: Ann, dialogContent: Two., delayToShowNextDialogLine: 1}]}])");
    EventCount stopped(content->completeDialogInfoList[0]->eventOnDialogStopped);
    content->activateDialog();
    world.step();
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_TRUE(shown("Said"));
    EXPECT_EQ(textOf("Said/Text"), "Ann: One.");
    EXPECT_TRUE(content->dialogInProcess);
    world.run(1.2s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: Two.");
    world.run(1.2s);
    EXPECT_FALSE(shown("Said"));
    EXPECT_FALSE(content->dialogInProcess);
    EXPECT_FALSE(runner->dialogActive);
    EXPECT_EQ(stopped(), 0);
}

// Two contents share one runner. Starting the second while the first holds the player must undo
// that hold at once, without a step in between: movement returns, the resume and stopped events
// each fire once, and the first content is no longer in process.
TEST_F(Dialogs, AConversationThatHeldThePlayerAndIsCutOffLetsHimGo)
{
    const auto holding = makeContent(R"([{playDialogWithoutPausingPlayerActions: true, pausePlayerMovementInput: true,
        pausePlayerActionsInput: true, dialogInfoList: [{dialogContent: Wait here.}]}])");
    const auto other = makeContent(annConversations);
    EventCount resumed(runner->eventOnResumePlayerActionsInput);
    EventCount stopped(holding->completeDialogInfoList[0]->eventOnDialogStopped);
    holding->activateDialog();
    world.step();
    ASSERT_FALSE(player->canMove);

    other->activateDialog();
    EXPECT_TRUE(player->canMove);
    EXPECT_EQ(resumed(), 1);
    EXPECT_EQ(stopped(), 1);
    EXPECT_FALSE(holding->dialogInProcess);
    EXPECT_EQ(textOf("Dialog/Line"), "Hello there.");
}

TEST_F(Dialogs, WordByWordShowsEachPieceAfterTheSpeaker)
{
    // Pieces break before each space and keep it, and an empty piece closes the list. On screen
    // each piece is added after a further space, which is why two spaces stand between the words
    // below, and why a finished line ends in one.
    EXPECT_EQ(dialogSystem::splitLineInPieces("Hi, there."), (List<std::string>{"Hi,", " there.", ""}));
    const auto content = makeContent(R"([{playDialogWithoutPausingPlayerActions: true, showDialogLineWordByWord: true,
        dialogLineWordSpeed: 0.5, dialogInfoList: [{dialogOwnerName: Ann, dialogContent: "Hi, there."}]}])");
    content->activateDialog();
    world.run(0.1s);
    EXPECT_EQ(textOf("Said/Text"), "Ann:  Hi,");
    world.run(0.5s);
    EXPECT_EQ(textOf("Said/Text"), "Ann:  Hi,  there.");
}

TEST_F(Dialogs, ALineShownPartByPartWaitsWhatIsLeftOfItsDelayOrWhatItOverran)
{
    // "Hi, there." word by word at 0.5 s a piece: three pieces and the closing mark make 2 s, shown over 1.6 s (the
    // mark holds 0.1 s); the next line then waits |delay - 2| s.
    struct Case {
        float delay;
        float nextLineAt;
    };
    // With a delay of 5 the next line comes at 1.6 + 3 = 4.6 s. With a delay of 1 the pieces have
    // overrun it by 1 s, and that second is waited as well: 1.6 + 1 = 2.6 s.
    for (const Case& row : {Case{5, 4.6f}, Case{1, 2.6f}}) {
        SCOPED_TRACE(row.delay);
        const auto content = makeContent(fmt::format(
            R"([{{playDialogWithoutPausingPlayerActions: true, showDialogLineWordByWord: true, dialogLineWordSpeed: 0.5,
            dialogInfoList: [{{dialogOwnerName: Ann, dialogContent: "Hi, there.", delayToShowNextDialogLine: {}}},
            {{dialogOwnerName: Ann, dialogContent: Bye, delayToShowNextDialogLine: 1}}]}}])",
            row.delay));
        content->activateDialog();
        // The screen is read 0.1 s before the expected change and 0.15 s after it, which pins the
        // moment down while leaving room for the length of a frame.
        world.run(TestWorld::Seconds(row.nextLineAt - 0.1f));
        EXPECT_EQ(textOf("Said/Text"), "Ann:  Hi,  there. ");
        world.run(0.25s);
        EXPECT_EQ(textOf("Said/Text"), "Ann:  Bye");
        world.run(3s);
        EXPECT_FALSE(content->dialogInProcess);
    }
}

// The readings fall at 0.05, 0.15, 0.4 and 0.9 s, so between the letter steps and then well into
// the rest of the delay. The last, at 1.25 s, comes after the change at 1 s, and how many letters
// of "Go" are out by then depends on the frames, so several texts are accepted.
TEST_F(Dialogs, ALineShownLetterByLetterBeginsWithTheSpeakerAlone)
{
    // "Hey" at 0.1 s a letter: steps of 0, 1, 2 and 3 letters make 0.4 s, then 1 - 0.4 s until the next line.
    const auto content =
        makeContent(R"([{playDialogWithoutPausingPlayerActions: true, showDialogLineLetterByLetter: true,
        dialogLineLetterSpeed: 0.1, dialogInfoList: [{dialogOwnerName: Ann, dialogContent: Hey, delayToShowNextDialogLine: 1},
        {dialogOwnerName: Ann, dialogContent: Go, delayToShowNextDialogLine: 1}]}])");
    content->activateDialog();
    world.run(0.05s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: ");
    world.run(0.1s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: H");
    world.run(0.25s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: Hey");
    world.run(0.5s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: Hey");
    world.run(0.35s);
    EXPECT_THAT(textOf("Said/Text"), testing::AnyOf("Ann: ", "Ann: G", "Ann: Go"));
}

// A press has two meanings. While pieces are still coming it shows the line whole, in its plain
// spacing and without the doubled spaces; on a line already complete it goes to the next one. The
// line's own timer must not add a second advance to either.
TEST_F(Dialogs, TheNextLineInputCompletesATimedLineShownWordByWordAndThenAdvancesOneLineAPress)
{
    // Each line would hold 10 s by its timer; the input takes over from the timer.
    const auto content = makeContent(R"([{playDialogWithoutPausingPlayerActions: true, playDialogsAutomatically: true,
        showDialogLineWordByWord: true, dialogLineWordSpeed: 1, canUseInputToSetNextDialog: true,
        showFullDialogLineOnInputIfTextPartByPart: true, dialogInfoList: [
        {dialogOwnerName: Ann, dialogContent: "One, two, three.", delayToShowNextDialogLine: 10},
        {dialogOwnerName: Ann, dialogContent: "Four, five.", delayToShowNextDialogLine: 10},
        {dialogOwnerName: Ann, dialogContent: "Six.", delayToShowNextDialogLine: 10}]}])");
    content->activateDialog();
    world.run(1.5s);
    ASSERT_EQ(textOf("Said/Text"), "Ann:  One,  two,");

    runner->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(textOf("Said/Text"), "Ann: One, two, three.") << "the line is shown whole";
    world.run(3s);
    EXPECT_EQ(textOf("Said/Text"), "Ann: One, two, three.") << "the timer no longer runs";

    runner->inputPlayNextDialogWioutPausingPlayer();
    world.run(0.2s);
    EXPECT_EQ(textOf("Said/Text"), "Ann:  Four,");
    // Fifteen seconds exceed the line's delay of 10 s, so a timer still running would have moved
    // on to "Six." by now. The line has also finished its pieces by itself, so the next press
    // advances straight away and is not spent on completing it.
    world.run(15s);
    EXPECT_EQ(textOf("Said/Text"), "Ann:  Four,  five. ") << "one line a press";
    EXPECT_TRUE(content->dialogInProcess);

    runner->inputPlayNextDialogWioutPausingPlayer();
    world.run(0.2s);
    EXPECT_EQ(textOf("Said/Text"), "Ann:  Six.");
    world.run(15s);
    runner->inputPlayNextDialogWioutPausingPlayer();
    world.step();
    EXPECT_FALSE(content->dialogInProcess);
    EXPECT_FALSE(runner->dialogInProcess);

    runner->inputPlayNextDialogWioutPausingPlayer();
    world.step();
    EXPECT_FALSE(runner->dialogInProcess) << "a press with no conversation running does nothing";
}

TEST_F(Dialogs, AnExternalTriggerPicksTheConversationAndAdvancesOneThatRuns)
{
    const auto content = makeContent(annConversations);
    // The trigger asks for conversation 9 of three, and the content keeps it inside its list, so
    // the third one, index 2, is chosen.
    const auto trigger = world.build<externalDialogTriggerSystem>(
        "{components: {externalDialogTriggerSystem: {setNewDialogIndex: true, newDialogIndex: 9}}}");
    trigger->mainDialogContentSystem = content;
    trigger->activateDialog();
    EXPECT_TRUE(content->playingExternalDialog);
    EXPECT_EQ(content->currentDialogIndex, 2);

    const auto character = world.build("{name: Stranger}");
    trigger->activateDialogByCharacter(character);
    EXPECT_EQ(trigger->mainDialogContentSystem, content) << "a character without dialogs is passed over";
}

// The trigger has no content assigned, and the hand-over to the device must not depend on one.
TEST_F(Dialogs, AnExternalTriggerWithADeviceAndNoContentStillHandsThePlayerToTheDevice)
{
    const auto device = world.build<electronicDevice>("{name: Post, components: {electronicDevice: {}}}");
    const auto trigger = world.build<externalDialogTriggerSystem>("{components: {externalDialogTriggerSystem: {}}}");
    trigger->mainElectronicDevice = device;
    trigger->activateDialogToPlayer(player->object());
    EXPECT_EQ(device->getCurrentPlayer(), player->object());
}

TEST_F(Dialogs, TheManagerFindsAContentByBothKeysAndTheSaveKeepsOtherScenes)
{
    const int scene = menuPause::getCurrentActiveSceneIndex();
    const auto first = makeContent(annConversations, fmt::format("dialogContentID: 4, dialogContentScene: {}", scene));
    const auto twin = makeContent(annConversations, fmt::format("dialogContentID: 4, dialogContentScene: {}", scene));
    const auto manager = world.build<dialogManager>("{components: {dialogManager: {}}}");
    // The list holds an empty entry and two contents with the same ID and scene. The search passes
    // over the empty one and returns the first match; a match on the ID alone is not enough, as
    // the next scene shows.
    manager->dialogContentSystemList = {nullptr, first, twin};
    EXPECT_EQ(manager->getDialogContentSystem(4, scene), first);
    EXPECT_FALSE(manager->getDialogContentSystem(4, scene + 1));

    const auto save = world.build<saveDialogInfo>("{components: {saveDialogInfo: {}}}");
    save->mainDialogManager = manager;
    const std::string path = world.dataFolder() + "/Dialogs.txt";

    // Another scene's record saved in the slot before stays there.
    twin->dialogContentID = 5;
    const int other = scene + 1;
    first->dialogContentScene = other;
    // The first save files this content under the other scene with index 1, the second under the
    // present scene with index 2. The differing indices show later which record was kept and which
    // was applied.
    first->currentDialogIndex = 1;
    ASSERT_TRUE(save->saveGame(0, 1, path, false));
    first->dialogContentScene = scene;
    first->currentDialogIndex = 2;
    world.forgetLog();
    ASSERT_TRUE(save->saveGame(0, 1, path, true));
    for (const std::string line : {"EXTRA INFO", "Number of elements on scene: 2", "Current Save Number 0",
                                   "Save Located True", "Player Located True", "Player ID 1", "Number of dialog: 2"})
        EXPECT_TRUE(world.logged(line)) << line;
    EXPECT_TRUE(world.logged(fmt::format("Scene Index {}", scene)));

    first->currentDialogIndex = 0;
    save->loadGame(0, 1, path, true);
    EXPECT_EQ(first->currentDialogIndex, 2);
    ASSERT_TRUE(save->temporalPersistancePlayerDialogContentInfo);
    const auto& records = save->temporalPersistancePlayerDialogContentInfo->dialogContentList;
    EXPECT_TRUE(records.any([&](const Shared<persistanceDialogContentInfo>& record) {
        return record->dialogContentScene == other && record->currentDialogIndex == 1;
    }));
    EXPECT_EQ(save->persistanceInfoList.size(), 2) << "only this scene's records are applied";

    // A damaged index is kept inside the list.
    records[records.size() - 2]->currentDialogIndex = -5;
    save->loadInfoOnMainComponent();
    EXPECT_EQ(first->currentDialogIndex, 0);
}

// Saved with Tomas's question on the panel, a load opens his conversation again on it, as if he had been walked up to;
// a file from before the open line was kept gives him back only the conversation he plays next.
TEST_F(Dialogs, ASaveMadeOnALineOpensItAgainOnLoadAndAnOlderSaveOpensNothing)
{
    const auto tomas = findObject("Tomas")->getComponent<dialogContentSystem>();
    const auto save = findInScene<saveDialogInfo>();
    ASSERT_EQ(save->mainDialogSystem, runner);
    const std::string path = world.dataFolder() + "/Dialogs.txt";
    goTo("Tomas", {0, 0, 1.4f}, 180);
    world.run(0.5s);
    user.press(KeyCode::E);
    world.run(0.7s);
    runner->setNextDialog();
    ASSERT_EQ(textOf("Dialog/Line"), "What sort of work suits you?");
    ASSERT_TRUE(save->saveGame(0, 1, path, true));

    // The conversation is closed and the player released before loading, so that both being active
    // afterwards can come from the load alone. The index is set to 1 for the same reason: the save
    // holds 0.
    runner->closeDialog();
    world.run(0.5s);
    ASSERT_FALSE(runner->dialogActive);
    ASSERT_FALSE(player->isUsingDevice());
    tomas->currentDialogIndex = 1;
    save->loadGame(0, 1, path, true);
    world.run(0.5s);
    ASSERT_TRUE(runner->dialogActive);
    EXPECT_EQ(textOf("Dialog/Line"), "What sort of work suits you?");
    EXPECT_TRUE(shown("Dialog/Answers"));
    EXPECT_TRUE(player->isUsingDevice()) << "he holds the player as when he is walked up to";
    EXPECT_EQ(tomas->currentDialogIndex, 0) << "what he plays next is the save's";
    runner->setDialogContentAnswer(answerButton(2));
    EXPECT_EQ(textOf("Dialog/Line"), "Errands are Mara's. She stands by the fence with a parcel to fetch.");
    runner->closeDialog();
    world.run(0.5s);
    ASSERT_FALSE(player->isUsingDevice());

    dropOpenLineFromDialogsFile(path);
    tomas->currentDialogIndex = 1;
    save->loadGame(0, 1, path, true);
    world.run(0.5s);
    EXPECT_FALSE(runner->dialogActive);
    EXPECT_FALSE(shown("Dialog"));
    EXPECT_EQ(tomas->currentDialogIndex, 0);
    // The records themselves are still read and applied; just the open line is absent, and its
    // index then stands at -1, meaning that no line was open.
    ASSERT_FALSE(save->persistanceInfoList.empty());
    EXPECT_FALSE(save->persistanceInfoList.any(
        [](const Shared<persistanceDialogContentInfo>& record) { return record->openLineIndex != -1; }));
}

// Saved with the second of three lines said on the one-line panel, a load says it again and goes on to the third,
// by timer as by input, and the player is held by no device meanwhile.
TEST_F(Dialogs, ASaveMadeOnALineOfTheOneLinePanelSaysItAgainOnLoad)
{
    const int scene = menuPause::getCurrentActiveSceneIndex();
    const auto manager = world.build<dialogManager>("{components: {dialogManager: {}}}");
    const auto save = world.build<saveDialogInfo>("{components: {saveDialogInfo: {}}}");
    save->mainDialogManager = manager;
    save->mainDialogSystem = runner;
    const std::string path = world.dataFolder() + "/Dialogs.txt";

    for (const bool byTimer : {true, false}) {
        SCOPED_TRACE(byTimer ? "by timer" : "by input");
        // The two rounds write to the same file, so each has an ID of its own, 7 or 8. Otherwise
        // the second content could be matched with the record left by the first round.
        const auto content =
            makeContent(fmt::format(R"([{{playDialogWithoutPausingPlayerActions: true, playDialogsAutomatically: {},
                canUseInputToSetNextDialog: true, dialogInfoList: [
                {{dialogOwnerName: Ann, dialogContent: One., delayToShowNextDialogLine: 1}},
                {{dialogOwnerName: Ann, dialogContent: Two., delayToShowNextDialogLine: 1}},
                {{dialogOwnerName: Ann, dialogContent: Three., delayToShowNextDialogLine: 1}}]}}])",
                                    byTimer),
                        fmt::format("dialogContentID: {}, dialogContentScene: {}", byTimer ? 7 : 8, scene));
        manager->dialogContentSystemList = {content};
        // Moves on by one line in either way. By timer, 1.1 s is just over a line's delay of 1 s;
        // by input, a single press does it, provided that half a second has passed since the
        // start, which the runs before each first use take care of.
        const auto next = [&] {
            if (byTimer)
                world.run(1.1s);
            else
                runner->inputPlayNextDialogWioutPausingPlayer();
        };
        content->activateDialog();
        world.run(0.6s);
        next();
        ASSERT_EQ(textOf("Said/Text"), "Ann: Two.");
        ASSERT_TRUE(save->saveGame(0, 1, path, false));
        ASSERT_EQ(save->getPersistanceList(1, false)->dialogContentList[0]->openLineIndex, 1);

        // Ends the conversation and clears the state on both sides by hand, so that the load
        // begins with nothing running and the line seen afterwards comes from the save.
        runner->stopPlayDialogWithoutPausingPlayerAutomatically();
        runner->closeDialog();
        content->setDialogInProcessState(false);
        runner->dialogInProcess = false;
        ASSERT_FALSE(shown("Said"));
        save->loadGame(0, 1, path, false);
        world.run(0.3s);
        ASSERT_TRUE(shown("Said"));
        EXPECT_EQ(textOf("Said/Text"), "Ann: Two.");
        EXPECT_FALSE(player->isUsingDevice());
        world.run(0.4s);
        next();
        EXPECT_EQ(textOf("Said/Text"), "Ann: Three.");
        next();
        if (byTimer) world.run(0.2s);
        EXPECT_FALSE(shown("Said"));
        EXPECT_FALSE(content->dialogInProcess);
        destroy(content->object());
    }
}

// A conversation held open on a line, on the panel with Tomas and on the one-line panel while the player walks, costs
// no allocation from frame to frame.
TEST_F(Dialogs, AllocateNothingInASteadyFrame)
{
    // Before Tomas, facing him, and talking to him as a player does, with the view moved onto his face.
    const Ref<Transform> tomas = findObject("Tomas")->transform();
    // The place is given in Tomas's own space, 1.4 in front of him, so it stays right however the
    // scene turns him. Half a turn added to his rotation makes the player face him.
    const Vec3 place = tomas->transformPoint({0, 0, 1.4f});
    const Quat facing = tomas->rotation() * Quat::euler(0, 180, 0);
    player->playerTransform->setPose(place, facing);
    player->playerCameraTransform->setPose(place, facing);
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    user.press(KeyCode::E);
    world.run(1.5s);
    ASSERT_TRUE(runner->dialogActive);
    ASSERT_EQ(textOf("Dialog/Line"),
              "Looking for work? Mara and the board pay for it, and I hand out a job or two myself.");
    // A while first, in which the lists of the world's own comings and goings (a guard's patrol over the ramps of
    // Lot 9) have grown to their size.
    world.run(3s);
    {
        // Counts from its construction, so everything that may allocate, such as reading the
        // widgets' texts, is kept out of the stretch between it and the check.
        const AllocationCounter allocations;
        world.run(1.2s);
        EXPECT_EQ(allocations.count(), 0) << "on the panel";
    }
    runner->closeDialog();
    world.run(0.5s);

    // Each line holds for 4 s. The run before the count and the counted one make 2.2 s together,
    // so no change of line falls within the measured frames.
    const auto content = makeContent(R"([{playDialogWithoutPausingPlayerActions: true, dialogInfoList: [
        {dialogOwnerName: Ann, dialogContent: One., delayToShowNextDialogLine: 4},
        {dialogOwnerName: Ann, dialogContent: Two., delayToShowNextDialogLine: 4}]}])");
    content->activateDialog();
    world.run(1s);
    ASSERT_EQ(textOf("Said/Text"), "Ann: One.");
    const AllocationCounter allocations;
    world.run(1.2s);
    EXPECT_EQ(allocations.count(), 0) << "on the one-line panel";
    EXPECT_EQ(textOf("Said/Text"), "Ann: One.");
}

TEST(DialogRegistry, ItsToolsListAndNumberTheContentsInABakeAndChangeNothingWhileTheGameRuns)
{
    // The test makes a bare world of its own instead of using the fixture, as no player is needed.
    // Ann and Bob are built before the manager because its bake lists the contents present at that
    // time and numbers them from 0.
    TestWorld world;
    const auto ann = world.build<dialogContentSystem>("{name: Ann, components: {dialogContentSystem: {}}}");
    const auto bob = world.build<dialogContentSystem>("{name: Bob, components: {dialogContentSystem: {}}}");
    const auto manager = world.build<dialogManager>("{components: {dialogManager: {dialogScene: 3}}, bake: "
                                                    "[dialogManager.getAllDialogContentOnLevelAndAssignInfo]}");
    world.step();
    ASSERT_EQ(manager->dialogContentSystemList.size(), 2);
    for (int index = 0; index < 2; index++) {
        EXPECT_EQ(manager->dialogContentSystemList[index]->dialogContentID, index);
        EXPECT_EQ(manager->dialogContentSystemList[index]->dialogContentScene, 3);
    }

    // A content added while the game runs stays out of the saved list, whatever is called.
    const auto late = world.build<dialogContentSystem>("{name: Cid, components: {dialogContentSystem: {}}}");
    world.step();
    manager->getAllDialogContentSystemOnLevel();
    manager->getAllDialogContentOnLevelAndAssignInfo();
    manager->clearDialogContentList();
    EXPECT_EQ(manager->dialogContentSystemList, (List<Ref<dialogContentSystem>>{ann, bob}));
    EXPECT_EQ(late->dialogContentID, 0);

    // A template is assigned first, so that having nothing to copy cannot be the reason why no
    // object appears. The final count includes inactive objects and must still be the three
    // contents built here.
    manager->dialogContentTemplate = late->object();
    manager->instantiateDialogContentSystem();
    manager->addDialogContentToCharacter(nullptr, ann->object());
    EXPECT_FALSE(manager->getLastObjectInstantiated());
    EXPECT_EQ(findAllInScene<dialogContentSystem>(Inactive::include).size(), 3);
}

}
