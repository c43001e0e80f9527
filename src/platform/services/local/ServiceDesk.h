#pragma once
#include "platform/base/List.h"

namespace Torvane {

/// What the local services share: a journal of the calls made to them, and the answers that they still owe.
class ServiceDesk {
public:
    /// The latest calls, oldest first, such as "ads.load interstitial high".
    const List<std::string>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }
    void record(std::string call);

    /// The answer comes at the start of a later frame, once so much real time has passed.
    void answerLater(std::function<void()> answer, float delay = 0);
    void deliverAnswers();

private:
    struct Answer {
        float dueTime = 0;
        std::function<void()> deliver;
    };

    List<std::string> journal_;
    std::vector<Answer> owed_;
};

}
