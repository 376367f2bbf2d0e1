#include "rest/services/BGameApi/Api/HelpInventoryRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<std::vector<Model::InventoryResponse>> HelpInventoryRestControllerApi::GetUserActiveInventoryList() {
    return GetUserActiveInventoryListWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>>
HelpInventoryRestControllerApi::GetUserActiveInventoryListWithHttpInfo() {
    return Invoke<std::optional<std::vector<Model::InventoryResponse>>>(GetUserActiveInventoryListOperation);
}
base::Task<std::optional<std::vector<Model::InventoryResponse>>> HelpInventoryRestControllerApi::GetUserActiveInventoryListAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(GetUserActiveInventoryListWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::InventoryResponse>>>>
HelpInventoryRestControllerApi::GetUserActiveInventoryListWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::InventoryResponse>>>(GetUserActiveInventoryListOperation,
                                                                             std::move(cancellationToken));
}

void HelpInventoryRestControllerApi::UseInventory(const base::Guid& inventoryId) { UseInventoryWithHttpInfo(inventoryId); }
Client::ApiResponse<nlohmann::json> HelpInventoryRestControllerApi::UseInventoryWithHttpInfo(const base::Guid& inventoryId) {
    return Invoke<nlohmann::json>(UseInventoryOperation, core::Path("inventoryId", inventoryId));
}
base::Task<void> HelpInventoryRestControllerApi::UseInventoryAsync(const base::Guid& inventoryId,
                                                                   base::CancellationToken cancellationToken) {
    return Completion(UseInventoryWithHttpInfoAsync(inventoryId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> HelpInventoryRestControllerApi::UseInventoryWithHttpInfoAsync(
    const base::Guid& inventoryId, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(UseInventoryOperation, std::move(cancellationToken),
                                       core::Path("inventoryId", inventoryId));
}

}  // namespace rest::BGameApi::Api
