#pragma once
// Upload of a localisation file: the file as the one part of a multipart body, its name,
// category and level in the query.
#include <cstdint>
#include <optional>
#include <string>

#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BConfigApi/Model/LocalizationData.h"

namespace rest::BConfigApi::Api {

using OptionalText = std::optional<std::string>;
using OptionalFile = std::optional<Client::FileParameter>;
using LocalizationResponse = Client::ApiResponse<Model::LocalizationData>;

class ILocalizationDataRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::LocalizationData Save1(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                          const OptionalFile& file) = 0;
    virtual LocalizationResponse Save1WithHttpInfo(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                                   const OptionalFile& file) = 0;
};

class ILocalizationDataRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::LocalizationData> Save1Async(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                                           const OptionalFile& file, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<LocalizationResponse> Save1WithHttpInfoAsync(const OptionalText& name, const OptionalText& category,
                                                                    std::int32_t level, const OptionalFile& file,
                                                                    base::CancellationToken cancellationToken = {}) = 0;
};

class ILocalizationDataRestControllerApi : public ILocalizationDataRestControllerApiSync, public ILocalizationDataRestControllerApiAsync {};

class LocalizationDataRestControllerApi : public Client::ApiEndpoint, public ILocalizationDataRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~LocalizationDataRestControllerApi() override;  // in LocalizationDataRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation Save1Operation{"LocalizationDataRestControllerApi", "Save1", core::HttpVerb::Post,
                                                    "/v1/localization-data", core::MediaTypes::MultipartOrOctetStream,
                                                    core::MediaTypes::Json, core::Security::GameIdAndBearer};

    Model::LocalizationData Save1(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                  const OptionalFile& file) override {
        return Save1WithHttpInfo(name, category, level, file).Data();
    }
    LocalizationResponse Save1WithHttpInfo(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                           const OptionalFile& file) override {
        return Invoke<Model::LocalizationData>(Save1Operation, core::Query("name", name), core::Query("category", category),
                                               core::Query("level", level), core::File("file", file));
    }

    base::Task<Model::LocalizationData> Save1Async(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                                   const OptionalFile& file, base::CancellationToken cancellationToken = {}) override {
        return DataOf(Save1WithHttpInfoAsync(name, category, level, file, std::move(cancellationToken)));
    }
    base::Task<LocalizationResponse> Save1WithHttpInfoAsync(const OptionalText& name, const OptionalText& category, std::int32_t level,
                                                            const OptionalFile& file, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::LocalizationData>(Save1Operation, std::move(cancellationToken), core::Query("name", name),
                                                    core::Query("category", category), core::Query("level", level),
                                                    core::File("file", file));
    }
};

}  // namespace rest::BConfigApi::Api
