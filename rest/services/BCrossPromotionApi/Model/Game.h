#pragma once
// A game as the cross-promotion service names it. Like every model of this library it is read
// through its full constructor, so an answer without a name or a description is refused.
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BCrossPromotionApi::Model {

struct Game : core::Model<Game> {
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<std::string> Description;

    explicit Game(base::Guid id = {}, std::optional<std::string> name = std::nullopt, std::optional<std::string> description = std::nullopt)
        : Id(id), Name(std::move(name)), Description(std::move(description)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = Game;
        return DescribeJson("Game", DataMember(&M::Id, "id", Required), DataMember(&M::Name, "name", Required),
                            DataMember(&M::Description, "description", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Game(core::ReadingConstructor) {}
};

}  // namespace rest::BCrossPromotionApi::Model
