#include "rest/core/ApiClientCore.h"

#include <climits>
#include <stdexcept>

#include "base/Guid.h"
#include "base/StringUtil.h"
#include "net/HttpClient.h"
#include "net/HttpContent.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "rest/core/Errors.h"
#include "rest/core/WebRequestPathBuilder.h"
#include "rest/core/detail/TimeoutTimer.h"

namespace rest::core {

namespace {

bool IsBlank(std::string_view text) { return base::StringUtil::Trim(text).empty(); }

void RequireBasePath(const std::optional<std::string>& basePath) {
    if (!basePath || basePath->empty()) throw ArgumentError("basePath cannot be empty", "basePath");
}

// A media type without parameters, for a stream body or a file part.
net::MediaTypeHeaderValue BareMediaType(const std::string& text) {
    net::MediaTypeHeaderValue media = net::MediaTypeHeaderValue::Parse(text);
    if (!media.parameters.empty()) throw net::HeaderFormatError("The format of value '" + text + "' is invalid.");
    return media;
}

std::unique_ptr<net::StreamContent> StreamBody(const FileParameter& file) {
    if (!file.Content()) throw MissingArgumentError("content");
    return std::make_unique<net::StreamContent>(file.Content());
}

[[noreturn]] void RefuseWithoutHandler(const std::string& subject) {
    throw InvalidOperationError(subject + " not supported when the client is explicitly created without an " +
                                std::string(HttpClientHandler::TypeName) + ", use the proper constructor.");
}

std::string JoinHeaderValues(const std::vector<std::string>& values) { return base::StringUtil::Join(",", values); }

// Runs the send under the policy; a policy that gives up fails the call with its final error, or
// hands on the last real answer it gave up on.
base::Task<net::HttpResponseMessage> SendWithPolicy(std::shared_ptr<AsyncRetryPolicy> policy,
                                                    std::shared_ptr<net::HttpClient> client,
                                                    std::shared_ptr<net::HttpRequestMessage> request,
                                                    base::CancellationToken cancellation) {
    auto send = [client, request, cancellation]() { return client->SendAsync(request, cancellation); };
    RetryOutcome outcome = co_await policy->ExecuteAndCaptureAsync(std::move(send)).ConfigureAwait(false);
    if (outcome.Succeeded && outcome.Response) co_return std::move(*outcome.Response);
    if (outcome.FinalError) std::rethrow_exception(outcome.FinalError);
    if (!outcome.Succeeded && outcome.Response) co_return std::move(*outcome.Response);
    throw InvalidOperationError("The retry policy ended without an answer or an error.");
}

}  // namespace

ApiClientCore::ApiClientCore(const std::optional<std::string>& basePath)
    : disposeClient_(true), serializerSettings_(MakeClientSerializerSettings()) {
    RequireBasePath(basePath);
    auto handler = std::make_shared<HttpClientHandler>();
    auto client = std::make_shared<net::HttpClient>(handler);
    // A time-out of the HTTP client's own would cut a longer configured one short, and end the call
    // as a transport failure rather than as the configuration's time-out.
    client->SetTimeout(net::HttpClient::InfiniteTimeout);
    client_.store(std::move(client));
    handler_.store(std::move(handler));
    baseUrl_ = *basePath;
}

ApiClientCore::ApiClientCore(std::shared_ptr<net::HttpClient> client, const std::optional<std::string>& basePath,
                             std::shared_ptr<HttpClientHandler> handler)
    : disposeClient_(false), serializerSettings_(MakeClientSerializerSettings()) {
    if (!client) throw MissingArgumentError("client cannot be null");
    RequireBasePath(basePath);
    handler_.store(std::move(handler));
    client_.store(std::move(client));
    baseUrl_ = *basePath;
}

ApiClientCore::~ApiClientCore() = default;

std::shared_ptr<HttpClientHandler> ApiClientCore::ClientHandler() const { return handler_.load(); }

std::optional<std::string> ApiClientCore::MultipartBoundary() const {
    const auto boundary = multipartBoundary_.load();
    return boundary ? std::optional(*boundary) : std::nullopt;
}

void ApiClientCore::SetMultipartBoundary(std::optional<std::string> value) {
    multipartBoundary_.store(value ? std::make_shared<const std::string>(std::move(*value)) : nullptr);
}

void ApiClientCore::Dispose() {
    if (!disposeClient_) return;
    // Sends under way hold their own references and finish.
    client_.store(nullptr);
    handler_.store(nullptr);
}

std::shared_ptr<net::HttpRequestMessage> ApiClientCore::NewRequest(const net::HttpMethod& method, std::string_view path,
                                                                  const RequestOptions& options,
                                                                  const ReadableConfiguration& configuration) const {
    WebRequestPathBuilder builder(baseUrl_, std::string(path));
    builder.AddPathParameters(options.PathParameters);
    builder.AddQueryParameters(options.QueryParameters);
    auto request = std::make_shared<net::HttpRequestMessage>(method, builder.GetFullUri());

    if (const auto userAgent = configuration.UserAgent()) request->Headers().TryAddWithoutValidation("User-Agent", *userAgent);
    if (const auto defaults = configuration.DefaultHeaders()) {
        for (const auto& [name, value] : defaults->Entries()) request->Headers().Add(name, value);
    }
    // A header the request's own headers refuse (Content-Type among them) is left out.
    for (const auto& [name, values] : options.HeaderParameters) {
        for (const auto& value : *values) request->Headers().TryAddWithoutValidation(name, value);
    }

    std::optional<std::string> contentType;
    if (const auto values = options.HeaderParameters.TryGetValue("Content-Type"); values && !values->empty())
        contentType = values->front();

    if (contentType == "multipart/form-data") {
        request->SetContent(PrepareMultipartFormDataContent(options, MultipartBoundary()));
    } else if (contentType == "application/x-www-form-urlencoded") {
        std::vector<net::FormUrlEncodedContent::Pair> pairs;
        for (auto& [name, value] : options.FormParameters.Entries()) pairs.emplace_back(std::move(name), std::move(value));
        request->SetContent(std::make_unique<net::FormUrlEncodedContent>(std::move(pairs)));
    } else if (const FileParameter* file = options.Data.File()) {
        auto body = StreamBody(*file);
        body->Headers().SetContentType(BareMediaType(contentType.value_or("application/octet-stream")));
        request->SetContent(std::move(body));
    } else if (options.Data.HasValue()) {
        const JsonSerializerSettingsPtr settings = SerializerSettings();
        std::string text = options.Data.ToJson(ResolveJsonOptions(settings.get()));
        request->SetContent(std::make_unique<net::StringContent>(std::move(text), "application/json", "utf-8"));
    }

    if (!options.Cookies.empty()) request->Properties()[std::string(CookieProperty)] = options.Cookies;
    return request;
}

std::unique_ptr<net::MultipartFormDataContent> ApiClientCore::PrepareMultipartFormDataContent(
    const RequestOptions& options, const std::optional<std::string>& boundary) {
    auto body = std::make_unique<net::MultipartFormDataContent>(boundary.value_or("---------" + base::Guid::NewGuid().ToUpperString()));
    for (auto& [name, value] : options.FormParameters.Entries()) {
        if (IsBlank(name)) throw ArgumentError("The value cannot be null or empty.", "name");
        body->Add(std::make_unique<net::StringContent>(std::move(value), "text/plain", "utf-8"), std::move(name));
    }
    for (const auto& [key, files] : options.FileParameters) {
        for (const FileParameter& file : *files) {
            if (IsBlank(key)) throw ArgumentError("The value cannot be null or empty.", "name");
            if (!file.Name() || IsBlank(*file.Name())) throw ArgumentError("The value cannot be null or empty.", "fileName");
            auto part = StreamBody(file);
            if (!file.ContentType()) throw MissingArgumentError("contentType");
            part->Headers().SetContentType(BareMediaType(*file.ContentType()));
            body->Add(std::move(part), key, *file.Name());
        }
    }
    return body;
}

void ApiClientCore::PrepareHandler(HttpClientHandler* handler, const net::HttpRequestMessage& request,
                                   const ReadableConfiguration& configuration) {
    if (const auto proxy = configuration.Proxy()) {
        if (!handler) RefuseWithoutHandler("Configuration `Proxy`");
        handler->SetProxy(*proxy);
    }
    if (const auto certificates = configuration.ClientCertificates()) {
        if (!handler) RefuseWithoutHandler("Configuration `ClientCertificates`");
        handler->AddClientCertificates(*certificates);
    }
    if (auto it = request.Properties().find(CookieProperty); it != request.Properties().end()) {
        if (const auto* cookies = std::any_cast<std::vector<Cookie>>(&it->second)) {
            if (!handler) RefuseWithoutHandler("Request property `" + std::string(CookieProperty) + "`");
            for (const Cookie& cookie : *cookies) {
                handler->CookieContainer().Add(*request.RequestUri(), net::Cookie{cookie.Name, cookie.Value, cookie.Domain, cookie.Path});
            }
        }
    }
}

base::Task<UntypedResponse> ApiClientCore::ExecAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                     std::shared_ptr<const ReadableConfiguration> configuration,
                                                     base::CancellationToken cancellationToken, ResponseDecoder decoder,
                                                     std::shared_ptr<AsyncRetryPolicy> retryPolicy) {
    return Execute(client_.load(), handler_.load(), std::move(request), std::move(configuration), std::move(cancellationToken),
                   std::move(decoder), std::move(retryPolicy));
}

