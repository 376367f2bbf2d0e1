#include "rest/services/BGameApi/Api/EventLogRestControllerApi.h"

namespace rest::BGameApi::Api {

std::string EventLogRestControllerApi::Create(const base::Guid& sessionId,
                                              const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) {
    return CreateWithHttpInfo(sessionId, eventLogCreateRequest).Data();
}
Client::ApiResponse<std::string> EventLogRestControllerApi::CreateWithHttpInfo(
    const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) {
    return Invoke<std::string>(CreateOperation, core::Query("sessionId", sessionId),
                               core::Body("eventLogCreateRequest", eventLogCreateRequest));
}
base::Task<std::string> EventLogRestControllerApi::CreateAsync(
    const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
    base::CancellationToken cancellationToken) {
    return DataOf(CreateWithHttpInfoAsync(sessionId, eventLogCreateRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::string>> EventLogRestControllerApi::CreateWithHttpInfoAsync(
    const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::string>(CreateOperation, std::move(cancellationToken), core::Query("sessionId", sessionId),
                                    core::Body("eventLogCreateRequest", eventLogCreateRequest));
}

}  // namespace rest::BGameApi::Api
