#pragma once
// The transport's I/O thread: one libcurl multi handle that runs every transfer of the process
// concurrently, plus the timers of the clients' time-outs. Shared by all handlers; it lives while any
// of them does.
//
// Threads: Start, Cancel, Schedule and Unschedule are safe from any thread. Timer callbacks run on
// the I/O thread and must be quick. A finished transfer's `done` runs on a worker of
// base::WorkerPool, never on the I/O thread, so that what continues after a send (decoding, a
// blocking call) cannot hold the transport up.
#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace net::detail {

struct Transfer {
    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string requestBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // What arrived, filled on the I/O thread.
    int statusCode = 0;
    std::string statusVersion;  // "HTTP/1.1"
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> headers;
    bool headersComplete = false;
    std::string body;
    std::string protocolError;  // set when the answer is not well-formed HTTP

    // Set by the I/O thread when Cancel removed the transfer before it finished.
    bool canceled = false;
    // What the easy handle refers to (the cookie container's share handle): released after it.
    std::shared_ptr<const void> keepAlive;
    // Runs on a worker once the transfer ends: the curl result (CURLE_OK for a complete answer).
    std::function<void(Transfer&, CURLcode)> done;
};

class CurlLoop {
public:
    using Clock = std::chrono::steady_clock;
    using TimerId = std::uint64_t;

    static std::shared_ptr<CurlLoop> Shared();
    CurlLoop();
    // Ends the transfers still running (as canceled) and joins the thread.
    ~CurlLoop();
    CurlLoop(const CurlLoop&) = delete;
    CurlLoop& operator=(const CurlLoop&) = delete;

    void Start(std::shared_ptr<Transfer> transfer);
    // Ends a running transfer as canceled; nothing when it has ended already.
    void Cancel(const std::weak_ptr<Transfer>& transfer);

    TimerId Schedule(Clock::time_point due, std::function<void()> callback);
    void Unschedule(TimerId id);

private:
    struct Core;
    std::shared_ptr<Core> core_;
    std::thread thread_;
};

// One line of an answer's head (status line, header, folded line or the blank line), as the
// header callback hands it over; a malformed line sets protocolError.
void HeaderLine(Transfer& transfer, std::string_view line);

}  // namespace net::detail
