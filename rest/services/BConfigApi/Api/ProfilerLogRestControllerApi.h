#pragma once
// Upload of a device's performance profile; the answer is the service's text as it came.
#include <optional>
#include <string>

#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BConfigApi/Model/ProfilerLog.h"

namespace rest::BConfigApi::Api {

using OptionalProfilerLog = std::optional<Model::ProfilerLog>;

class IProfilerLogRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Save(const OptionalProfilerLog& profilerLog) = 0;
    virtual Client::ApiResponse<std::string> SaveWithHttpInfo(const OptionalProfilerLog& profilerLog) = 0;
};

class IProfilerLogRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> SaveAsync(const OptionalProfilerLog& profilerLog, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const OptionalProfilerLog& profilerLog,
                                                                                base::CancellationToken cancellationToken = {}) = 0;
};

class IProfilerLogRestControllerApi : public IProfilerLogRestControllerApiSync, public IProfilerLogRestControllerApiAsync {};

class ProfilerLogRestControllerApi : public Client::ApiEndpoint, public IProfilerLogRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~ProfilerLogRestControllerApi() override;  // in ProfilerLogRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation SaveOperation{"ProfilerLogRestControllerApi", "Save", core::HttpVerb::Post, "/v1/profiler-log",
                                                   core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    std::string Save(const OptionalProfilerLog& profilerLog) override { return SaveWithHttpInfo(profilerLog).Data(); }
    Client::ApiResponse<std::string> SaveWithHttpInfo(const OptionalProfilerLog& profilerLog) override {
        return Invoke<std::string>(SaveOperation, core::Body("profilerLog", profilerLog));
    }

    base::Task<std::string> SaveAsync(const OptionalProfilerLog& profilerLog, base::CancellationToken cancellationToken = {}) override {
        return DataOf(SaveWithHttpInfoAsync(profilerLog, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const OptionalProfilerLog& profilerLog,
                                                                        base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(SaveOperation, std::move(cancellationToken), core::Body("profilerLog", profilerLog));
    }
};

}  // namespace rest::BConfigApi::Api
