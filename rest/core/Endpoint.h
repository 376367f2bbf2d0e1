#pragma once
// The frame every endpoint class of a service library stands on. An endpoint class is its
// operations' descriptions and, per operation, four one-line methods over Invoke / InvokeAsync:
//
//   static constexpr core::Operation SubmitProgressOperation{
//       "ProgressLogRestControllerV2Api", "SubmitProgress", core::HttpVerb::Post, "/v2/progress",
//       core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
//
//   Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(const std::optional<ProgressLogRequest>& progressLogRequest) {
//       return Invoke<std::string>(SubmitProgressOperation, core::Body("progressLogRequest", progressLogRequest));
//   }
//
// One call, in this order (the same for the synchronous and the asynchronous form):
//  1. required parameters, in declaration order: the first that is none (an empty optional or a
//     null pointer; values that cannot be none are never tested) fails with ApiException 400
//     "Missing required parameter '<name>' when calling <Class>-><Operation>", before anything else;
//  2. new RequestOptions; "Content-Type" from the consumed list and "Accept" from the produced
//     list as ClientUtils chooses them (an empty list adds none);
//  3. the parameters, each into its place: path (formatted), query (formatted; an optional one only
//     when it has a value), header, form, file, body;
//  4. credentials, only those the operation lists, in this order: "X-GAME-ID" with the
//     configuration's key and prefix when that is not empty; "Authorization: Bearer <token>" when
//     the token is not empty; "Authorization: Basic <base64 of user:password>" when either is not
//     empty; never a second "Authorization";
//  5. the transport's verb (Client or AsynchronousClient) with the path template, the options and
//     the endpoint's Configuration as it is at the call;
//  6. the ExceptionFactory property is read (a combination of several fails with
//     InvalidOperationError "Multicast delegate for ExceptionFactory is unsupported.", after the
//     request went out); an error it gives is raised.
// The asynchronous form never raises: every failure ends its task. It continues on the thread
// that completed the send, never on the caller's context.
//
// The properties (Configuration, Client, AsynchronousClient, ApiClient, ExceptionFactory) may be
// read and replaced from any thread; a call uses what they hold when it reaches each step. The
// base address of every request is the one the transport was made with.
#include <array>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "net/HttpClient.h"
#include "rest/core/ApiClient.h"
#include "rest/core/ApiException.h"
#include "rest/core/ClientUtils.h"
#include "rest/core/Configuration.h"
#include "rest/core/Errors.h"
#include "rest/core/ExceptionFactory.h"
#include "rest/core/HttpClientHandler.h"
#include "rest/core/RequestOptions.h"

namespace rest::core {

enum class HttpVerb { Get, Post, Put, Delete, Head, Options, Patch };

// The credentials an operation sends.
enum class Security : unsigned {
    None = 0,
    GameId = 1,  // API key "X-GAME-ID"
    Bearer = 2,
    Basic = 4,
    GameIdAndBearer = GameId | Bearer,
};
constexpr Security operator|(Security a, Security b) {
    return static_cast<Security>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Includes(Security set, Security scheme) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(scheme)) != 0;
}

// The media-type lists that the services' operations consume and produce.
namespace MediaTypes {
inline constexpr std::array<std::string_view, 0> None{};
inline constexpr std::array<std::string_view, 1> Json{"application/json"};
inline constexpr std::array<std::string_view, 2> MultipartOrOctetStream{"multipart/form-data", "application/octet-stream"};
inline constexpr std::array<std::string_view, 2> JsonOrEventStream{"application/json", "text/event-stream"};
}  // namespace MediaTypes

// What an operation is, apart from its parameters.
struct Operation {
    std::string_view ClassName;  // "ProgressLogRestControllerV2Api"
    std::string_view Name;       // "SubmitProgress": the factory's method name
    HttpVerb Verb;
    std::string_view Path;       // the template, placeholders in braces: "/v1/buildinfo/{info}"
    std::span<const std::string_view> Consumes;
    std::span<const std::string_view> Produces;
    Security Credentials = Security::None;
};

// The parameters of one call, made by the helpers below and given to Invoke in declaration order.
// Each refers to the caller's argument for the length of the call's synchronous part.
enum class ParameterPlace { Path, Query, OptionalQuery, Header, Form, File, Body };

