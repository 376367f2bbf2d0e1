#include "rest/services/BGameApi/Api/SessionRestControllerApi.h"

namespace rest::BGameApi::Api {

std::string SessionRestControllerApi::Create1(const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) {
    return Create1WithHttpInfo(sessionCreateRequest).Data();
}
Client::ApiResponse<std::string> SessionRestControllerApi::Create1WithHttpInfo(
    const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) {
    return Invoke<std::string>(Create1Operation, core::Body("sessionCreateRequest", sessionCreateRequest));
}
base::Task<std::string> SessionRestControllerApi::Create1Async(
    const std::optional<Model::SessionCreateRequest>& sessionCreateRequest, base::CancellationToken cancellationToken) {
    return DataOf(Create1WithHttpInfoAsync(sessionCreateRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::string>> SessionRestControllerApi::Create1WithHttpInfoAsync(
    const std::optional<Model::SessionCreateRequest>& sessionCreateRequest, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::string>(Create1Operation, std::move(cancellationToken),
                                    core::Body("sessionCreateRequest", sessionCreateRequest));
}

}  // namespace rest::BGameApi::Api
