// Whatever a server sends back: the input's bytes are the whole answer of a loopback server, read
// by the HTTP client as a real one is (status line, headers, chunks, body, a cut-off connection).
// One client per input, so no state carries from one answer to the next.
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "base/Task.h"
#include "fuzz/FuzzInput.h"
#include "net/HttpClient.h"
#include "testkit/net/RawResponder.h"

namespace {

std::mutex answerMutex;
std::string answer;

testkit::RawResponder& Server() {
    static testkit::RawResponder server([](const std::string&) {
        std::lock_guard lock(answerMutex);
        return answer;
    });
    return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& server = Server();
    {
        std::lock_guard lock(answerMutex);
        answer.assign(reinterpret_cast<const char*>(data), size);
    }
    net::HttpClient client;
    client.SetTimeout(std::chrono::seconds(5));
    try {
        auto response = client.GetAsync(server.Url("/fuzz")).Result();
        (void)response.StatusCode();
        for (const auto& entry : response.Headers()) (void)entry.values.size();
        (void)response.Content().ReadAsString();
        for (const auto& entry : response.Content().Headers()) (void)entry.values.size();
    } catch (const std::exception&) {
    }
    return 0;
}
