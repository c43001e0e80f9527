/*
 * Shows a named message panel and takes it down again after its duration. A request first looks
 * for a message that may be shown, then showObjectMessage starts that message's routine, which
 * sets the text, raises the event and opens the panel. A caller's own text travels through
 * currentCustomMessageContent and usingCustomMessage, which takeText reads and clears, so it
 * serves one message only.
 */
#include "missions/hud/showMessageOnHUDSystem.h"

#include "input/actions/keyNames.h"
#include "input/player/playerInputManager.h"
#include "ui/localization/UIElementsLocalizationManager.h"

namespace Torvane {

void showMessageOnHUDSystem::showMessagePanel(std::string messageName)
{
    const int index = findAvailableMessage(messageName);
    if (index >= 0) showObjectMessage(index);
}

void showMessageOnHUDSystem::showCustomMessagePanel(std::string messageContent)
{
    showTextInMessage(panelForCustomMessageName, messageContent);
}

void showMessageOnHUDSystem::showMessagePanelManually(std::string messageContent)
{
    showTextInMessage(currentPanelNameManually, messageContent);
}

void showMessageOnHUDSystem::showTextInMessage(std::string_view messageName, std::string messageContent)
{
    const int index = findAvailableMessage(messageName);
    // Checked before the text is stored; a refused request would otherwise leave its text for the
    // next message to show.
    if (index < 0 || messageContent.empty()) return;

    currentCustomMessageContent = messageContent;
    usingCustomMessage = true;
    showObjectMessage(index);
}

int showMessageOnHUDSystem::findAvailableMessage(std::string_view messageName) const
{
    return messageInfoList.findIndex([&](const auto& message) {
        // A message that is showing and must not be interrupted is passed over, and the search
        // goes on to a later one of the same name.
        return message->Name == messageName && !(message->dontActivateMessageIfShowing && message->showingMessage);
    });
}

void showMessageOnHUDSystem::hideMessagePanel(std::string messageName)
{
    const auto message = messageInfoList.findByName(messageName);
    if (!message) return;

    // The timer stops with the panel, so it cannot close the message early if it is shown again
    // soon after.
    stopRoutine(message->messageCoroutine);
    message->messagePanel->setActive(false);
    message->showingMessage = false;
}

void showMessageOnHUDSystem::showObjectMessage(int messageIndex)
{
    if (!messageInfoList.hasIndex(messageIndex)) {
        Log::warning("WARNING: there is no HUD message with the index {}", messageIndex);
        return;
    }
    const auto message = messageInfoList[messageIndex];
    // Showing a message again while it is open starts its duration over.
    restart(message->messageCoroutine, showMessage(message));
}

std::string showMessageOnHUDSystem::takeText(const messageInfo& message)
{
    // Written in English, and shown in the current language.
    const std::string text = UIElementsLocalizationManager::translate(usingCustomMessage ? currentCustomMessageContent
                                                                                         : message.messageContent);
    usingCustomMessage = false;

    // The placeholder is looked for after the translation, so a translated text has to keep it
    // unchanged to get the key.
    if (!message.checkForInputActionOnText || !playerInput || !Strings::contains(text, actionNameField)) return text;
    return Strings::replace(text, actionNameField,
                            keyNameOnScreen(playerInput->getButtonKey(message.includedActionNameOnText)));
}

Routine showMessageOnHUDSystem::showMessage(Shared<messageInfo> message)
{
    message->messageText->setText(takeText(*message));
    message->showingMessage = true;
    message->eventOnMessage();
    message->messagePanel->setActive(true);

    co_await Wait::seconds(message->messageDuration);

    // Without useMessageDuration the panel stays open and showingMessage stays true. If
    // dontActivateMessageIfShowing is also set, requests by name pass this message over until
    // hideMessagePanel clears the flag.
    if (!message->useMessageDuration) co_return;
    message->messagePanel->setActive(false);
    message->showingMessage = false;
}

}
