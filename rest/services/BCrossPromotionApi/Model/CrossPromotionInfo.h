#pragma once
// A promotion entry: which game promotes which, in what language and on what platform, with the
// name, icon and tracker addresses shown to the player.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/BCrossPromotionApi/Model/CrossPromotion.h"
#include "rest/services/BCrossPromotionApi/Model/Game.h"

namespace rest::BCrossPromotionApi::Model {

struct CrossPromotionInfo : core::Model<CrossPromotionInfo> {
    // The service's languages; nothing maps the game's own language setting onto them.
    enum class LanguageEnum : std::int32_t {
        EN, ES, FR, IT, ZHHANS, ZH, PT, HI, AR, RU, DE, JA, NL, FA, HE, TR, KO, VI, ID, TH, ZHHANTTW, ZHHANTHK,
    };
    using PlatformEnum = core::PlatformEnum<CrossPromotionInfo>;
    using StatusEnum = typename PromotionStatusEnumOf<CrossPromotionInfo>::Type;
    using IconMap = std::map<std::string, std::string>;

    LanguageEnum Language = LanguageEnum::EN;
    PlatformEnum Platform = PlatformEnum::IOS;
    StatusEnum Status = StatusEnum::PENDING;
    base::Guid Id;
    std::optional<BCrossPromotionApi::Model::Game> Source;
    std::optional<BCrossPromotionApi::Model::Game> Game;
    std::optional<std::string> DisplayName;
    std::optional<std::string> IconUrl;
    std::optional<std::string> TrackerUrl;
    std::optional<IconMap> Icons;

    explicit CrossPromotionInfo(base::Guid id = {}, std::optional<BCrossPromotionApi::Model::Game> source = std::nullopt,
                                std::optional<BCrossPromotionApi::Model::Game> game = std::nullopt, LanguageEnum language = LanguageEnum::EN,
                                PlatformEnum platform = PlatformEnum::IOS, std::optional<std::string> displayName = std::nullopt,
                                std::optional<std::string> iconUrl = std::nullopt, std::optional<std::string> trackerUrl = std::nullopt,
                                StatusEnum status = StatusEnum::PENDING, std::optional<IconMap> icons = std::nullopt)
        : Language(language), Platform(platform), Status(status), Id(id), Source(std::move(source)), Game(std::move(game)),
          DisplayName(std::move(displayName)), IconUrl(std::move(iconUrl)), TrackerUrl(std::move(trackerUrl)), Icons(std::move(icons)) {
        RequireProperties();
    }

    static constexpr std::array<core::EnumMember<LanguageEnum>, 22> LanguageMembers{{
        {LanguageEnum::EN, "EN"},
        {LanguageEnum::ES, "ES"},
        {LanguageEnum::FR, "FR"},
        {LanguageEnum::IT, "IT"},
        {LanguageEnum::ZHHANS, "ZHHANS", "ZH_HANS"},
        {LanguageEnum::ZH, "ZH"},
        {LanguageEnum::PT, "PT"},
        {LanguageEnum::HI, "HI"},
        {LanguageEnum::AR, "AR"},
        {LanguageEnum::RU, "RU"},
        {LanguageEnum::DE, "DE"},
        {LanguageEnum::JA, "JA"},
        {LanguageEnum::NL, "NL"},
        {LanguageEnum::FA, "FA"},
        {LanguageEnum::HE, "HE"},
        {LanguageEnum::TR, "TR"},
        {LanguageEnum::KO, "KO"},
        {LanguageEnum::VI, "VI"},
        {LanguageEnum::ID, "ID"},
        {LanguageEnum::TH, "TH"},
        {LanguageEnum::ZHHANTTW, "ZHHANTTW", "ZH_HANT_TW"},
        {LanguageEnum::ZHHANTHK, "ZHHANTHK", "ZH_HANT_HK"},
    }};
    friend constexpr std::span<const core::EnumMember<LanguageEnum>> EnumMembersOf(LanguageEnum) { return LanguageMembers; }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = CrossPromotionInfo;
        return DescribeJson("CrossPromotionInfo", DataMember(&M::Id, "id", Required), DataMember(&M::Source, "source", Required),
                            DataMember(&M::Game, "game", Required), DataMember(&M::Language, "language", Required),
                            DataMember(&M::Platform, "platform", Required), DataMember(&M::DisplayName, "displayName", Required),
                            DataMember(&M::IconUrl, "iconUrl", Required), DataMember(&M::TrackerUrl, "trackerUrl", Required),
                            DataMember(&M::Status, "status", Required), DataMember(&M::Icons, "icons", Required))
            .EnumerationsFirst()
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit CrossPromotionInfo(core::ReadingConstructor) {}
};

}  // namespace rest::BCrossPromotionApi::Model
