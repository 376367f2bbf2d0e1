#pragma once
// Each library's API client: the seven HTTP verbs in a synchronous form (ISynchronousClient) and
// an asynchronous one (IAsynchronousClient), over one HTTP client that it owns or borrows.
//
//   auto response = co_await client.PostAsync<TokenResponse>("/token/refresh", options, configuration, token);
//
// - A verb without a configuration uses the library's global configuration as it is at the call.
// - The request is built on the calling thread: its errors (a bad default header, an address that
//   does not parse, ...) are raised by the verb itself, also by the asynchronous ones.
// - Any status is a response; the endpoint's exception factory turns 400 and above into an error.
// - A success body is read by the library's codec into T (rest/core/CustomJsonCodec.h); a
//   std::shared_ptr<std::istream> result is the body in memory.
// - The configured Timeout (above zero) ends the call as canceled with RequestTimeoutError
//   "[POST] https://host/path was timeout."; the caller's own cancellation passes through as it is.
// - The asynchronous verbs continue on the thread that completed the send, never on the caller's
//   context; the synchronous ones block their thread and raise the call's own error, unwrapped.
//
// Endpoint classes hold the two interfaces, so a test may give them any other implementation: it
// overrides Request and RequestAsync and gets the data of a made-up answer from the reader.
#include <any>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "net/DrivenWait.h"
#include "net/HttpContent.h"
#include "net/HttpMethod.h"
#include "net/HttpResponseMessage.h"
#include "rest/core/AbstractOpenAPISchema.h"
#include "rest/core/ApiClientCore.h"
#include "rest/core/ApiResponse.h"
#include "rest/core/Configuration.h"
#include "rest/core/CustomJsonCodec.h"
#include "rest/core/ExceptionFactory.h"
#include "rest/core/RequestOptions.h"
#include "rest/core/RetryConfiguration.h"

namespace rest::core {

// Reads the data of a success answer into one endpoint data type.
template <Library Lib>
class ResultReader {
public:
    virtual ~ResultReader() = default;
    virtual std::any Read(const net::HttpResponseMessage& response, const JsonSerializerSettingsPtr& settings,
                          const ReadableConfigurationPtr<Lib>& configuration) const = 0;
};

template <Library Lib, class T>
class TypedResultReader final : public ResultReader<Lib> {
public:
    std::any Read(const net::HttpResponseMessage& response, const JsonSerializerSettingsPtr& settings,
                  const ReadableConfigurationPtr<Lib>& configuration) const override {
        if constexpr (std::is_base_of_v<AbstractOpenAPISchema<Lib>, T>) {
            return std::any(T::FromJson(response.Content()));
        } else if constexpr (std::is_same_v<T, std::shared_ptr<std::istream>>) {
            // A call's stream result is the body itself. The codec would also write an attachment
            // to disk, where nobody could reach that copy, so it is not asked.
            return std::any(T(detail::MemoryStream(response.Content().ReadAsBytes())));
        } else {
            return std::any(CustomJsonCodec<Lib>(settings, configuration).template Read<T>(response));
        }
    }
};

// One reader per library and type, for the life of the process.
template <Library Lib, class T>
const ResultReader<Lib>& ResultReaderFor() {
    static const TypedResultReader<Lib, T> reader;
    return reader;
}

// The data of a response without data: none for optional and pointer types, 0, false, an empty
// model (made as the reader makes it: a full constructor would refuse its required members); an
// unnamed FileParameter without content.
template <class T>
T DefaultResponseData() {
    if constexpr (std::is_same_v<T, FileParameter>) return FileParameter(FileParameter::Stream());
    else return ModelAccess::Make<T>();
}

// std::bad_any_cast when the data is not a T.
template <class T>
ApiResponse<T> ToTypedResponse(UntypedResponse&& response) {
    T data = response.Data.has_value() ? std::any_cast<T>(std::move(response.Data)) : DefaultResponseData<T>();
    ApiResponse<T> typed(response.StatusCode, std::move(response.Headers), std::move(data), std::move(response.RawContent));
    typed.SetErrorText(std::move(response.ErrorText));
    typed.SetCookies(std::move(response.Cookies));
    return typed;
}

template <Library Lib>
class ISynchronousClient {
public:
    virtual ~ISynchronousClient() = default;

