#include "rest/services/BGameApi/Api/WalletRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<std::map<std::string, std::string>> WalletRestControllerApi::DebugHeaders() {
    return DebugHeadersWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::map<std::string, std::string>>> WalletRestControllerApi::DebugHeadersWithHttpInfo() {
    return Invoke<std::optional<std::map<std::string, std::string>>>(DebugHeadersOperation);
}
base::Task<std::optional<std::map<std::string, std::string>>> WalletRestControllerApi::DebugHeadersAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(DebugHeadersWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::map<std::string, std::string>>>>
WalletRestControllerApi::DebugHeadersWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::map<std::string, std::string>>>(DebugHeadersOperation, std::move(cancellationToken));
}

std::optional<Model::Wallet> WalletRestControllerApi::DeleteValue(const std::optional<std::string>& key) {
    return DeleteValueWithHttpInfo(key).Data();
}
Client::ApiResponse<std::optional<Model::Wallet>> WalletRestControllerApi::DeleteValueWithHttpInfo(
    const std::optional<std::string>& key) {
    return Invoke<std::optional<Model::Wallet>>(DeleteValueOperation, core::Path("key", key));
}
base::Task<std::optional<Model::Wallet>> WalletRestControllerApi::DeleteValueAsync(const std::optional<std::string>& key,
                                                                                   base::CancellationToken cancellationToken) {
    return DataOf(DeleteValueWithHttpInfoAsync(key, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> WalletRestControllerApi::DeleteValueWithHttpInfoAsync(
    const std::optional<std::string>& key, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Wallet>>(DeleteValueOperation, std::move(cancellationToken), core::Path("key", key));
}

std::optional<std::map<std::string, nlohmann::json>> WalletRestControllerApi::GetData() { return GetDataWithHttpInfo().Data(); }
Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>> WalletRestControllerApi::GetDataWithHttpInfo() {
    return Invoke<std::optional<std::map<std::string, nlohmann::json>>>(GetDataOperation);
}
base::Task<std::optional<std::map<std::string, nlohmann::json>>> WalletRestControllerApi::GetDataAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(GetDataWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::map<std::string, nlohmann::json>>>>
WalletRestControllerApi::GetDataWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::map<std::string, nlohmann::json>>>(GetDataOperation, std::move(cancellationToken));
}

nlohmann::json WalletRestControllerApi::GetValue(const std::optional<std::string>& key) {
    return GetValueWithHttpInfo(key).Data();
}
Client::ApiResponse<nlohmann::json> WalletRestControllerApi::GetValueWithHttpInfo(const std::optional<std::string>& key) {
    return Invoke<nlohmann::json>(GetValueOperation, core::Path("key", key));
}
base::Task<nlohmann::json> WalletRestControllerApi::GetValueAsync(const std::optional<std::string>& key,
                                                                  base::CancellationToken cancellationToken) {
    return DataOf(GetValueWithHttpInfoAsync(key, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> WalletRestControllerApi::GetValueWithHttpInfoAsync(
    const std::optional<std::string>& key, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(GetValueOperation, std::move(cancellationToken), core::Path("key", key));
}

std::optional<Model::Wallet> WalletRestControllerApi::UpdateData(
    const std::optional<std::map<std::string, nlohmann::json>>& requestBody) {
    return UpdateDataWithHttpInfo(requestBody).Data();
}
Client::ApiResponse<std::optional<Model::Wallet>> WalletRestControllerApi::UpdateDataWithHttpInfo(
    const std::optional<std::map<std::string, nlohmann::json>>& requestBody) {
    return Invoke<std::optional<Model::Wallet>>(UpdateDataOperation, core::Body("requestBody", requestBody));
}
base::Task<std::optional<Model::Wallet>> WalletRestControllerApi::UpdateDataAsync(
    const std::optional<std::map<std::string, nlohmann::json>>& requestBody, base::CancellationToken cancellationToken) {
    return DataOf(UpdateDataWithHttpInfoAsync(requestBody, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Wallet>>> WalletRestControllerApi::UpdateDataWithHttpInfoAsync(
    const std::optional<std::map<std::string, nlohmann::json>>& requestBody, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Wallet>>(UpdateDataOperation, std::move(cancellationToken),
                                                     core::Body("requestBody", requestBody));
}

}  // namespace rest::BGameApi::Api
