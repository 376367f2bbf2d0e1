#pragma once
// The cross-promotion service: create, list, launch, award and delete the promotion records of a
// game, list the promotion entries, and open a device's event channel (decoded as one answer,
// not read as a stream). No operation sends a body.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // the answers of Delete and Launch are untyped

#include "base/Guid.h"
#include "rest/services/BCrossPromotionApi/Library.h"
#include "rest/services/BCrossPromotionApi/Model/CrossPromotion.h"
#include "rest/services/BCrossPromotionApi/Model/CrossPromotionInfo.h"
#include "rest/services/BCrossPromotionApi/Model/SseEmitter.h"

namespace rest::BCrossPromotionApi::Api {

using OptionalText = std::optional<std::string>;
using PromotionList = std::vector<Model::CrossPromotion>;
using InfoList = std::vector<Model::CrossPromotionInfo>;

class ICrossPromotionRestControllerV2ApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::CrossPromotion Award(const base::Guid& game) = 0;
    virtual Client::ApiResponse<Model::CrossPromotion> AwardWithHttpInfo(const base::Guid& game) = 0;
    virtual Model::CrossPromotion AwardTargetGame() = 0;
    virtual Client::ApiResponse<Model::CrossPromotion> AwardTargetGameWithHttpInfo() = 0;
    virtual Model::CrossPromotion Create(const base::Guid& game) = 0;
    virtual Client::ApiResponse<Model::CrossPromotion> CreateWithHttpInfo(const base::Guid& game) = 0;
    virtual void Delete(const base::Guid& game) = 0;
    virtual Client::ApiResponse<nlohmann::json> DeleteWithHttpInfo(const base::Guid& game) = 0;
    virtual PromotionList FindAll() = 0;
    virtual Client::ApiResponse<PromotionList> FindAllWithHttpInfo() = 0;
    virtual void Launch() = 0;
    virtual Client::ApiResponse<nlohmann::json> LaunchWithHttpInfo() = 0;
    virtual InfoList ListCrossPromotionInfos() = 0;
    virtual Client::ApiResponse<InfoList> ListCrossPromotionInfosWithHttpInfo() = 0;
    virtual Model::SseEmitter ListenEvents(const OptionalText& deviceId) = 0;
    virtual Client::ApiResponse<Model::SseEmitter> ListenEventsWithHttpInfo(const OptionalText& deviceId) = 0;
};

class ICrossPromotionRestControllerV2ApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::CrossPromotion> AwardAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::CrossPromotion>> AwardWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::CrossPromotion> AwardTargetGameAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::CrossPromotion>> AwardTargetGameWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::CrossPromotion> CreateAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::CrossPromotion>> CreateWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> DeleteAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> DeleteWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<PromotionList> FindAllAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<PromotionList>> FindAllWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> LaunchAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> LaunchWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<InfoList> ListCrossPromotionInfosAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<InfoList>> ListCrossPromotionInfosWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::SseEmitter> ListenEventsAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::SseEmitter>> ListenEventsWithHttpInfoAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) = 0;
};

class ICrossPromotionRestControllerV2Api : public ICrossPromotionRestControllerV2ApiSync, public ICrossPromotionRestControllerV2ApiAsync {};

class CrossPromotionRestControllerV2Api : public Client::ApiEndpoint, public ICrossPromotionRestControllerV2Api {
public:
    using ApiEndpoint::ApiEndpoint;
    ~CrossPromotionRestControllerV2Api() override;  // in CrossPromotionRestControllerV2Api.cpp, which makes the methods below once

