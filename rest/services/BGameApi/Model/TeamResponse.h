/*
 * Carries a team's identity, texts, figures and owner as a value object with a JSON mapping. The
 * public constructor copies or moves each argument into its field and then calls
 * RequireProperties. Reading goes through the private tagged constructor, so fields keep their
 * defaults until they are filled. Both constructors produce the same type, and JsonModel describes
 * it for either direction.
 */
#pragma once
// A team as the service shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct TeamResponse : core::Model<TeamResponse> {
    using TypeEnum = competition::TeamTypeEnum<TeamResponse>;
    using RegionEnum = core::RegionEnum<TeamResponse>;

    TypeEnum Type = TypeEnum::PUBLIC;
    // Not optional, so a region that was not set cannot be told from a real AE.
    RegionEnum Region = RegionEnum::AE;
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<std::string> Code;
    std::optional<std::string> Description;
    std::optional<std::string> AvatarUrl;
    std::int32_t TotalScore = 0;
    std::int32_t RequiredLevel = 0;
    std::int32_t MemberCount = 0;
    std::int32_t RankStars = 0;
    // A separate id from Id: this one names a user and the other names the team.
    base::Guid OwnerUserId;

    // Four strings and then four integers stand in a row, so a slip in order compiles. The
    // integers 10, 2, 5, 1 become TotalScore 10, RequiredLevel 2, MemberCount 5 and RankStars 1.
    explicit TeamResponse(base::Guid id = {}, std::optional<std::string> name = std::nullopt,
                          std::optional<std::string> code = std::nullopt, std::optional<std::string> description = std::nullopt,
                          std::optional<std::string> avatarUrl = std::nullopt, std::int32_t totalScore = 0,
                          std::int32_t requiredLevel = 0, std::int32_t memberCount = 0, std::int32_t rankStars = 0,
                          base::Guid ownerUserId = {}, TypeEnum type = TypeEnum::PUBLIC, RegionEnum region = RegionEnum::AE)
        : Type(type),
          Region(region),
          Id(id),
          Name(std::move(name)),
          Code(std::move(code)),
          Description(std::move(description)),
          AvatarUrl(std::move(avatarUrl)),
          TotalScore(totalScore),
          RequiredLevel(requiredLevel),
          MemberCount(memberCount),
          RankStars(rankStars),
          OwnerUserId(ownerUserId) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = TeamResponse;
        // Here only id is not marked Required.
        return DescribeJson(
                   "TeamResponse", DataMember(&M::Id, "id"), DataMember(&M::Name, "name", Required),
                   DataMember(&M::Code, "code", Required), DataMember(&M::Description, "description", Required),
                   DataMember(&M::AvatarUrl, "avatarUrl", Required), DataMember(&M::TotalScore, "totalScore", Required),
                   DataMember(&M::RequiredLevel, "requiredLevel", Required), DataMember(&M::MemberCount, "memberCount", Required),
                   DataMember(&M::RankStars, "rankStars", Required), DataMember(&M::OwnerUserId, "ownerUserId", Required),
                   DataMember(&M::Type, "type", Required), DataMember(&M::Region, "region", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit TeamResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
