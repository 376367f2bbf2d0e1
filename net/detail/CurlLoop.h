#pragma once
// The transport's I/O: one libcurl multi handle that runs every transfer of the process
// concurrently, plus the timers of the clients' time-outs. Shared by all handlers; it lives while any
// of them does.
//
// Who drives libcurl: one thread at a time, under one lock. The loop has two threads of its own that
// take turns at waiting on the transfers' sockets; Start sends at once on the calling thread when
// nobody else is inside libcurl at that moment (one non-blocking step; the rest of the transfer
// continues on the loop's threads), and otherwise hands the transfer to the driving thread.
//
// Threads: Start, Cancel, Schedule and Unschedule are safe from any thread. Timer callbacks run on
// the driving thread and must be quick. A finished transfer's `done` never runs on a thread while it
// drives the transfers: the driving thread first hands the driving to the loop's other thread and
// then runs `done` itself, or, when that thread is busy, posts `done` to base::WorkerPool. So what
// continues after a send (decoding, a blocking call) cannot hold the transport up.
//
// A thread that blocks on its own send (net::DrivenWait) drives that send itself: the transfers it starts
// while the wait is open are its own, their sockets are watched by it alone, and their `done` runs
// on it once it has let go of libcurl, so a blocking round trip wakes no other thread. The loop's
// threads still run the timers, the cancellations and everyone else's transfers; a transfer of a
// waiter that one of them ends (canceled, timed out, shut down) is handed to the waiter.
#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "net/detail/EasyPool.h"

namespace net::detail {

struct WaitState;

struct Transfer {
    // A handle from the handler's pool (net/detail/EasyPool.h), back to it once the transfer has
    // ended; the pool keeps alive what the handles refer to (the cookie container's share). Throws
    // std::runtime_error when libcurl cannot make a handle.
    explicit Transfer(std::shared_ptr<EasyPool> pool = std::make_shared<EasyPool>());
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::shared_ptr<EasyPool> pool;
    // Fixed for the transfer's life; once released it only names the transfer in the loop's books
    // (another transfer may hold the same handle by then).
    CURL* easy = nullptr;
    bool handleReleased = false;
    // What the handle's options point at: freed only after the handle has gone back to the pool.
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // What arrived, filled by whichever thread drives libcurl (under the loop's lock).
    int statusCode = 0;
    std::string statusVersion;  // "HTTP/1.1"
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> headers;
    bool headersComplete = false;
    std::string body;
    std::string protocolError;  // set when the answer is not well-formed HTTP
    // The body's limit, and whether one follows the head at all (not after a HEAD).
    std::size_t maxBody = static_cast<std::size_t>(-1);
    bool bodyExpected = true;
    bool bodyTooLarge = false;  // set when the body (or its Content-Length) passed maxBody

    // libcurl's status code, for an answer whose status line the header callback did not see.
    long responseCode = 0;
    // Where a redirect answer points, resolved against the request's address; empty for none.
    std::string redirectUrl;
    // Set when Cancel removed the transfer before it finished.
    bool canceled = false;
    // The blocked thread that drives this transfer; null for the loop's. Guarded by the loop's lock
    // on libcurl; cleared when the waiter lets go.
    std::shared_ptr<WaitState> waiter;
    // Runs once the transfer ends, off the driving thread: the curl result (CURLE_OK for an answer
    // libcurl read to its end). The easy handle is back in the pool by then.
    std::function<void(Transfer&, CURLcode)> done;

    // Once the handle is out of the multi handle: keeps what `done` needs from it and gives it
    // back, to be used again only when the send ended normally (`code`).
    void ReleaseHandle(CURLcode code = CURLE_ABORTED_BY_CALLBACK) noexcept;
};

class CurlLoop {
public:
    using Clock = std::chrono::steady_clock;
    using TimerId = std::uint64_t;

    static std::shared_ptr<CurlLoop> Shared();
    CurlLoop();
    // Ends the transfers still running (as canceled) and joins the threads.
    ~CurlLoop();
    CurlLoop(const CurlLoop&) = delete;
    CurlLoop& operator=(const CurlLoop&) = delete;

    void Start(std::shared_ptr<Transfer> transfer);
    // Ends a running transfer as canceled; nothing when it has ended already.
    void Cancel(const std::weak_ptr<Transfer>& transfer);

    TimerId Schedule(Clock::time_point due, std::function<void()> callback);
    void Unschedule(TimerId id);

    struct Core;

private:
    std::shared_ptr<Core> core_;
    std::vector<std::thread> threads_;
};


// One line of an answer's head (status line, header, folded line or the blank line), as the
// header callback hands it over; a malformed line sets protocolError.
void HeaderLine(Transfer& transfer, std::string_view line);

// Whether the head just completed promises a body beyond maxBody in its Content-Length. An answer
// that carries no body (to a HEAD; 1xx, 204, 304) promises none, whatever its length says.
bool DeclaresTooLargeBody(const Transfer& transfer);
// Takes more of the body, unless it would pass maxBody: then bodyTooLarge is set and nothing is taken.
bool TakeBody(Transfer& transfer, std::string_view bytes);

}  // namespace net::detail