template <ParameterPlace Place, class T>
struct Parameter {
    std::string_view Name;
    const T& Value;
    std::string_view Argument = {};  // the argument's name, where the wire's name differs from it

    std::string_view ArgumentName() const { return Argument.empty() ? Name : Argument; }

    // A required parameter that is none; optional query parameters are never required.
    bool Missing() const { return Place != ParameterPlace::OptionalQuery && IsJsonNull(Value); }

    template <Library Lib>
    void ApplyTo(RequestOptions& options) const {
        const std::string name(Name);
        if constexpr (Place == ParameterPlace::Path) {
            options.PathParameters.Set(name, ClientUtils<Lib>::ParameterToString(Value));
        } else if constexpr (Place == ParameterPlace::Query) {
            options.QueryParameters.Add(ClientUtils<Lib>::ParameterToMultiMap("", name, Value));
        } else if constexpr (Place == ParameterPlace::OptionalQuery) {
            if (!IsJsonNull(Value)) options.QueryParameters.Add(ClientUtils<Lib>::ParameterToMultiMap("", name, Value));
        } else if constexpr (Place == ParameterPlace::Header) {
            options.HeaderParameters.Add(name, ClientUtils<Lib>::ParameterToString(Value));
        } else if constexpr (Place == ParameterPlace::Form) {
            options.FormParameters.Set(name, ClientUtils<Lib>::ParameterToString(Value));
        } else if constexpr (Place == ParameterPlace::File) {
            if constexpr (detail::JsonIsOptional<T>::value) {
                if (Value) options.FileParameters.Add(name, *Value);
            } else {
                options.FileParameters.Add(name, Value);
            }
        } else {
            options.Data = Value;
        }
    }
};

template <class T>
Parameter<ParameterPlace::Path, T> Path(std::string_view name, const T& value) { return {name, value}; }
// A path parameter whose placeholder is not its argument's name ("external-platform-name").
template <class T>
Parameter<ParameterPlace::Path, T> Path(std::string_view name, std::string_view argument, const T& value) {
    return {name, value, argument};
}
template <class T>
Parameter<ParameterPlace::Query, T> Query(std::string_view name, const T& value) { return {name, value}; }
// A query parameter whose wire name is not its argument's ("grant_type" for grantType); a missing
// value is reported under the argument's name.
template <class T>
Parameter<ParameterPlace::Query, T> Query(std::string_view name, std::string_view argument, const T& value) {
    return {name, value, argument};
}
// Added to the query only when it has a value (an empty text is a value).
template <class T>
Parameter<ParameterPlace::OptionalQuery, T> OptionalQuery(std::string_view name, const T& value) { return {name, value}; }
template <class T>
Parameter<ParameterPlace::Header, T> Header(std::string_view name, const T& value) { return {name, value}; }
template <class T>
Parameter<ParameterPlace::Form, T> Form(std::string_view name, const T& value) { return {name, value}; }
template <class T>
Parameter<ParameterPlace::File, T> File(std::string_view name, const T& value) { return {name, value}; }
template <class T>
Parameter<ParameterPlace::Body, T> Body(std::string_view name, const T& value) { return {name, value}; }

template <Library Lib>
class ApiEndpoint : public virtual IApiAccessor<Lib> {
public:
    using ConfigurationPtr = std::shared_ptr<core::Configuration<Lib>>;

