/*
 * Gathers device, platform and game version details into one request body. The public constructor
 * moves the strings and the free-form map into the fields and then calls RequireProperties,
 * whereas reading takes the private tagged constructor and fills the fields later. JsonModel marks
 * all seven properties Required, the optional-typed ones included.
 */
#pragma once
// The device and build that open an event-log session.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BGameApi::Model {

struct SessionCreateRequest : core::Model<SessionCreateRequest> {
    using PlatformEnum = core::PlatformEnum<SessionCreateRequest>;

    PlatformEnum Platform = PlatformEnum::IOS;
    std::optional<std::string> DeviceId;
    // An empty map still counts as a value, while std::nullopt means that none was given.
    std::optional<std::map<std::string, nlohmann::json>> DeviceInfo;
    std::optional<std::string> Idfv;
    std::optional<std::string> VendorId;
    // A plain integer cannot be absent, so a version code that was not set shows as 0.
    std::int32_t GameVersionCode = 0;
    std::optional<std::string> GameVersionName;

    // platform comes last although it is the first field. idfv and vendorId are adjacent and of
    // the same type, so check their order at each call.
    explicit SessionCreateRequest(std::optional<std::string> deviceId = std::nullopt,
                                  std::optional<std::map<std::string, nlohmann::json>> deviceInfo = std::nullopt,
                                  std::optional<std::string> idfv = std::nullopt,
                                  std::optional<std::string> vendorId = std::nullopt, std::int32_t gameVersionCode = 0,
                                  std::optional<std::string> gameVersionName = std::nullopt,
                                  PlatformEnum platform = PlatformEnum::IOS)
        : Platform(platform),
          DeviceId(std::move(deviceId)),
          DeviceInfo(std::move(deviceInfo)),
          Idfv(std::move(idfv)),
          VendorId(std::move(vendorId)),
          GameVersionCode(gameVersionCode),
          GameVersionName(std::move(gameVersionName)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = SessionCreateRequest;
        return DescribeJson(
                   "SessionCreateRequest", DataMember(&M::DeviceId, "deviceId", Required),
                   DataMember(&M::DeviceInfo, "deviceInfo", Required), DataMember(&M::Idfv, "idfv", Required),
                   DataMember(&M::VendorId, "vendorId", Required), DataMember(&M::GameVersionCode, "gameVersionCode", Required),
                   DataMember(&M::GameVersionName, "gameVersionName", Required), DataMember(&M::Platform, "platform", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    // Platform stays IOS until a value is read into it.
    explicit SessionCreateRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
