#pragma once
// A record without members: it reads any object and writes "{}".
#include "rest/core/Model.h"

namespace rest::BLeaderboardApi::Model {

struct EnumEntriesRegion : core::Model<EnumEntriesRegion> {
    EnumEntriesRegion() = default;  // also the JSON reader's
    static constexpr auto JsonModel() { return core::DescribeJson<EnumEntriesRegion>("EnumEntriesRegion"); }
};

}  // namespace rest::BLeaderboardApi::Model
