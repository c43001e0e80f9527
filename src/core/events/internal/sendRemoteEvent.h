#pragma once
#include "core/events/remoteEventActivator.h"
#include "core/events/remoteEventSystem.h"

namespace Torvane {

/// Sends a name with the first of the sender's values that is switched on, or with none.
template <class Sender> void sendRemoteEvent(remoteEventSystem& table, std::string_view eventName, const Sender& sender)
{
    if (sender.useAmount)
        table.callRemoteEventWithAmount(eventName, sender.amountValue);
    else if (sender.useBool)
        table.callRemoteEventWithBool(eventName, sender.boolValue);
    else if (sender.useGameObject)
        table.callRemoteEventWithGameObject(eventName, sender.gameObjectToUse);
    else if (sender.useTransform)
        table.callRemoteEventWithTransform(eventName, sender.transformToUse);
    else
        table.callRemoteEvent(eventName);
}

/// Sends the sender's own event or, when it uses its batch, each event of that.
template <class Sender>
void sendRemoteEventOrBatch(remoteEventSystem& table, const Sender& sender,
                            const List<Shared<remoteEventActivator::removeEventInfo>>& batch, bool useSendersName)
{
    if (!sender.useRemoveEventInfoList) {
        sendRemoteEvent(table, sender.remoteEventToCall, sender);
        return;
    }
    for (const auto& entry : batch)
        sendRemoteEvent(table, useSendersName ? sender.remoteEventToCall : entry->remoteEventToCall, *entry);
}

}
