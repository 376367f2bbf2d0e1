#pragma once
// What every library's ApiClient shares (rest/core/ApiClient.h binds it to a library): the base
// address, the HTTP client and its handler with their ownership, the JSON settings, the building
// of a request message, its execution under the configured time-out, and the conversion of the
// answer.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Cancellation.h"
#include "base/SharedPtrCell.h"
#include "base/Task.h"
#include "net/HttpMethod.h"
#include "rest/core/ApiResponse.h"
#include "rest/core/BasicConfiguration.h"
#include "rest/core/HttpClientHandler.h"
#include "rest/core/JsonSettings.h"
#include "rest/core/RequestOptions.h"
#include "rest/core/RetryConfiguration.h"

namespace net {
class HttpClient;
class HttpContent;
class HttpRequestMessage;
class MultipartFormDataContent;
class Uri;
}  // namespace net

namespace rest::core {

// A typed response before it has its type: what ToApiResponse gathers, with the data held untyped.
struct UntypedResponse {
    int StatusCode = 0;
    HeaderMapPtr Headers;
    std::optional<std::string> RawContent;
    std::optional<std::string> ErrorText;
    CookieListPtr Cookies;
    std::any Data;  // empty for an answer without data
};

// Reads the data of a success answer; made by the typed verbs for the endpoint's data type.
using ResponseDecoder = std::function<std::any(const net::HttpResponseMessage& response)>;

class ApiClientCore {
public:
    // The request property that carries a request's cookies to the execution.
    static constexpr std::string_view CookieProperty = "CookieContainer";

    ApiClientCore(const ApiClientCore&) = delete;
    ApiClientCore& operator=(const ApiClientCore&) = delete;
    virtual ~ApiClientCore();

    // Shared by the calls; a call reads it when it builds its request and when it reads its answer.
    JsonSerializerSettingsPtr SerializerSettings() const { return serializerSettings_.load(); }
    void SetSerializerSettings(JsonSerializerSettingsPtr value) { serializerSettings_.store(std::move(value)); }

    const std::string& BaseUrl() const { return baseUrl_; }
    // Null when the client was made over a caller's HTTP client without a handler, or disposed.
    std::shared_ptr<HttpClientHandler> ClientHandler() const;
    // What every call is sent over; null once Dispose has released the client's own. An HTTP
    // client that the API client makes itself has no time-out of its own: the configuration's
    // Timeout alone ends a call ("... was timeout.").
    std::shared_ptr<net::HttpClient> HttpClient() const { return client_.load(); }

    // The boundary of the multipart bodies this client builds; none (the default) makes a fresh
    // one per request. A fixed one lets a test compare a body byte for byte.
    std::optional<std::string> MultipartBoundary() const;
    void SetMultipartBoundary(std::optional<std::string> value);

    // Releases the HTTP client and handler when this client made them; later calls fail with
    // ObjectDisposedError. A caller's HTTP client and handler stay as they are.
    virtual void Dispose();

protected:
    // A handler and an HTTP client of its own. ArgumentError "basePath cannot be empty".
    explicit ApiClientCore(const std::optional<std::string>& basePath);
    // The caller's: MissingArgumentError "client cannot be null" (tested first), then the base path.
    ApiClientCore(std::shared_ptr<net::HttpClient> client, const std::optional<std::string>& basePath,
                  std::shared_ptr<HttpClientHandler> handler);

    // The request message of one call, on the client's own base address.
    std::shared_ptr<net::HttpRequestMessage> NewRequest(const net::HttpMethod& method, std::string_view path,
                                                       const RequestOptions& options,
                                                       const ReadableConfiguration& configuration) const;
    static std::unique_ptr<net::MultipartFormDataContent> PrepareMultipartFormDataContent(
        const RequestOptions& options, const std::optional<std::string>& boundary = std::nullopt);

    // Sends the request under the configured time-out and the caller's cancellation (through the
    // retry policy when one is set), decodes a success answer and converts the answer.
    base::Task<UntypedResponse> ExecAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                          std::shared_ptr<const ReadableConfiguration> configuration,
                                          base::CancellationToken cancellationToken, ResponseDecoder decoder,
                                          std::shared_ptr<AsyncRetryPolicy> retryPolicy);

    UntypedResponse ToApiResponse(const net::HttpResponseMessage& response, std::any data, const net::Uri& uri) const {
        return ToApiResponse(response, std::move(data), uri, ClientHandler().get());
    }

private:
    // The execution holds what it needs itself: the client may go away while a call runs.
    static base::Task<UntypedResponse> Execute(std::shared_ptr<net::HttpClient> client,
                                               std::shared_ptr<HttpClientHandler> handler,
                                               std::shared_ptr<net::HttpRequestMessage> request,
                                               std::shared_ptr<const ReadableConfiguration> configuration,
                                               base::CancellationToken cancellationToken, ResponseDecoder decoder,
                                               std::shared_ptr<AsyncRetryPolicy> retryPolicy);
    static void PrepareHandler(HttpClientHandler* handler, const net::HttpRequestMessage& request,
                               const ReadableConfiguration& configuration);
    static UntypedResponse ToApiResponse(const net::HttpResponseMessage& response, std::any data, const net::Uri& uri,
                                         HttpClientHandler* handler);

    std::string baseUrl_;
    base::SharedPtrCell<HttpClientHandler> handler_;
    base::SharedPtrCell<net::HttpClient> client_;
    const bool disposeClient_;
    base::SharedPtrCell<const JsonSerializerSettings> serializerSettings_;
    base::SharedPtrCell<const std::string> multipartBoundary_;
};

}  // namespace rest::core