    // The library's global configuration, with its base address.
    ApiEndpoint() : ApiEndpoint(std::optional<std::string>()) {}
    // `basePath` over the global configuration (none keeps the global one's; an empty one fails
    // in the transport). The transport is the endpoint's own.
    explicit ApiEndpoint(const std::optional<std::string>& basePath) { Own(MergedOverGlobal(WithBasePath(basePath))); }
    explicit ApiEndpoint(ConfigurationPtr configuration) {
        if (!configuration) throw MissingArgumentError("configuration");
        Own(MergedOverGlobal(std::move(configuration)));
    }
    // Over the caller's HTTP client and handler, which stay the caller's.
    explicit ApiEndpoint(std::shared_ptr<net::HttpClient> client, std::shared_ptr<HttpClientHandler> handler = nullptr)
        : ApiEndpoint(std::move(client), std::optional<std::string>(), std::move(handler)) {}
    ApiEndpoint(std::shared_ptr<net::HttpClient> client, const std::optional<std::string>& basePath,
                std::shared_ptr<HttpClientHandler> handler = nullptr) {
        if (!client) throw MissingArgumentError("client");
        Lend(std::move(client), std::move(handler), MergedOverGlobal(WithBasePath(basePath)));
    }
    ApiEndpoint(std::shared_ptr<net::HttpClient> client, ConfigurationPtr configuration,
                std::shared_ptr<HttpClientHandler> handler = nullptr) {
        if (!configuration) throw MissingArgumentError("configuration");
        if (!client) throw MissingArgumentError("client");
        Lend(std::move(client), std::move(handler), MergedOverGlobal(std::move(configuration)));
    }
    // Any transports (a test's own, say) and the configuration as it is, not merged.
    ApiEndpoint(std::shared_ptr<ISynchronousClient<Lib>> client, std::shared_ptr<IAsynchronousClient<Lib>> asyncClient,
                ReadableConfigurationPtr<Lib> configuration) {
        if (!client) throw MissingArgumentError("client");
        if (!asyncClient) throw MissingArgumentError("asyncClient");
        if (!configuration) throw MissingArgumentError("configuration");
        state_->client = std::move(client);
        state_->asynchronousClient = std::move(asyncClient);
        state_->configuration = std::move(configuration);
        state_->exceptionFactory = core::Configuration<Lib>::DefaultExceptionFactory();
    }

    ApiEndpoint(const ApiEndpoint&) = delete;
    ApiEndpoint& operator=(const ApiEndpoint&) = delete;
    ~ApiEndpoint() override = default;

    // Releases the transport the endpoint made (and with it the HTTP client it made); nothing for
    // transports that were given.
    virtual void Dispose() {
        if (auto client = ApiClient()) client->Dispose();
    }

    ReadableConfigurationPtr<Lib> Configuration() const override { return Locked().configuration; }
    void SetConfiguration(ReadableConfigurationPtr<Lib> value) override { Set(&State::configuration, std::move(value)); }
    // The configuration's base path (the address calls go to is the transport's own).
    std::string GetBasePath() const override {
        const auto configuration = Configuration();
        return configuration ? configuration->BasePath().value_or(std::string()) : std::string();
    }
    core::ExceptionFactory<Lib> ExceptionFactory() const override { return ReadFactory(*state_); }
    void SetExceptionFactory(core::ExceptionFactory<Lib> value) override { Set(&State::exceptionFactory, std::move(value)); }

    std::shared_ptr<core::ApiClient<Lib>> ApiClient() const { return Locked().apiClient; }
    void SetApiClient(std::shared_ptr<core::ApiClient<Lib>> value) { Set(&State::apiClient, std::move(value)); }
    std::shared_ptr<ISynchronousClient<Lib>> Client() const { return Locked().client; }
    void SetClient(std::shared_ptr<ISynchronousClient<Lib>> value) { Set(&State::client, std::move(value)); }
    std::shared_ptr<IAsynchronousClient<Lib>> AsynchronousClient() const { return Locked().asynchronousClient; }
    void SetAsynchronousClient(std::shared_ptr<IAsynchronousClient<Lib>> value) {
        Set(&State::asynchronousClient, std::move(value));
    }

protected:
    template <class T, class... Parameters>
    ApiResponse<T> Invoke(const Operation& operation, const Parameters&... parameters) {
        RequireParameters(operation, parameters...);
        const State call = Current();
        const RequestOptions options = Prepare(operation, *call.configuration, parameters...);
        if (!call.client) throw InvalidOperationError("The endpoint has no synchronous client.");
        ApiResponse<T> response = Send<T>(*call.client, operation, options, call.configuration);
        RaiseFromFactory(*state_, operation, response);
        return response;
    }

    template <class T, class... Parameters>
    base::Task<ApiResponse<T>> InvokeAsync(const Operation& operation, base::CancellationToken cancellation,
                                           const Parameters&... parameters) {
        try {
            RequireParameters(operation, parameters...);
            const State call = Current();
            const RequestOptions options = Prepare(operation, *call.configuration, parameters...);
            if (!call.asynchronousClient) throw InvalidOperationError("The endpoint has no asynchronous client.");
            return Checked(SendAsync<T>(*call.asynchronousClient, operation, options, call.configuration, std::move(cancellation)),
                           state_, operation);
        } catch (...) {
            return base::Task<ApiResponse<T>>::FromException(std::current_exception());
        }
    }

