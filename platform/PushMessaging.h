#pragma once
// Push messages: the registration token, incoming messages, topics and the permission prompt.
// Handlers may be called on any thread (the service's own); they are kept until removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Attribution.h"

namespace platform {

struct PushNotification {
    std::string title{};
    std::string body{};
    std::optional<std::string> androidChannelId{};
    bool operator==(const PushNotification&) const = default;
};

struct PushMessage {
    std::string from{};
    std::string link{};
    std::optional<PushNotification> notification{};
    KeyValues data{};
    bool operator==(const PushMessage&) const = default;
};

using HandlerId = std::uint64_t;

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual HandlerId AddTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual HandlerId AddMessageReceived(std::function<void(const PushMessage& message)> handler) = 0;
    virtual void RemoveHandler(HandlerId id) = 0;
    // done: none for success, else the error.
    virtual void Subscribe(const std::string& topic, std::function<void(std::optional<std::string> error)> done) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual void RequestPermission(std::function<void()> done) = 0;

    static std::shared_ptr<PushMessaging> MakeDefault();
};

}  // namespace platform
