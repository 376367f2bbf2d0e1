#pragma once
// The calling player's help items.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/InventoryResponse.h"

namespace rest::BGameApi::Api {

class IHelpInventoryRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<std::vector<Model::InventoryResponse>> GetUserActiveInventoryList() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>>
    GetUserActiveInventoryListWithHttpInfo() = 0;
    virtual void UseInventory(const base::Guid& inventoryId) = 0;
    virtual Client::ApiResponse<nlohmann::json> UseInventoryWithHttpInfo(const base::Guid& inventoryId) = 0;
};

class IHelpInventoryRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<std::vector<Model::InventoryResponse>>> GetUserActiveInventoryListAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>>>
    GetUserActiveInventoryListWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> UseInventoryAsync(const base::Guid& inventoryId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> UseInventoryWithHttpInfoAsync(
        const base::Guid& inventoryId, base::CancellationToken cancellationToken = {}) = 0;
};

class IHelpInventoryRestControllerApi : public IHelpInventoryRestControllerApiSync,
                                        public IHelpInventoryRestControllerApiAsync {};

class HelpInventoryRestControllerApi : public Client::ApiEndpoint, public IHelpInventoryRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation GetUserActiveInventoryListOperation{
        "HelpInventoryRestControllerApi", "GetUserActiveInventoryList", core::HttpVerb::Get, "/v1/help/inventory/list",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation UseInventoryOperation{
        "HelpInventoryRestControllerApi", "UseInventory", core::HttpVerb::Post, "/v1/help/inventory/{inventoryId}/use",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    std::optional<std::vector<Model::InventoryResponse>> GetUserActiveInventoryList() override;
    Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>> GetUserActiveInventoryListWithHttpInfo() override;
    base::Task<std::optional<std::vector<Model::InventoryResponse>>> GetUserActiveInventoryListAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>>>
    GetUserActiveInventoryListWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override;
    void UseInventory(const base::Guid& inventoryId) override;
    Client::ApiResponse<nlohmann::json> UseInventoryWithHttpInfo(const base::Guid& inventoryId) override;
    base::Task<void> UseInventoryAsync(const base::Guid& inventoryId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> UseInventoryWithHttpInfoAsync(
        const base::Guid& inventoryId, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