    // The plain methods: the response's data.
    template <class T>
    static base::Task<T> DataOf(base::Task<ApiResponse<T>> pending) {
        ApiResponse<T> response = co_await pending.ConfigureAwait(false);
        co_return response.Data();
    }
    // An operation without a result: only that it ended.
    template <class T>
    static base::Task<void> Completion(base::Task<ApiResponse<T>> pending) {
        co_await pending.ConfigureAwait(false);
    }

private:
    struct State {
        core::ExceptionFactory<Lib> exceptionFactory;
        std::shared_ptr<core::ApiClient<Lib>> apiClient;
        std::shared_ptr<IAsynchronousClient<Lib>> asynchronousClient;
        std::shared_ptr<ISynchronousClient<Lib>> client;
        ReadableConfigurationPtr<Lib> configuration;
    };
    // The properties and their lock; an asynchronous call holds them until it ends, so the endpoint
    // may go while its calls run.
    struct Shared : State {
        mutable std::mutex mutex;
    };

    State Locked() const {
        std::lock_guard lock(state_->mutex);
        return static_cast<const State&>(*state_);
    }
    // What a call uses: the properties now, with the global configuration where none is set.
    State Current() const {
        State call = Locked();
        if (!call.configuration) call.configuration = GlobalConfiguration<Lib>::Instance();
        return call;
    }
    template <class M>
    void Set(M State::*member, M value) {
        std::lock_guard lock(state_->mutex);
        static_cast<State&>(*state_).*member = std::move(value);
    }

    static core::ExceptionFactory<Lib> ReadFactory(const Shared& shared) {
        core::ExceptionFactory<Lib> factory;
        {
            std::lock_guard lock(shared.mutex);
            factory = shared.exceptionFactory;
        }
        if (factory.TargetCount() > 1) throw InvalidOperationError("Multicast delegate for ExceptionFactory is unsupported.");
        return factory;
    }

    static ReadableConfigurationPtr<Lib> WithBasePath(const std::optional<std::string>& basePath) {
        auto fresh = std::make_shared<core::Configuration<Lib>>();
        fresh->SetBasePath(basePath);
        return fresh;
    }
    static ReadableConfigurationPtr<Lib> MergedOverGlobal(ReadableConfigurationPtr<Lib> configuration) {
        return core::Configuration<Lib>::MergeConfigurations(GlobalConfiguration<Lib>::Instance(), configuration);
    }
    void Own(ReadableConfigurationPtr<Lib> merged) {
        auto transport = std::make_shared<core::ApiClient<Lib>>(merged->BasePath());
        Use(std::move(transport), std::move(merged));
    }
    void Lend(std::shared_ptr<net::HttpClient> client, std::shared_ptr<HttpClientHandler> handler,
              ReadableConfigurationPtr<Lib> merged) {
        auto transport = std::make_shared<core::ApiClient<Lib>>(std::move(client), merged->BasePath(), std::move(handler));
        Use(std::move(transport), std::move(merged));
    }
    void Use(std::shared_ptr<core::ApiClient<Lib>> transport, ReadableConfigurationPtr<Lib> merged) {
        state_->configuration = std::move(merged);
        state_->client = transport;
        state_->asynchronousClient = transport;
        state_->apiClient = std::move(transport);
        state_->exceptionFactory = core::Configuration<Lib>::DefaultExceptionFactory();
    }

    template <class... Parameters>
    static void RequireParameters(const Operation& operation, const Parameters&... parameters) {
        std::optional<std::string_view> missing;
        ((missing = missing ? missing : (parameters.Missing() ? std::optional(parameters.ArgumentName()) : std::nullopt)), ...);
        if (missing) {
            throw ApiException<Lib>(400, "Missing required parameter '" + std::string(*missing) + "' when calling " +
                                             std::string(operation.ClassName) + "->" + std::string(operation.Name));
        }
    }