    template <class T>
    ApiResponse<T> Get(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Get(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Post(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Post(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Put(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Put(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Delete(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Delete(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Head(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Head(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Options(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod::Options(), path, options, std::move(configuration));
    }
    template <class T>
    ApiResponse<T> Patch(std::string_view path, const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration = nullptr) {
        return Call<T>(net::HttpMethod("PATCH"), path, options, std::move(configuration));
    }

protected:
    // The operation behind the seven verbs; `reader` lives as long as the process.
    virtual UntypedResponse Request(const net::HttpMethod& method, std::string_view path, const RequestOptions& options,
                                    ReadableConfigurationPtr<Lib> configuration, const ResultReader<Lib>& reader) = 0;

private:
    template <class T>
    ApiResponse<T> Call(const net::HttpMethod& method, std::string_view path, const RequestOptions& options,
                        ReadableConfigurationPtr<Lib> configuration) {
        return ToTypedResponse<T>(Request(method, path, options, std::move(configuration), ResultReaderFor<Lib, T>()));
    }
};

template <Library Lib>
class IAsynchronousClient {
public:
    virtual ~IAsynchronousClient() = default;

    template <class T>
    base::Task<ApiResponse<T>> GetAsync(std::string_view path, const RequestOptions& options,
                                        ReadableConfigurationPtr<Lib> configuration = nullptr,
                                        base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Get(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> PostAsync(std::string_view path, const RequestOptions& options,
                                         ReadableConfigurationPtr<Lib> configuration = nullptr,
                                         base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Post(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> PutAsync(std::string_view path, const RequestOptions& options,
                                        ReadableConfigurationPtr<Lib> configuration = nullptr,
                                        base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Put(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> DeleteAsync(std::string_view path, const RequestOptions& options,
                                           ReadableConfigurationPtr<Lib> configuration = nullptr,
                                           base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Delete(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> HeadAsync(std::string_view path, const RequestOptions& options,
                                         ReadableConfigurationPtr<Lib> configuration = nullptr,
                                         base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Head(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> OptionsAsync(std::string_view path, const RequestOptions& options,
                                            ReadableConfigurationPtr<Lib> configuration = nullptr,
                                            base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod::Options(), path, options, std::move(configuration), std::move(cancellationToken));
    }
    template <class T>
    base::Task<ApiResponse<T>> PatchAsync(std::string_view path, const RequestOptions& options,
                                          ReadableConfigurationPtr<Lib> configuration = nullptr,
                                          base::CancellationToken cancellationToken = {}) {
        return Call<T>(net::HttpMethod("PATCH"), path, options, std::move(configuration), std::move(cancellationToken));
    }

protected:
    // Builds the request at once (its errors are raised here) and gives the running execution.
    virtual base::Task<UntypedResponse> RequestAsync(const net::HttpMethod& method, std::string_view path,
                                                     const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration,
                                                     base::CancellationToken cancellationToken,
                                                     const ResultReader<Lib>& reader) = 0;

private:
    template <class T>
    static base::Task<ApiResponse<T>> Typed(base::Task<UntypedResponse> pending) {
        co_return ToTypedResponse<T>(co_await pending.ConfigureAwait(false));
    }
    template <class T>
    base::Task<ApiResponse<T>> Call(const net::HttpMethod& method, std::string_view path, const RequestOptions& options,
                                    ReadableConfigurationPtr<Lib> configuration, base::CancellationToken cancellationToken) {
        return Typed<T>(RequestAsync(method, path, options, std::move(configuration), std::move(cancellationToken),
                                     ResultReaderFor<Lib, T>()));
    }
};

// What the endpoint classes offer of their configuration and exception factory.
template <Library Lib>
class IApiAccessor {
public:
    virtual ~IApiAccessor() = default;
    virtual ReadableConfigurationPtr<Lib> Configuration() const = 0;
    virtual void SetConfiguration(ReadableConfigurationPtr<Lib> value) = 0;
    virtual std::string GetBasePath() const = 0;
    virtual core::ExceptionFactory<Lib> ExceptionFactory() const = 0;
    virtual void SetExceptionFactory(core::ExceptionFactory<Lib> value) = 0;
};

template <Library Lib>
class ApiClient : public ApiClientCore, public ISynchronousClient<Lib>, public IAsynchronousClient<Lib> {
public:
    // The global configuration's base path, read now.
    ApiClient() : ApiClient(GlobalConfiguration<Lib>::Instance()->BasePath()) {}
    // An HTTP client and handler of its own, released by Dispose.
    explicit ApiClient(const std::optional<std::string>& basePath) : ApiClientCore(basePath) {}
    // The caller's HTTP client and handler (which may be null), never released here.
    explicit ApiClient(std::shared_ptr<net::HttpClient> client, std::shared_ptr<HttpClientHandler> handler = nullptr)
        : ApiClient(std::move(client), GlobalConfiguration<Lib>::Instance()->BasePath(), std::move(handler)) {}
    ApiClient(std::shared_ptr<net::HttpClient> client, const std::optional<std::string>& basePath,
              std::shared_ptr<HttpClientHandler> handler = nullptr)
        : ApiClientCore(std::move(client), basePath, std::move(handler)) {}

protected:
    UntypedResponse Request(const net::HttpMethod& method, std::string_view path, const RequestOptions& options,
                            ReadableConfigurationPtr<Lib> configuration, const ResultReader<Lib>& reader) override {
        if (!configuration) configuration = GlobalConfiguration<Lib>::Instance();
        auto request = NewRequest(method, path, options, *configuration);
        return Exec(std::move(request), std::move(configuration), reader);
    }

    base::Task<UntypedResponse> RequestAsync(const net::HttpMethod& method, std::string_view path,
                                             const RequestOptions& options, ReadableConfigurationPtr<Lib> configuration,
                                             base::CancellationToken cancellationToken,
                                             const ResultReader<Lib>& reader) override {
        if (!configuration) configuration = GlobalConfiguration<Lib>::Instance();
        auto request = NewRequest(method, path, options, *configuration);
        return Start(std::move(request), std::move(configuration), std::move(cancellationToken), reader);
    }

private:
    // Blocks until the execution ends; its error is raised as it is. The blocked thread drives the
    // send itself meanwhile, so the answer is read, decoded and converted here.
    UntypedResponse Exec(std::shared_ptr<net::HttpRequestMessage> request, ReadableConfigurationPtr<Lib> configuration,
                         const ResultReader<Lib>& reader) {
        net::DrivenWait wait;
        auto task = Start(std::move(request), std::move(configuration), {}, reader);
        return wait.Result(task);
    }

    base::Task<UntypedResponse> Start(std::shared_ptr<net::HttpRequestMessage> request, ReadableConfigurationPtr<Lib> configuration,
                                      base::CancellationToken cancellationToken, const ResultReader<Lib>& reader) {
        ResponseDecoder decoder = [&reader, settings = SerializerSettings(), configuration](const net::HttpResponseMessage& response) {
            return reader.Read(response, settings, configuration);
        };
        return ExecAsync(std::move(request), configuration, std::move(cancellationToken), std::move(decoder),
                         RetryConfiguration<Lib>::GetAsyncRetryPolicy());
    }
};

}  // namespace rest::core
