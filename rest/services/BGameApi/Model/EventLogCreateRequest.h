#pragma once
// One entry of a session's event log.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "base/DateTime.h"
#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct EventLogCreateRequest : core::Model<EventLogCreateRequest> {
    enum class TypeEnum : std::int32_t { SDKINIT = 0, ADLOADED = 1, REMOTECONFIG = 2 };
    static constexpr std::array<core::EnumMember<TypeEnum>, 3> TypeMembers{
        {{TypeEnum::SDKINIT, "SDKINIT", "SDK_INIT"},
         {TypeEnum::ADLOADED, "ADLOADED", "AD_LOADED"},
         {TypeEnum::REMOTECONFIG, "REMOTECONFIG", "REMOTE_CONFIG"}}};
    friend constexpr std::span<const core::EnumMember<TypeEnum>> EnumMembersOf(TypeEnum) { return TypeMembers; }

    TypeEnum Type = TypeEnum::SDKINIT;
    std::optional<std::map<std::string, nlohmann::json>> Data;
    base::DateTime Time;

    explicit EventLogCreateRequest(std::optional<std::map<std::string, nlohmann::json>> data = std::nullopt,
                                   TypeEnum type = TypeEnum::SDKINIT, base::DateTime time = {})
        : Type(type), Data(std::move(data)), Time(time) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = EventLogCreateRequest;
        return DescribeJson("EventLogCreateRequest", DataMember(&M::Data, "data", Required),
                            DataMember(&M::Type, "type", Required), DataMember(&M::Time, "time", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit EventLogCreateRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
