/*
 * Takes the place of a client's network layer, so a test can inspect what an API class hands over
 * without a connection. The blocking and the task-returning entry points append to the same list
 * and then share one routine that builds the answer from the test's status and body. Recording
 * comes first, so a call stays in the list even if decoding its answer throws. The status and body
 * must be set before the call, as the answer is complete when either entry point returns.
 */
#pragma once
// A transport of the tests' own for one library: records every call with the request options it
// was handed and answers with the status and body the test sets, decoded by the real reader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/HttpContent.h"
#include "net/HttpResponseMessage.h"
#include "rest/core/ApiClient.h"
#include "rest/core/JsonSettings.h"

namespace rest {

template <core::Library Lib>
class RecordingTransportOf final : public core::ISynchronousClient<Lib>, public core::IAsynchronousClient<Lib> {
public:
    struct Call {
        std::string method, path;
        core::RequestOptions options;
        core::ReadableConfigurationPtr<Lib> configuration;
    };
    int status = 200;
    std::string body = "\"ok\"";
    std::vector<Call> calls;

protected:
    core::UntypedResponse Request(const net::HttpMethod& method, std::string_view path, const core::RequestOptions& options,
                                  core::ReadableConfigurationPtr<Lib> configuration, const core::ResultReader<Lib>& reader) override {
        // The path arrives as a view, so it is copied into a string that can outlive the call.
        calls.push_back({method.Method(), std::string(path), options, configuration});
        return Answer(reader, configuration);
    }
    base::Task<core::UntypedResponse> RequestAsync(const net::HttpMethod& method, std::string_view path,
                                                   const core::RequestOptions& options, core::ReadableConfigurationPtr<Lib> configuration,
                                                   base::CancellationToken, const core::ResultReader<Lib>& reader) override {
        // The cancellation token has no name and is not looked at: a canceled call is recorded and
        // answered like any other.
        calls.push_back({method.Method(), std::string(path), options, configuration});
        return base::Task<core::UntypedResponse>::FromResult(Answer(reader, configuration));
    }

private:
    core::UntypedResponse Answer(const core::ResultReader<Lib>& reader, const core::ReadableConfigurationPtr<Lib>& configuration) const {
        net::HttpResponseMessage response(status);
        response.SetContent(std::make_shared<net::ByteArrayContent>(body));
        core::UntypedResponse answer;
        answer.StatusCode = status;
        answer.RawContent = body;
        answer.Headers = std::make_shared<core::HeaderMap>();
        answer.Cookies = std::make_shared<core::CookieList>();
        // Data is filled for a success status only. With status 404 the reader is not run and Data
        // stays empty, while StatusCode and RawContent still carry what the test set.
        if (response.IsSuccessStatusCode()) answer.Data = reader.Read(response, core::MakeClientSerializerSettings(), configuration);
        return answer;
    }
};

}  // namespace rest
