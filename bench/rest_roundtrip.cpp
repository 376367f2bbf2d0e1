// One small JSON request over loopback: through an endpoint of the frame and through an API client
// (request building, JSON body, the HTTP layer, decoding into a model, the typed response), against
// the same request made with libcurl directly on a reused easy handle and, when it is installed,
// through cpprestsdk's http_client (what the usual generated C++ REST clients stand on). All keep
// their connection alive.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/HttpClient.h"
#include "net/HttpRequestMessage.h"
#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"
#include "rest/services/BLevelApi/Library.h"

#if GAME_BENCH_CPPREST
#include <cpprest/http_client.h>
#include <cpprest/json.h>
#endif

namespace {

// The answer says level 8 while the requests send level 7, so a benchmark that checks the level
// knows it decoded the answer and not its own record.
constexpr std::string_view Reply = R"({"level":8,"deviceId":"0f8fad5b-d9cb-469f-a165-70867728950e","network":"organic"})";

// A keep-alive responder on 127.0.0.1: every request gets the same JSON answer.
class Responder {
public:
    Responder() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so bind lets the system pick a free one. Connections are
        // queued from listen onwards, so a client can connect before the acceptor thread first
        // runs.
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listen_, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        // Asks which port was picked; Base needs it to build the URL.
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Head and body are joined once, so serving costs one send. Content-Length comes out as 81
        // here, and it tells the client where the answer ends while the connection stays open.
        answer_ = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(Reply.size()) +
                  "\r\n\r\n" + std::string(Reply);
        // Started last, because the thread uses listen_ and the workers it starts send answer_.
        acceptor_ = std::thread([this] { Accept(); });
    }
    // The order matters. Once the acceptor is joined, nothing else changes connections_ or
    // workers_, so the loops below need no lock.
    ~Responder() {
        stopping_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        acceptor_.join();
        // A worker usually sits blocked in recv on an idle connection. Shutting the socket down
        // makes recv return, so Serve ends and the join below can finish.
        for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
        for (auto& thread : workers_) thread.join();
        // Closed only after the workers are joined, so no descriptor number can be reused while a
        // worker still holds it.
        for (int fd : connections_) ::close(fd);
    }

