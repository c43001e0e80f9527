/*
 * Moves currentDialogContentIndex through currentDialogInfoList and closes the conversation once
 * the index passes the end. With automatic play, one routine walks the lines and waits out their
 * delays. Otherwise each call to playDialogWithoutPausingPlayerOneByOne advances one line, shown
 * at once by updateDialogContent or revealed by a routine. Both routines share showLineBody. The
 * manual steps do nothing unless dialogInProcess is set first.
 */
#include "missions/dialog/dialogContentSystem.h"
#include "missions/dialog/dialogSystem.h"

// Conversations that do not pause the player: their lines follow each other on the one-line panel, by timer or on
// the next-line input, whole or piece by piece.

namespace Torvane {

namespace {

// Searched as a set of single characters, not run as a pattern, so '?' and ')' count as well as
// '.', ',' and ';'.
constexpr std::string_view closingCharacters = "(?<=[.,;])";
constexpr float closingStepWait = 0.1f;

}

// The text after the last mark is added even when empty: "Yes, sir." gives "Yes,", " sir." and "".
// The list therefore has at least one piece, and the pieces joined give the line back.
List<std::string> dialogSystem::splitLineInPieces(std::string_view line)
{
    List<std::string> pieces;
    std::string piece;
    for (const char c : line) {
        piece += c;
        if (c == '.' || c == ',' || c == ';') {
            pieces.add(piece);
            piece.clear();
        }
    }
    pieces.add(piece);
    return pieces;
}

void dialogSystem::playDialogWithoutPausingPlayer()
{
    // The first line, unless a load opens the conversation on the line that it showed.
    const int firstLine = std::exchange(firstLineWithoutPausing, 0);
    if (playDialogsAutomatically) {
        currentDialogContentIndex = firstLine;
        restart(automaticRoutine, playDialogsAutomaticallyRoutine());
        return;
    }
    // Each step shows the line after the index.
    currentDialogContentIndex = firstLine - 1;
    playDialogWithoutPausingPlayerOneByOne();
}

void dialogSystem::playDialogWithoutPausingPlayerOneByOne()
{
    // Stopped first, so that the routine and this step do not both advance the index.
    if (dialogInProcess) stopRoutine(automaticRoutine);
    if (currentDialogContentSystem) currentDialogContentSystem->dialogInProcess = true;
    dialogInProcess = true;
    if (showDialogLineWordByWord || showDialogLineLetterByLetter)
        playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
    else
        playNextDialogWithoutPausingPlayer();
}

void dialogSystem::playNextDialogWithoutPausingPlayer()
{
    if (!dialogInProcess) return;
    ++currentDialogContentIndex;
    if (lineInside(currentDialogContentIndex)) {
        updateDialogContent();
        return;
    }
    endConversationPastItsLastLine();
}

void dialogSystem::playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart()
{
    if (!dialogInProcess) return;
    ++currentDialogContentIndex;
    if (lineInside(currentDialogContentIndex)) {
        // The restart can cut off a reveal before it clears this flag; the new routine sets it
        // again when it runs.
        textingShowingPartByPart = false;
        restart(playNextDialogWithoutPausingPlayerShowingDialogLine, showDialogLinePartByPartRoutine());
        return;
    }
    endConversationPastItsLastLine();
}

// closeDialog is entered with dialogInProcess still set; the flags are cleared after it.
void dialogSystem::endConversationPastItsLastLine()
{
    closeDialog();
    dialogInProcess = false;
    if (currentDialogContentSystem) {
        currentDialogContentSystem->dialogActive = false;
        currentDialogContentSystem->dialogInProcess = false;
    }
}

void dialogSystem::stopPlayDialogWithoutPausingPlayerAutomatically()
{
    stopRoutine(automaticRoutine);
}

// A stopped routine never reaches its own last statement, so the flag is cleared here.
void dialogSystem::stopShowDialogLinePartByPart()
{
    textingShowingPartByPart = false;
    stopRoutine(playNextDialogWithoutPausingPlayerShowingDialogLine);
}

// The text comes from the current index, while the delays come from lineIndex unless
// readFromCurrentIndex is set. Text and owner are copied before the first wait, so an index that
// moves during the reveal does not change them.
Routine dialogSystem::showLineBody(int lineIndex, bool readFromCurrentIndex)
{
    if (!lineInside(currentDialogContentIndex)) {
        updateDialogContent();
        co_return;
    }
    const auto& delays = *currentDialogInfoList[readFromCurrentIndex ? currentDialogContentIndex : lineIndex];
    const float wordSpeed = currentCompleteDialogInfo->dialogLineWordSpeed;
    const float letterSpeed = currentCompleteDialogInfo->dialogLineLetterSpeed;
    const std::string line = lineText(currentDialogContentIndex);
    const std::string owner = lineOwnerName(currentDialogContentIndex);
    float acc = 0;

    if (showDialogLineWordByWord || showDialogLineLetterByLetter) currentDialogLine = line;
    updateDialogContent();

    if (showDialogLineWordByWord) {
        std::string shown = owner + ": ";
        if (simpleDialogText) simpleDialogText->setText(shown);
        for (const auto& piece : splitLineInPieces(line)) {
            shown += " " + piece;
            if (simpleDialogText) simpleDialogText->setText(shown);
            acc += wordSpeed;
            co_await Wait::seconds(wordSpeed);
        }
    }

    if (showDialogLineLetterByLetter) {
        // One character more each step, ending with the whole line.
        for (int length = 0; length <= static_cast<int>(line.size()); ++length) {
            if (simpleDialogText) simpleDialogText->setText(owner + ": " + line.substr(0, length));
            acc += letterSpeed;
            co_await Wait::seconds(letterSpeed);
        }
    }

    // A line that ends with a closing mark holds a moment longer. An empty line has none.
    if ((showDialogLineWordByWord || showDialogLineLetterByLetter) && !line.empty() &&
        closingCharacters.find(line.back()) != std::string_view::npos) {
        acc += wordSpeed;
        co_await Wait::seconds(closingStepWait);
    }

    // Time spent revealing counts towards the line's delay. Ten characters at 0.1 s with no
    // closing mark take 11 steps, since the empty text is one, so a delay of 3 s leaves 1.9 s. If
    // the reveal outlasts the delay, the difference is still waited: 1 s against 1.5 s gives 0.5
    // s.
    const float wait = acc > 0 ? std::abs(delays.delayToShowNextDialogLine - acc) : delays.delayToShowNextDialogLine;
    co_await Wait::seconds(wait);
}

Routine dialogSystem::showDialogLinePartByPartRoutine()
{
    textingShowingPartByPart = true;
    if (lineInside(currentDialogContentIndex))
        co_await Wait::seconds(currentDialogInfoList[currentDialogContentIndex]->delayToShowThisDialogLine);
    co_await showLineBody(currentDialogContentIndex, true);
    textingShowingPartByPart = false;
}

Routine dialogSystem::playDialogsAutomaticallyRoutine()
{
    // Held for the whole run, so the content marked as in process here is the one released at the
    // end, even if currentDialogContentSystem changes meanwhile.
    const auto content = currentDialogContentSystem;
    if (content) content->setDialogInProcessState(true);
    dialogInProcess = true;
    textingShowingPartByPart = true;

    for (int i = currentDialogContentIndex; i < currentDialogInfoList.size(); ++i) {
        co_await Wait::seconds(currentDialogInfoList[i]->delayToShowThisDialogLine);
        co_await showLineBody(i, false);
        ++currentDialogContentIndex;
        if (currentDialogContentIndex >= currentDialogInfoList.size()) break;
    }

    // Read again from the conversation, so closeDialog starts with its setting even if the field
    // changed during play.
    playDialogWithoutPausingPlayerActions = currentCompleteDialogInfo->playDialogWithoutPausingPlayerActions;
    closeDialog();
    dialogInProcess = false;
    textingShowingPartByPart = false;
    if (content) content->setDialogInProcessState(false);
    co_await Wait::nextFrame();
}

}