    template <class... Parameters>
    static RequestOptions Prepare(const Operation& operation, const IReadableConfiguration<Lib>& configuration,
                                  const Parameters&... parameters) {
        RequestOptions options;
        const auto texts = [](std::span<const std::string_view> list) { return std::vector<std::string>(list.begin(), list.end()); };
        if (auto contentType = ClientUtils<Lib>::SelectHeaderContentType(texts(operation.Consumes)))
            options.HeaderParameters.Add("Content-Type", std::move(*contentType));
        if (auto accept = ClientUtils<Lib>::SelectHeaderAccept(texts(operation.Produces)))
            options.HeaderParameters.Add("Accept", std::move(*accept));
        (parameters.template ApplyTo<Lib>(options), ...);
        AddCredentials(operation.Credentials, configuration, options);
        return options;
    }

    static void AddCredentials(Security credentials, const IReadableConfiguration<Lib>& configuration, RequestOptions& options) {
        const auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
        if (Includes(credentials, Security::GameId)) {
            if (auto key = configuration.GetApiKeyWithPrefix("X-GAME-ID"); present(key)) options.HeaderParameters.Add("X-GAME-ID", *key);
        }
        if (Includes(credentials, Security::Bearer)) {
            if (auto token = configuration.AccessToken(); present(token) && !options.HeaderParameters.ContainsKey("Authorization"))
                options.HeaderParameters.Add("Authorization", "Bearer " + *token);
        }
        if (Includes(credentials, Security::Basic)) {
            const auto user = configuration.Username(), password = configuration.Password();
            if ((present(user) || present(password)) && !options.HeaderParameters.ContainsKey("Authorization"))
                options.HeaderParameters.Add("Authorization", "Basic " + ClientUtils<Lib>::Base64Encode(user.value_or("") + ":" +
                                                                                                     password.value_or("")));
        }
    }

    template <class T>
    static ApiResponse<T> Send(ISynchronousClient<Lib>& client, const Operation& operation, const RequestOptions& options,
                               const ReadableConfigurationPtr<Lib>& configuration) {
        switch (operation.Verb) {
            case HttpVerb::Get: return client.template Get<T>(operation.Path, options, configuration);
            case HttpVerb::Post: return client.template Post<T>(operation.Path, options, configuration);
            case HttpVerb::Put: return client.template Put<T>(operation.Path, options, configuration);
            case HttpVerb::Delete: return client.template Delete<T>(operation.Path, options, configuration);
            case HttpVerb::Head: return client.template Head<T>(operation.Path, options, configuration);
            case HttpVerb::Options: return client.template Options<T>(operation.Path, options, configuration);
            case HttpVerb::Patch: return client.template Patch<T>(operation.Path, options, configuration);
        }
        throw InvalidOperationError("Unknown HTTP verb.");
    }

    template <class T>
    static base::Task<ApiResponse<T>> SendAsync(IAsynchronousClient<Lib>& client, const Operation& operation,
                                                const RequestOptions& options, const ReadableConfigurationPtr<Lib>& configuration,
                                                base::CancellationToken cancellation) {
        switch (operation.Verb) {
            case HttpVerb::Get: return client.template GetAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Post: return client.template PostAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Put: return client.template PutAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Delete:
                return client.template DeleteAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Head: return client.template HeadAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Options:
                return client.template OptionsAsync<T>(operation.Path, options, configuration, std::move(cancellation));
            case HttpVerb::Patch: return client.template PatchAsync<T>(operation.Path, options, configuration, std::move(cancellation));
        }
        throw InvalidOperationError("Unknown HTTP verb.");
    }

    static void RaiseFromFactory(const Shared& shared, const Operation& operation, const IApiResponse& response) {
        const auto factory = ReadFactory(shared);
        if (!factory) return;
        if (auto error = factory(std::string(operation.Name), response)) std::rethrow_exception(error);
    }

    template <class T>
    static base::Task<ApiResponse<T>> Checked(base::Task<ApiResponse<T>> pending, std::shared_ptr<Shared> shared,
                                              Operation operation) {
        ApiResponse<T> response = co_await pending.ConfigureAwait(false);
        RaiseFromFactory(*shared, operation, response);
        co_return response;
    }

    std::shared_ptr<Shared> state_ = std::make_shared<Shared>();
};

}  // namespace rest::core
