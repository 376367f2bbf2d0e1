#pragma once
// A small hand-written REST client for endpoints without a generated client: one HTTP client
// bound to a base address with the bearer token and the game-id header; GET, POST and PUT with
// JSON or form bodies; the answer as a typed value or a RequestException. Nothing is retried.
//
// T is read with the JSON defaults of the session; an empty body gives T's empty value (use an
// optional for an object), the JSON null fails with InvalidOperationError.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Task.h"
#include "engine/core/TypeName.h"
#include "game/backend/RequestException.h"
#include "net/HttpClient.h"
#include "net/HttpContent.h"
#include "net/HttpMethod.h"
#include "net/HttpRequestMessage.h"
#include "net/HttpResponseMessage.h"
#include "rest/core/Errors.h"
#include "rest/core/JsonModel.h"
#include "rest/core/JsonSettings.h"

namespace game::DrovikApiClient {

class RestClient {
public:
    using Form = std::map<std::string, std::string>;

    // A malformed or relative base address fails here.
    RestClient(const std::string& baseUrl, const std::string& token, const std::string& gameId);

    // The raw answer, whatever its status.
    base::Task<net::HttpResponseMessage> GetAsync(const std::string& endpoint);
    template <class T>
    base::Task<T> GetAsync(const std::string& endpoint) {
        return Typed<T>(Send(net::HttpMethod::Get(), endpoint, nullptr));
    }
    template <class T, class D>
    base::Task<T> PostJsonDataAsync(const std::string& endpoint, const D& data) {
        return PostAsync<T>(endpoint, CreateJsonContent(data));
    }
    template <class T>
    base::Task<T> PostFormDataAsync(const std::string& endpoint, const Form& parameters) {
        return PostAsync<T>(endpoint, FormContent(parameters));
    }
    template <class T>
    base::Task<T> PutAsync(const std::string& endpoint, std::unique_ptr<net::HttpContent> content) {
        return Typed<T>(Send(net::HttpMethod::Put(), endpoint, std::move(content)));
    }
    template <class T, class D>
    base::Task<T> PutJsonDataAsync(const std::string& endpoint, const D& data) {
        return PutAsync<T>(endpoint, CreateJsonContent(data));
    }
    template <class T>
    base::Task<T> PutFormDataAsync(const std::string& endpoint, const Form& data) {
        return PutAsync<T>(endpoint, FormContent(data));
    }

private:
    static std::shared_ptr<net::HttpClient> CreateHttpClient(const std::string& baseUrl, const std::string& token,
                                                             const std::string& gameId);
    template <class T>
    base::Task<T> PostAsync(const std::string& endpoint, std::unique_ptr<net::HttpContent> content) {
        return Typed<T>(Send(net::HttpMethod::Post(), endpoint, std::move(content)));
    }
    template <class D>
    static std::unique_ptr<net::HttpContent> CreateJsonContent(const D& data) {
        return std::make_unique<net::StringContent>(rest::core::ToJsonText(data, rest::core::ResolveJsonOptions(nullptr)),
                                                    "application/json");
    }
    static std::unique_ptr<net::HttpContent> FormContent(const Form& values);
    base::Task<net::HttpResponseMessage> Send(net::HttpMethod method, const std::string& endpoint,
                                              std::unique_ptr<net::HttpContent> content);

    template <class T>
    static base::Task<T> Typed(base::Task<net::HttpResponseMessage> sent) {
        const net::HttpResponseMessage response = co_await sent;
        co_return HandleResponseAsync<T>(response);
    }
    template <class T>
    static T HandleResponseAsync(const net::HttpResponseMessage& response) {
        const std::string body = response.Content().ReadAsString();
        if (!response.IsSuccessStatusCode()) throw RequestException(body, response.StatusCode());
        if (body.empty()) return T{};
        if (body.find_first_not_of(" \t\r\n") != std::string::npos && Trimmed(body) == "null")
            throw rest::core::InvalidOperationError("Failed to deserialize response of type " + engine::TypeName(typeid(T)));
        return rest::core::FromJsonText<T>(body, rest::core::ResolveJsonOptions(nullptr));
    }
    static std::string Trimmed(const std::string& text);

    std::shared_ptr<net::HttpClient> _httpClient;
};

}  // namespace game::DrovikApiClient
