// Whatever a server sends back: the input's bytes are the whole answer of a loopback server, read
// by the HTTP client as a real one is (status line, headers, chunks, body, a cut-off connection).
// An input without a '\x1F' is one answer to a new client, which then closes the connection. One
// with it is two answers (before and after the first '\x1F') to two requests of one client, on a
// connection the server keeps open: the second answer meets whatever the first left behind, on
// the client's reused connection and in what it read before.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Task.h"
#include "fuzz/FuzzInput.h"
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "testkit/net/RawResponder.h"

namespace {

// Low, so that bodies past it are tried too.
constexpr std::size_t kLimit = 1024;

std::mutex answerMutex;
std::vector<std::string> answers;
std::size_t next = 0;

std::string NextAnswer() {
    std::lock_guard lock(answerMutex);
    if (answers.empty()) return {};
    const std::string& answer = answers[std::min(next, answers.size() - 1)];
    ++next;
    return answer;
}

testkit::RawResponder& Closing() {
    static testkit::RawResponder server([](const std::string&) { return NextAnswer(); });
    return server;
}

testkit::RawResponder& KeepingOpen() {
    static testkit::RawResponder server([](const std::string&) { return NextAnswer(); },
                                        testkit::RawResponder::KeepAlive{std::chrono::milliseconds(200)});
    return server;
}

void Read(net::HttpClient& client, const std::string& url) {
    try {
        auto response = client.GetAsync(url).Result();
        (void)response.StatusCode();
        for (const auto& entry : response.Headers()) (void)entry.values.size();
        fuzz::Check(response.Content().ReadAsString().size() <= kLimit);
        for (const auto& entry : response.Content().Headers()) (void)entry.values.size();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto separator = input.find('\x1F');
    const bool two = separator != std::string_view::npos;
    {
        std::lock_guard lock(answerMutex);
        answers.assign({std::string(input.substr(0, separator))});
        if (two) answers.emplace_back(input.substr(separator + 1));
        next = 0;
    }
    auto& server = two ? KeepingOpen() : Closing();
    net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = kLimit}));
    client.SetTimeout(std::chrono::seconds(5));
    Read(client, server.Url("/first"));
    if (two) Read(client, server.Url("/second"));
    return 0;
}
