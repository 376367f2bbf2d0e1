#pragma once
// The user the auth server registered for this device.
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BAuthServer::Model {

struct User : core::Model<User> {
    base::Guid Id;
    std::optional<std::string> Username;
    std::optional<std::string> DeviceId;
    std::optional<std::string> VendorAdId;

    explicit User(base::Guid id = {}, std::optional<std::string> username = std::nullopt,
                  std::optional<std::string> deviceId = std::nullopt, std::optional<std::string> vendorAdId = std::nullopt)
        : Id(id), Username(std::move(username)), DeviceId(std::move(deviceId)), VendorAdId(std::move(vendorAdId)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = User;
        return DescribeJson("User", DataMember(&M::Id, "id", Required), DataMember(&M::Username, "username", Required),
                            DataMember(&M::DeviceId, "deviceId", Required), DataMember(&M::VendorAdId, "vendorAdId", Required));
    }

private:
    friend core::ModelAccess;
    explicit User(core::ReadingConstructor) {}
};

}  // namespace rest::BAuthServer::Model
