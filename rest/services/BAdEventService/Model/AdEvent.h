#pragma once
// One advertisement event: mediation, network, ad unit and placement, both revenue amounts (exact
// decimals, never floating point) with their currency, the load and watch times, and the counters.
#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "rest/core/Model.h"

namespace rest::BAdEventService::Model {

struct AdEvent : core::Model<AdEvent> {
    using Text = std::optional<std::string>;

    std::int32_t Session = 0;
    Text MediationName;
    Text AdType;
    core::Decimal Revenue;
    Text Currency;
    Text NetworkName;
    base::DateTime AdLoadTime;
    base::DateTime AdWatchTime;
    std::int32_t TimeSinceLastLoadedAd = 0;
    Text AdPlacement;
    std::int32_t CampaignType = 0;
    Text Country;
    Text Cmp;
    std::int32_t Att = 0;
    core::Decimal AdLoadedRevenue;
    std::int32_t AdUnitIdIndex = 0;
    Text AdUnitId;

    explicit AdEvent(std::int32_t session = 0, Text mediationName = std::nullopt, Text adType = std::nullopt, core::Decimal revenue = {},
                     Text currency = std::nullopt, Text networkName = std::nullopt, base::DateTime adLoadTime = {},
                     base::DateTime adWatchTime = {}, std::int32_t timeSinceLastLoadedAd = 0, Text adPlacement = std::nullopt,
                     std::int32_t campaignType = 0, Text country = std::nullopt, Text cmp = std::nullopt, std::int32_t att = 0,
                     core::Decimal adLoadedRevenue = {}, std::int32_t adUnitIdIndex = 0, Text adUnitId = std::nullopt)
        : Session(session), MediationName(std::move(mediationName)), AdType(std::move(adType)), Revenue(revenue),
          Currency(std::move(currency)), NetworkName(std::move(networkName)), AdLoadTime(adLoadTime), AdWatchTime(adWatchTime),
          TimeSinceLastLoadedAd(timeSinceLastLoadedAd), AdPlacement(std::move(adPlacement)), CampaignType(campaignType),
          Country(std::move(country)), Cmp(std::move(cmp)), Att(att), AdLoadedRevenue(adLoadedRevenue), AdUnitIdIndex(adUnitIdIndex),
          AdUnitId(std::move(adUnitId)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = AdEvent;
        return DescribeJson("AdEvent", DataMember(&M::Session, "session", Required),
                            DataMember(&M::MediationName, "mediationName", Required), DataMember(&M::AdType, "adType", Required),
                            DataMember(&M::Revenue, "revenue", Required), DataMember(&M::Currency, "currency", Required),
                            DataMember(&M::NetworkName, "networkName", Required), DataMember(&M::AdLoadTime, "adLoadTime", Required),
                            DataMember(&M::AdWatchTime, "adWatchTime", Required),
                            DataMember(&M::TimeSinceLastLoadedAd, "timeSinceLastLoadedAd", Required),
                            DataMember(&M::AdPlacement, "adPlacement", Required), DataMember(&M::CampaignType, "campaignType", Required),
                            DataMember(&M::Country, "country", Required), DataMember(&M::Cmp, "cmp", Required),
                            DataMember(&M::Att, "att", Required), DataMember(&M::AdLoadedRevenue, "adLoadedRevenue", Required),
                            DataMember(&M::AdUnitIdIndex, "adUnitIdIndex", Required), DataMember(&M::AdUnitId, "adUnitId", Required));
    }

private:
    friend core::ModelAccess;
    explicit AdEvent(core::ReadingConstructor) {}
};

}  // namespace rest::BAdEventService::Model
