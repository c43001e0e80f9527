/*
 * Keeps a bounded journal of calls and a queue of answers, which deliverAnswers works through once
 * a frame.
 */
#include "platform/services/local/ServiceDesk.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace Torvane {

void ServiceDesk::record(std::string call)
{
    constexpr int journalLength = 1000;
    // At 1000 lines the oldest makes room, so the length never passes the limit.
    if (journal_.size() == journalLength) journal_.removeAt(0);
    journal_.add(std::move(call));
}

void ServiceDesk::answerLater(std::function<void()> answer, float delay)
{
    owed_.push_back({Time::realNow() + delay, std::move(answer)});
}

void ServiceDesk::deliverAnswers()
{
    // Taken out first: what an answer asks for in turn waits for the next frame.
    for (Answer& answer : std::exchange(owed_, {})) {
        if (answer.dueTime > Time::realNow()) {
            // Not due yet, so it joins the new queue.
            owed_.push_back(std::move(answer));
            continue;
        }
        try {
            answer.deliver();
        } catch (const std::exception& cause) {
            // Caught for each answer, so one that throws does not cost the others their turn.
            Log::fault("In a service's callback: {}", cause.what());
        }
    }
}

}
