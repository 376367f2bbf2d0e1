#pragma once
// What the game tells the auth server about the device it registers.
#include <optional>
#include <string>

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BAuthServer::Model {

struct UserRegistrationRequest : core::Model<UserRegistrationRequest> {
    using PlatformEnum = core::PlatformEnum<UserRegistrationRequest>;

    PlatformEnum Platform = PlatformEnum::IOS;
    std::optional<std::string> Brand;
    std::optional<std::string> Model;
    std::optional<std::string> OsVersion;
    std::optional<std::string> DeviceId;
    std::optional<std::string> VendorAdId;
    std::optional<std::string> Idfv;

    explicit UserRegistrationRequest(std::optional<std::string> brand = std::nullopt, std::optional<std::string> model = std::nullopt,
                                     std::optional<std::string> osVersion = std::nullopt,
                                     std::optional<std::string> deviceId = std::nullopt,
                                     std::optional<std::string> vendorAdId = std::nullopt, PlatformEnum platform = PlatformEnum::IOS,
                                     std::optional<std::string> idfv = std::nullopt)
        : Platform(platform), Brand(std::move(brand)), Model(std::move(model)), OsVersion(std::move(osVersion)),
          DeviceId(std::move(deviceId)), VendorAdId(std::move(vendorAdId)), Idfv(std::move(idfv)) {
        RequireProperties();
    }

    // In constructor order; written with the platform first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = UserRegistrationRequest;
        return DescribeJson("UserRegistrationRequest", DataMember(&M::Brand, "brand", Required), DataMember(&M::Model, "model", Required),
                            DataMember(&M::OsVersion, "osVersion", Required), DataMember(&M::DeviceId, "deviceId", Required),
                            DataMember(&M::VendorAdId, "vendorAdId", Required), DataMember(&M::Platform, "platform", Required),
                            DataMember(&M::Idfv, "idfv", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit UserRegistrationRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BAuthServer::Model
