#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerInputManager;

/// Named message panels, shown for a time or until hidden. A text may name the key that an action is bound to.
class showMessageOnHUDSystem : public Component {
public:
    struct messageInfo {
        std::string Name;
        std::string messageContent;  ///< Shown when the caller brings no text.
        bool useMessageDuration = true;  ///< Otherwise it stays until `hideMessagePanel`.
        float messageDuration = 0;  ///< Seconds of game time.
        Ref<SceneObject> messagePanel;
        Ref<Text> messageText;
        bool dontActivateMessageIfShowing = false;
        bool checkForInputActionOnText = false;
        std::string includedActionNameOnText;  ///< The action whose key replaces `actionNameField`.
        bool showingMessage = false;
        Event<> eventOnMessage;
        RoutineHandle messageCoroutine;
    };

    // Settings
    List<Shared<messageInfo>> messageInfoList;
    std::string actionNameField = "-ACTION NAME-";
    std::string panelForCustomMessageName = "Custom Message";
    Ref<playerInputManager> playerInput;

    // State
    std::string currentCustomMessageContent;
    bool usingCustomMessage = false;  ///< The next message shown takes the text above.
    std::string currentPanelNameManually;

    void showMessagePanel(std::string messageName);
    void hideMessagePanel(std::string messageName);
    void showObjectMessage(int messageIndex);

    /// Shows the caller's text in the message named `panelForCustomMessageName`.
    void showCustomMessagePanel(std::string messageContent);

    /// For event lists, which pass one value: first name the message, then give its text.
    void setMessagePanelNameManually(std::string messageName) { currentPanelNameManually = messageName; }
    void showMessagePanelManually(std::string messageContent);

private:
    int findAvailableMessage(std::string_view messageName) const;
    void showTextInMessage(std::string_view messageName, std::string messageContent);
    std::string takeText(const messageInfo& message);
    Routine showMessage(Shared<messageInfo> message);
};

}
