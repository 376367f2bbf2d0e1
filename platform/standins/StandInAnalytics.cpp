/*
 * Keeps analytics and social-network calls in memory so they can be read back. Each logging call
 * is first passed to Record as text and then stored in structured form under the object's mutex,
 * from which the getters return copies. Initialisation of the social part is asynchronous: a
 * scripted reply is taken at the call, and the state changes when that reply is delivered.
 */
#include "platform/standins/StandInAnalytics.h"

namespace platform {

namespace {
// Puts the name first and then one text per parameter in their given order, so an event with two
// parameters yields three strings.
std::vector<std::string> Args(const std::string& name, const Parameters& parameters) {
    std::vector<std::string> args{name};
    for (const Parameter& p : parameters) args.push_back(ToText(p));
    return args;
}
}  // namespace

std::shared_ptr<Analytics> Analytics::MakeDefault() { return std::make_shared<StandInAnalytics>(); }

void StandInAnalytics::LogEvent(const std::string& name) {
    Record("LogEvent", {name});
    std::lock_guard lock(mutex_);
    // The false flag keeps this call distinguishable from the other overload given an empty list:
    // the two entries differ only in withParameters, and LoggedEvent's equality compares it.
    events_.push_back({name, {}, false});
}

void StandInAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Record("LogEvent", Args(name, parameters));
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters, true});
}

void StandInAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {name, value});
    std::lock_guard lock(mutex_);
    // Setting the same name again overwrites the earlier value.
    userProperties_[name] = value;
}

std::vector<LoggedEvent> StandInAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> StandInAnalytics::eventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const LoggedEvent& e : events_) names.push_back(e.name);
    return names;
}

std::map<std::string, std::string> StandInAnalytics::userProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

// ---- social network

std::shared_ptr<SocialAppEvents> SocialAppEvents::MakeDefault() { return std::make_shared<StandInSocialAppEvents>(); }

bool StandInSocialAppEvents::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void StandInSocialAppEvents::Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibilityChanged) {
    Record("Init");
    auto reply = init_.Take();
    {
        std::lock_guard lock(mutex_);
        // Stored before the completion is delivered, so ChangeVisibility can already reach it. A
        // later Init replaces it, even with an empty function.
        visibility_ = std::move(onVisibilityChanged);
    }
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, ok = reply.outcome, done = std::move(onInitComplete)] {
        // The flag is set before done runs, so IsInitialized() called from inside done sees the
        // outcome. done gets no argument and also runs after a scripted failure, so that query is
        // how a caller tells the two apart.
        self->SetInitialized(ok);
        if (done) done();
    });
}

void StandInSocialAppEvents::SetInitialized(bool initialized) {
    std::lock_guard lock(mutex_);
    initialized_ = initialized;
}

void StandInSocialAppEvents::ActivateApp() { Record("ActivateApp"); }

void StandInSocialAppEvents::LogAppEvent(const std::string& name, const Parameters& parameters) {
    Record("LogAppEvent", Args(name, parameters));
    std::lock_guard lock(mutex_);
    // With a single method whose parameters default to empty, an omitted list and an empty one
    // look alike; both are stored with withParameters false.
    events_.push_back({name, parameters, !parameters.empty()});
}

void StandInSocialAppEvents::ChangeVisibility(bool isGameShown, Timing timing) {
    std::function<void(bool)> handler;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock but called without it, because a handler that calls back into this
        // object would otherwise lock the same non-recursive mutex again.
        handler = visibility_;
    }
    if (handler) Deliver(timing, [handler, isGameShown] { handler(isGameShown); });
}

std::vector<LoggedEvent> StandInSocialAppEvents::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace platform