    // clang-format off
    static constexpr core::Operation AwardOperation{"CrossPromotionRestControllerV2Api", "Award", core::HttpVerb::Put,
                                                   "/v2/cross-promotions/award", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation AwardTargetGameOperation{"CrossPromotionRestControllerV2Api", "AwardTargetGame", core::HttpVerb::Put,
                                                   "/v2/cross-promotions/award-target", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation CreateOperation{"CrossPromotionRestControllerV2Api", "Create", core::HttpVerb::Post,
                                                   "/v2/cross-promotions", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation DeleteOperation{"CrossPromotionRestControllerV2Api", "Delete", core::HttpVerb::Delete,
                                                   "/v2/cross-promotions", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation FindAllOperation{"CrossPromotionRestControllerV2Api", "FindAll", core::HttpVerb::Get,
                                                   "/v2/cross-promotions", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation LaunchOperation{"CrossPromotionRestControllerV2Api", "Launch", core::HttpVerb::Put,
                                                   "/v2/cross-promotions/launch", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation ListCrossPromotionInfosOperation{"CrossPromotionRestControllerV2Api", "ListCrossPromotionInfos", core::HttpVerb::Get,
                                                   "/v2/cross-promotions/promotions", core::MediaTypes::None, core::MediaTypes::Json,
                                                   core::Security::GameIdAndBearer};
    static constexpr core::Operation ListenEventsOperation{"CrossPromotionRestControllerV2Api", "ListenEvents", core::HttpVerb::Get,
                                                   "/v2/cross-promotions/listen/{deviceId}", core::MediaTypes::None, core::MediaTypes::JsonOrEventStream,
                                                   core::Security::GameIdAndBearer};
    // clang-format on

    Model::CrossPromotion Award(const base::Guid& game) override { return AwardWithHttpInfo(game).Data(); }
    Client::ApiResponse<Model::CrossPromotion> AwardWithHttpInfo(const base::Guid& game) override {
        return Invoke<Model::CrossPromotion>(AwardOperation, core::Query("game", game));
    }
    Model::CrossPromotion AwardTargetGame() override { return AwardTargetGameWithHttpInfo().Data(); }
    Client::ApiResponse<Model::CrossPromotion> AwardTargetGameWithHttpInfo() override {
        return Invoke<Model::CrossPromotion>(AwardTargetGameOperation);
    }
    Model::CrossPromotion Create(const base::Guid& game) override { return CreateWithHttpInfo(game).Data(); }
    Client::ApiResponse<Model::CrossPromotion> CreateWithHttpInfo(const base::Guid& game) override {
        return Invoke<Model::CrossPromotion>(CreateOperation, core::Query("game", game));
    }
    void Delete(const base::Guid& game) override { DeleteWithHttpInfo(game); }
    Client::ApiResponse<nlohmann::json> DeleteWithHttpInfo(const base::Guid& game) override {
        return Invoke<nlohmann::json>(DeleteOperation, core::Query("game", game));
    }
    PromotionList FindAll() override { return FindAllWithHttpInfo().Data(); }
    Client::ApiResponse<PromotionList> FindAllWithHttpInfo() override {
        return Invoke<PromotionList>(FindAllOperation);
    }
    void Launch() override { LaunchWithHttpInfo(); }
    Client::ApiResponse<nlohmann::json> LaunchWithHttpInfo() override {
        return Invoke<nlohmann::json>(LaunchOperation);
    }
    InfoList ListCrossPromotionInfos() override { return ListCrossPromotionInfosWithHttpInfo().Data(); }
    Client::ApiResponse<InfoList> ListCrossPromotionInfosWithHttpInfo() override {
        return Invoke<InfoList>(ListCrossPromotionInfosOperation);
    }
    Model::SseEmitter ListenEvents(const OptionalText& deviceId) override { return ListenEventsWithHttpInfo(deviceId).Data(); }
    Client::ApiResponse<Model::SseEmitter> ListenEventsWithHttpInfo(const OptionalText& deviceId) override {
        return Invoke<Model::SseEmitter>(ListenEventsOperation, core::Path("deviceId", deviceId));
    }

    base::Task<Model::CrossPromotion> AwardAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return DataOf(AwardWithHttpInfoAsync(game, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::CrossPromotion>> AwardWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::CrossPromotion>(AwardOperation, std::move(cancellationToken), core::Query("game", game));
    }
    base::Task<Model::CrossPromotion> AwardTargetGameAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(AwardTargetGameWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::CrossPromotion>> AwardTargetGameWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::CrossPromotion>(AwardTargetGameOperation, std::move(cancellationToken));
    }
    base::Task<Model::CrossPromotion> CreateAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return DataOf(CreateWithHttpInfoAsync(game, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::CrossPromotion>> CreateWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::CrossPromotion>(CreateOperation, std::move(cancellationToken), core::Query("game", game));
    }
    base::Task<void> DeleteAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return Completion(DeleteWithHttpInfoAsync(game, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<nlohmann::json>> DeleteWithHttpInfoAsync(const base::Guid& game, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<nlohmann::json>(DeleteOperation, std::move(cancellationToken), core::Query("game", game));
    }
    base::Task<PromotionList> FindAllAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(FindAllWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<PromotionList>> FindAllWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<PromotionList>(FindAllOperation, std::move(cancellationToken));
    }
    base::Task<void> LaunchAsync(base::CancellationToken cancellationToken = {}) override {
        return Completion(LaunchWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<nlohmann::json>> LaunchWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<nlohmann::json>(LaunchOperation, std::move(cancellationToken));
    }
    base::Task<InfoList> ListCrossPromotionInfosAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(ListCrossPromotionInfosWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<InfoList>> ListCrossPromotionInfosWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<InfoList>(ListCrossPromotionInfosOperation, std::move(cancellationToken));
    }
    base::Task<Model::SseEmitter> ListenEventsAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) override {
        return DataOf(ListenEventsWithHttpInfoAsync(deviceId, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::SseEmitter>> ListenEventsWithHttpInfoAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::SseEmitter>(ListenEventsOperation, std::move(cancellationToken), core::Path("deviceId", deviceId));
    }
};

}  // namespace rest::BCrossPromotionApi::Api