base::Task<UntypedResponse> ApiClientCore::Execute(std::shared_ptr<net::HttpClient> client,
                                                   std::shared_ptr<HttpClientHandler> handler,
                                                   std::shared_ptr<net::HttpRequestMessage> request,
                                                   std::shared_ptr<const ReadableConfiguration> configuration,
                                                   base::CancellationToken cancellationToken, ResponseDecoder decoder,
                                                   std::shared_ptr<AsyncRetryPolicy> retryPolicy) {
    // Released when the execution ends, however it ends.
    std::optional<base::CancellationTokenSource> timeoutSource;
    std::optional<base::CancellationTokenSource> linkedSource;
    std::optional<detail::ScheduledTimeout> timer;
    try {
        base::CancellationToken effective = cancellationToken;
        if (const base::TimeSpan timeout = configuration->Timeout(); timeout > base::TimeSpan::Zero()) {
            const std::int64_t milliseconds = timeout.Ticks() / base::TimeSpan::TicksPerMillisecond;
            if (milliseconds > INT_MAX)
                throw std::out_of_range("The time-out must be at most 2147483647 milliseconds.");
            timeoutSource.emplace();
            auto& clock = detail::TimeoutTimer::Shared();
            timer.emplace(clock, clock.Schedule(detail::TimeoutTimer::Clock::now() + std::chrono::milliseconds(milliseconds),
                                                [source = *timeoutSource]() mutable { source.Cancel(); }));
            // A caller's token that can never be canceled needs no link: the time-out's own serves.
            if (cancellationToken.CanBeCanceled()) {
                linkedSource = base::CancellationTokenSource::CreateLinked(cancellationToken, timeoutSource->Token());
                effective = linkedSource->Token();
            } else {
                effective = timeoutSource->Token();
            }
        }
        if (!client) throw ObjectDisposedError("HttpClient");
        PrepareHandler(handler.get(), *request, *configuration);

        std::optional<net::HttpResponseMessage> response;
        if (retryPolicy) {
            response = co_await SendWithPolicy(std::move(retryPolicy), client, request, effective).ConfigureAwait(false);
        } else {
            response = co_await client->SendAsync(request, effective).ConfigureAwait(false);
        }
        const net::Uri& uri = *request->RequestUri();
        if (!response->IsSuccessStatusCode()) co_return ToApiResponse(*response, {}, uri, handler.get());
        std::any data = decoder(*response);
        co_return ToApiResponse(*response, std::move(data), uri, handler.get());
    } catch (const base::OperationCanceledError& e) {
        if (!timeoutSource || !timeoutSource->IsCancellationRequested()) throw;
        const auto& uri = request->RequestUri();
        // The address without its query: a query may carry a token or a password.
        throw RequestTimeoutError("[" + request->Method().ToString() + "] " + (uri ? uri->ToStringWithoutQuery() : std::string()) +
                                      " was timeout.",
                                  std::make_exception_ptr(TimeoutError(e.what(), std::current_exception())));
    }
}

UntypedResponse ApiClientCore::ToApiResponse(const net::HttpResponseMessage& response, std::any data, const net::Uri& uri,
                                             HttpClientHandler* handler) {
    UntypedResponse result;
    result.StatusCode = response.StatusCode();
    result.RawContent = response.Content().ReadAsString();
    result.Headers = std::make_shared<HeaderMap>();
    result.ErrorText = response.ReasonPhrase();
    result.Cookies = std::make_shared<CookieList>();
    for (const auto& entry : response.Headers()) result.Headers->Add(entry.name, JoinHeaderValues(entry.values));
    for (const auto& entry : response.Content().Headers()) result.Headers->Add(entry.name, JoinHeaderValues(entry.values));
    if (handler) {
        for (const net::Cookie& cookie : handler->CookieContainer().GetCookies(uri))
            result.Cookies->push_back({cookie.name, cookie.value, cookie.domain, cookie.path});
    }
    result.Data = std::move(data);
    return result;
}

}  // namespace rest::core
