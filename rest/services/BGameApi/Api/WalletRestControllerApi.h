#pragma once
// The member's key-value wallet.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/Wallet.h"

namespace rest::BGameApi::Api {

class IWalletRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<std::map<std::string, std::string>> DebugHeaders() = 0;
    virtual Client::ApiResponse<std::optional<std::map<std::string, std::string>>> DebugHeadersWithHttpInfo() = 0;
    virtual std::optional<Model::Wallet> DeleteValue(const std::optional<std::string>& key) = 0;
    virtual Client::ApiResponse<std::optional<Model::Wallet>> DeleteValueWithHttpInfo(const std::optional<std::string>& key) = 0;
    virtual std::optional<std::map<std::string, nlohmann::json>> GetData() = 0;
    virtual Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>> GetDataWithHttpInfo() = 0;
    virtual nlohmann::json GetValue(const std::optional<std::string>& key) = 0;
    virtual Client::ApiResponse<nlohmann::json> GetValueWithHttpInfo(const std::optional<std::string>& key) = 0;
    virtual std::optional<Model::Wallet> UpdateData(const std::optional<std::map<std::string, nlohmann::json>>& requestBody) = 0;
    virtual Client::ApiResponse<std::optional<Model::Wallet>> UpdateDataWithHttpInfo(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody) = 0;
};

class IWalletRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<std::map<std::string, std::string>>> DebugHeadersAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::map<std::string, std::string>>>> DebugHeadersWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Wallet>> DeleteValueAsync(const std::optional<std::string>& key,
                                                                      base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> DeleteValueWithHttpInfoAsync(
        const std::optional<std::string>& key, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::map<std::string, nlohmann::json>>> GetDataAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>>> GetDataWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<nlohmann::json> GetValueAsync(const std::optional<std::string>& key,
                                                     base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> GetValueWithHttpInfoAsync(
        const std::optional<std::string>& key, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Wallet>> UpdateDataAsync(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> UpdateDataWithHttpInfoAsync(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody,
        base::CancellationToken cancellationToken = {}) = 0;
};

class IWalletRestControllerApi : public IWalletRestControllerApiSync, public IWalletRestControllerApiAsync {};

class WalletRestControllerApi : public Client::ApiEndpoint, public IWalletRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation DebugHeadersOperation{
        "WalletRestControllerApi", "DebugHeaders", core::HttpVerb::Get, "/v1/wallet/debug",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation DeleteValueOperation{
        "WalletRestControllerApi", "DeleteValue", core::HttpVerb::Delete, "/v1/wallet/{key}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation GetDataOperation{
        "WalletRestControllerApi", "GetData", core::HttpVerb::Get, "/v1/wallet",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation GetValueOperation{
        "WalletRestControllerApi", "GetValue", core::HttpVerb::Get, "/v1/wallet/{key}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation UpdateDataOperation{
        "WalletRestControllerApi", "UpdateData", core::HttpVerb::Put, "/v1/wallet",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<std::map<std::string, std::string>> DebugHeaders() override;
    Client::ApiResponse<std::optional<std::map<std::string, std::string>>> DebugHeadersWithHttpInfo() override;
    base::Task<std::optional<std::map<std::string, std::string>>> DebugHeadersAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::map<std::string, std::string>>>> DebugHeadersWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Wallet> DeleteValue(const std::optional<std::string>& key) override;
    Client::ApiResponse<std::optional<Model::Wallet>> DeleteValueWithHttpInfo(const std::optional<std::string>& key) override;
    base::Task<std::optional<Model::Wallet>> DeleteValueAsync(const std::optional<std::string>& key,
                                                              base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> DeleteValueWithHttpInfoAsync(
        const std::optional<std::string>& key, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::map<std::string, nlohmann::json>> GetData() override;
    Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>> GetDataWithHttpInfo() override;
    base::Task<std::optional<std::map<std::string, nlohmann::json>>> GetDataAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>>> GetDataWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
    nlohmann::json GetValue(const std::optional<std::string>& key) override;
    Client::ApiResponse<nlohmann::json> GetValueWithHttpInfo(const std::optional<std::string>& key) override;
    base::Task<nlohmann::json> GetValueAsync(const std::optional<std::string>& key,
                                             base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> GetValueWithHttpInfoAsync(
        const std::optional<std::string>& key, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Wallet> UpdateData(const std::optional<std::map<std::string, nlohmann::json>>& requestBody) override;
    Client::ApiResponse<std::optional<Model::Wallet>> UpdateDataWithHttpInfo(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody) override;
    base::Task<std::optional<Model::Wallet>> UpdateDataAsync(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody,
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> UpdateDataWithHttpInfoAsync(
        const std::optional<std::map<std::string, nlohmann::json>>& requestBody,
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
