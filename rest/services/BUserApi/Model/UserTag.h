#pragma once
// The tag the user service keeps for a user, with the company it belongs to.
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BUserApi::Model {

struct UserTag : core::Model<UserTag> {
    base::Guid Id;
    std::optional<std::string> Tag;
    std::optional<std::string> Company;

    explicit UserTag(base::Guid id = {}, std::optional<std::string> tag = std::nullopt, std::optional<std::string> company = std::nullopt)
        : Id(id), Tag(std::move(tag)), Company(std::move(company)) {
        RequireProperties();
    }

    // An all-zero identifier is not written.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = UserTag;
        return DescribeJson("UserTag", DataMember(&M::Id, "id"), DataMember(&M::Tag, "tag", Required),
                            DataMember(&M::Company, "company", Required));
    }

private:
    friend core::ModelAccess;
    explicit UserTag(core::ReadingConstructor) {}
};

}  // namespace rest::BUserApi::Model
