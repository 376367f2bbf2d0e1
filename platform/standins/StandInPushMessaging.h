#pragma once
// Push messages offline: no token arrives until a test delivers one; topics subscribe at once;
// the permission prompt completes. Handlers are called on the thread the test scripts.
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Delivery.h"
#include "platform/PushMessaging.h"
#include "platform/StandIn.h"

namespace platform {

class StandInPushMessaging final : public PushMessaging, public StandIn {
public:
    using Interface = PushMessaging;

    HandlerId AddTokenReceived(std::function<void(const std::string& token)> handler) override;
    HandlerId AddMessageReceived(std::function<void(const PushMessage& message)> handler) override;
    void RemoveHandler(HandlerId id) override;
    void Subscribe(const std::string& topic, std::function<void(std::optional<std::string> error)> done) override;
    void Unsubscribe(const std::string& topic) override;
    void RequestPermission(std::function<void()> done) override;

    // The service hands a token or a message to every handler registered at delivery time.
    void DeliverToken(std::string token, Timing timing = {});
    void DeliverMessage(PushMessage message, Timing timing = {});
    // The answer of Subscribe: none for success, else the error.
    Script<std::optional<std::string>>& subscribeScript() { return subscribe_; }
    Script<bool>& permissionScript() { return permission_; }

    std::set<std::string> topics() const;
    std::size_t handlerCount() const;

private:
    mutable std::mutex mutex_;
    HandlerId nextId_ = 1;
    std::vector<std::pair<HandlerId, std::function<void(const std::string&)>>> tokenHandlers_{};
    std::vector<std::pair<HandlerId, std::function<void(const PushMessage&)>>> messageHandlers_{};
    std::set<std::string> topics_;
    Script<std::optional<std::string>> subscribe_{std::nullopt};
    Script<bool> permission_{true};
};

}  // namespace platform
