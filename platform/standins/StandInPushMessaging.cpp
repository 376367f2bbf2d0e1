/*
 * Answers the push interface from memory: handlers sit in two lists under ids, topics in a set,
 * and scripted replies decide how Subscribe turns out and when its callback runs. Deliveries copy
 * the matching list under mutex_ and call the copies after unlocking. Callbacks go through Deliver
 * with a Timing, so a change made at call time can be visible before its callback runs.
 */
#include "platform/standins/StandInPushMessaging.h"

#include <algorithm>

namespace platform {

std::shared_ptr<PushMessaging> PushMessaging::MakeDefault() { return std::make_shared<StandInPushMessaging>(); }

HandlerId StandInPushMessaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
    Record("AddTokenReceived");
    std::lock_guard lock(mutex_);
    // Both lists draw from one counter, so an id names at most one handler: a token handler added
    // first gets 1, a message handler added next gets 2.
    const HandlerId id = nextId_++;
    tokenHandlers_.emplace_back(id, std::move(handler));
    return id;
}

HandlerId StandInPushMessaging::AddMessageReceived(std::function<void(const PushMessage&)> handler) {
    Record("AddMessageReceived");
    std::lock_guard lock(mutex_);
    const HandlerId id = nextId_++;
    messageHandlers_.emplace_back(id, std::move(handler));
    return id;
}

// Searches both lists because an id does not tell which kind it is; an unknown id removes nothing.
void StandInPushMessaging::RemoveHandler(HandlerId id) {
    Record("RemoveHandler");
    std::lock_guard lock(mutex_);
    std::erase_if(tokenHandlers_, [id](const auto& h) { return h.first == id; });
    std::erase_if(messageHandlers_, [id](const auto& h) { return h.first == id; });
}

void StandInPushMessaging::Subscribe(const std::string& topic, std::function<void(std::optional<std::string>)> done) {
    Record("Subscribe", {topic});
    auto reply = subscribe_.Take();
    // The topic is stored at once, before done is delivered; an error in the reply leaves the set
    // as it was.
    if (!reply.outcome) {
        std::lock_guard lock(mutex_);
        topics_.insert(topic);
    }
    if (done) Deliver(reply.timing, [done = std::move(done), error = reply.outcome] { done(error); });
}

void StandInPushMessaging::Unsubscribe(const std::string& topic) {
    Record("Unsubscribe", {topic});
    std::lock_guard lock(mutex_);
    topics_.erase(topic);
}

void StandInPushMessaging::RequestPermission(std::function<void()> done) {
    Record("RequestPermission");
    auto reply = permission_.Take();
    // done takes no argument, so only the timing of the reply matters here.
    if (done) Deliver(reply.timing, std::move(done));
}

void StandInPushMessaging::DeliverToken(std::string token, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, token = std::move(token)] {
        // The lock is gone before the calls, so a handler can add or remove handlers without
        // deadlocking on mutex_.
        std::vector<std::function<void(const std::string&)>> handlers;
        {
            std::lock_guard lock(self->mutex_);
            for (const auto& h : self->tokenHandlers_) handlers.push_back(h.second);
        }
        for (auto& h : handlers) h(token);
    });
}

void StandInPushMessaging::DeliverMessage(PushMessage message, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, message = std::move(message)] {
        std::vector<std::function<void(const PushMessage&)>> handlers;
        {
            std::lock_guard lock(self->mutex_);
            for (const auto& h : self->messageHandlers_) handlers.push_back(h.second);
        }
        for (auto& h : handlers) h(message);
    });
}

std::set<std::string> StandInPushMessaging::topics() const {
    std::lock_guard lock(mutex_);
    return topics_;
}

std::size_t StandInPushMessaging::handlerCount() const {
    std::lock_guard lock(mutex_);
    return tokenHandlers_.size() + messageHandlers_.size();
}

}  // namespace platform