    // Has no slash at the end; callers append a path that starts with one.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    // Runs on acceptor_, and gives each connection its own thread. A failed accept ends the loop,
    // which is also how the destructor gets it to return.
    void Accept() {
        while (!stopping_) {
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) return;
            // Turns off Nagle's algorithm, so a small answer is not held back waiting for an
            // acknowledgement, which would distort the round trip times.
            int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            connections_.push_back(fd);
            workers_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    // Answers the requests of one connection in turn until the peer closes it, a call fails or the
    // destructor shuts it down. The descriptor is left open for the destructor to close.
    void Serve(int fd) {
        std::string buffer;
        char chunk[8192];
        for (;;) {
            std::size_t headEnd;
            // A head may arrive in several pieces, or already be in the buffer from the last read,
            // so the buffer is searched before more is received.
            while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) return;
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
            std::size_t bodyLength = 0;
            // The value starts 16 characters on, the length of the searched text, and stoul stops
            // at the line's end. A match beyond the head would be body text, so it is ignored and
            // the length stays 0.
            if (auto at = buffer.find("Content-Length: "); at != std::string::npos && at < headEnd)
                bodyLength = std::stoul(buffer.substr(at + 16));
            // The 4 is the blank line that ends the head. With the head ending at 200 and a body
            // of 81 bytes, the request is complete at 285 bytes.
            while (buffer.size() < headEnd + 4 + bodyLength) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) return;
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
            // Removes just this request; bytes of a following one stay for the next turn.
            buffer.erase(0, headEnd + 4 + bodyLength);
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the whole benchmark.
            if (::send(fd, answer_.data(), answer_.size(), MSG_NOSIGNAL) < 0) return;
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::string answer_;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    // Filled by the acceptor thread alone, and read by the destructor after that thread is joined.
    std::vector<int> connections_;
    std::vector<std::thread> workers_;
};

struct ProgressRecord {
    int level = 0;
    std::optional<std::string> deviceId;
    std::optional<std::string> network;
    // Ties each member to its JSON name for the API client, which uses the type both for the body
    // sent and the answer decoded.
    static constexpr auto JsonModel() {
        using namespace rest::core;
        return DescribeJson("ProgressRecord", DataMember(&ProgressRecord::level, "level", JsonPresence::Required),
                            DataMember(&ProgressRecord::deviceId, "deviceId", JsonPresence::Required),
                            DataMember(&ProgressRecord::network, "network", JsonPresence::Required));
    }
};

const ProgressRecord Record{7, "0f8fad5b-d9cb-469f-a165-70867728950e", "organic"};
// The same values as Record, already written as JSON, for the benchmarks that send raw text.
// Change both together, or the clients no longer send the same record.
constexpr std::string_view RecordJson = R"({"level":7,"deviceId":"0f8fad5b-d9cb-469f-a165-70867728950e","network":"organic"})";

void BM_ApiClientRoundTrip(benchmark::State& state) {
    using Client = rest::BLevelApi::Client;
    // Declared before the client, so it is destroyed after it and outlives the requests.
    Responder responder;
    Client::ApiClient client(responder.Base());
    auto configuration = std::make_shared<Client::Configuration>();
    configuration->SetUserAgent("bench");
    rest::core::RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.HeaderParameters.Add("Accept", "application/json");
    options.HeaderParameters.Add("X-GAME-ID", "bench ");
    options.Data = Record;
    // Options and configuration are built once above; the timed part is the call, with its
    // encoding and decoding.
    for (auto _ : state) {
        auto response = client.Post<ProgressRecord>("/v2/progress", options, configuration);
        if (response.Data().level != 8) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(response);
    }
}
// Real time is used because much of a round trip is spent waiting on the socket and in the
// responder's thread, which the calling thread's CPU time leaves out.
BENCHMARK(BM_ApiClientRoundTrip)->UseRealTime();

// The whole endpoint: the progress record through its operation, text result.
void BM_EndpointRoundTrip(benchmark::State& state) {
    using rest::BLevelApi::Model::ProgressLogRequest;
    Responder responder;
    auto configuration = std::make_shared<rest::BLevelApi::Client::Configuration>();
    configuration->SetBasePath(responder.Base());
    configuration->SetAccessToken("token");
    configuration->AddApiKeyPrefix("X-GAME-ID", "bench");
    rest::BLevelApi::Api::ProgressLogRestControllerV2Api api(configuration);
    // in_place builds the request inside the optional from the arguments that follow. It is made
    // once and sent again in each iteration.
    const std::optional<ProgressLogRequest> record(std::in_place, 7, ProgressLogRequest::LevelTypeEnum::TYPE1, std::nullopt,
                                                   "organic", "c", "ch", "0f8fad5b-d9cb-469f-a165-70867728950e", "v", "1.0");
    for (auto _ : state) {
        auto response = api.SubmitProgressWithHttpInfo(record);
        // The result here is undecoded text, so its length is compared: 81 characters.
        if (response.Data().size() != Reply.size()) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_EndpointRoundTrip)->UseRealTime();

// The HTTP layer alone, for where the time goes: its blocking send, as the API client's synchronous
// verbs make it.
void BM_HttpClientRoundTrip(benchmark::State& state) {
    Responder responder;
    net::HttpClient client;
    const std::string url = responder.Base() + "/v2/progress";
    for (auto _ : state) {
        // The message, its headers and its content are made anew for each iteration, so building
        // them is part of the measured time. Only the URL is prepared outside.
        auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Post(), url);
        request->Headers().TryAddWithoutValidation("User-Agent", "bench");
        request->SetContent(std::make_unique<net::StringContent>(std::string(RecordJson), "application/json", "utf-8"));
        auto response = client.Send(request);
        if (response.Content().ReadAsString().size() != Reply.size()) state.SkipWithError("wrong answer");
    }
}
BENCHMARK(BM_HttpClientRoundTrip)->UseRealTime();

// Write callback for libcurl, which may call it several times for one answer, so it appends.
// Returning anything but the number of bytes given would make libcurl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void BM_CurlRoundTrip(benchmark::State& state) {
    Responder responder;
    CURL* curl = curl_easy_init();
    const std::string url = responder.Base() + "/v2/progress";
    curl_slist* headers = nullptr;
    // The last entry, a name without a value, tells libcurl not to send an Expect header of its
    // own.
    for (const char* header : {"Content-Type: application/json; charset=utf-8", "Accept: application/json",
                               "X-GAME-ID: bench ", "User-Agent: bench", "Expect:"})
        headers = curl_slist_append(headers, header);
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the data, which works because RecordJson lives as
    // long as the program. The size is set separately, so no terminator is relied on.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, RecordJson.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(RecordJson.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // Collect only appends, so without this the second answer would bring the body to 162
        // bytes and fail the size check.
        body.clear();
        if (curl_easy_perform(curl) != CURLE_OK || body.size() != Reply.size()) state.SkipWithError("curl failed");
        benchmark::DoNotOptimize(body);
    }
    // The handle refers to this list during transfers, so it is freed only after the last one.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
BENCHMARK(BM_CurlRoundTrip)->UseRealTime();

#if GAME_BENCH_CPPREST
// The same request through cpprestsdk, as its generated clients make it: a JSON body, the answer
// read as JSON and its members taken out.
void BM_CppRestRoundTrip(benchmark::State& state) {
    Responder responder;
    web::http::client::http_client client(U(responder.Base()));
    web::json::value body;
    body[U("level")] = web::json::value::number(7);
    body[U("deviceId")] = web::json::value::string(U("0f8fad5b-d9cb-469f-a165-70867728950e"));
    body[U("network")] = web::json::value::string(U("organic"));
    for (auto _ : state) {
        web::http::http_request request(web::http::methods::POST);
        request.set_request_uri(U("/v2/progress"));
        request.headers().add(U("Accept"), U("application/json"));
        request.headers().add(U("X-GAME-ID"), U("bench "));
        request.headers().add(U("User-Agent"), U("bench"));
        request.set_body(body);
        // Waiting on the task makes the call synchronous, like the other benchmarks.
        const web::http::http_response response = client.request(request).get();
        // extract_json insists on a JSON content type, which the responder's answer declares.
        const web::json::value answer = response.extract_json().get();
        // Members are copied into the same struct the API client decodes into, so both do
        // comparable work. A missing member makes at throw.
        ProgressRecord record;
        record.level = answer.at(U("level")).as_integer();
        record.deviceId = answer.at(U("deviceId")).as_string();
        record.network = answer.at(U("network")).as_string();
        if (response.status_code() != 200 || record.level != 8) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_CppRestRoundTrip)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
