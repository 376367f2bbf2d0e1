/*
 * Carries the parameters of a ranking query and their JSON description. Region and the three
 * numbers always hold a value, and Period may be left empty, so the constructor just stores its
 * arguments. The numbers are kept as given, with no range check here.
 */
#pragma once
// The question of the three ranking reads.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BLeaderboardApi::Model {

struct RankingRequest : core::Model<RankingRequest> {
    using RegionEnum = core::RegionEnum<RankingRequest>;

    RegionEnum Region = RegionEnum::AE;
    std::optional<std::string> Period;
    std::int32_t ReferenceRank = 0;
    std::int32_t Threshold = 0;
    std::int32_t Size = 0;

    // The last three parameters share one type, so swapped arguments still compile.
    // RankingRequest(RegionEnum::AE, std::nullopt, 50, 5, 10) sets ReferenceRank to 50, Threshold
    // to 5 and Size to 10.
    explicit RankingRequest(RegionEnum region = RegionEnum::AE, std::optional<std::string> period = std::nullopt,
                            std::int32_t referenceRank = 0, std::int32_t threshold = 0, std::int32_t size = 0)
        : Region(region), Period(std::move(period)), ReferenceRank(referenceRank), Threshold(threshold), Size(size) {}

    // Read through the full constructor, so its checks run on answers too.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = RankingRequest;
        return DescribeJson("RankingRequest", DataMember(&M::Region, "region", Required), DataMember(&M::Period, "period"),
                            DataMember(&M::ReferenceRank, "referenceRank", Required),
                            DataMember(&M::Threshold, "threshold", Required), DataMember(&M::Size, "size", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit RankingRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BLeaderboardApi::Model
