#include "net/detail/CurlLoop.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/WorkerPool.h"
#include "net/DrivenWait.h"
#include "net/detail/CurlGlobal.h"
#include "net/detail/EasyPool.h"
#include "net/detail/HttpSyntax.h"

namespace net::detail {

Transfer::Transfer(std::shared_ptr<EasyPool> from) : pool(std::move(from)), easy(pool->Acquire()) {}

Transfer::~Transfer() {
    ReleaseHandle();  // first: the handle points into this transfer until it is reset
    curl_slist_free_all(headerList);
}

void Transfer::ReleaseHandle(CURLcode code) noexcept {
    if (handleReleased) return;
    handleReleased = true;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
        try {
            redirectUrl = location;
        } catch (...) {
            redirectUrl.clear();  // out of memory: the answer is returned as it is
        }
    }
    // A handle that stopped halfway (canceled, refused, cut short) may hold what it was doing.
    const bool normal = code == CURLE_OK && !canceled && !bodyTooLarge && protocolError.empty() && headersComplete;
    pool->Release(easy, normal);
}

void HeaderLine(Transfer& t, std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new answer begins (after a 1xx or a followed redirect): only the last one counts.
        t.headers.clear();
        t.headersComplete = false;
        t.protocolError.clear();
        auto sp = line.find(' ');
        std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
        if (rest.size() < 3 || !std::all_of(rest.begin(), rest.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }) ||
            (rest.size() > 3 && rest[3] != ' ')) {
            t.protocolError = "the status line is malformed";
            return;
        }
        t.statusVersion = std::string(line.substr(0, sp));
        t.statusCode = (rest[0] - '0') * 100 + (rest[1] - '0') * 10 + (rest[2] - '0');
        t.reasonPhrase = rest.size() > 4 ? std::string(rest.substr(4)) : std::string();
        return;
    }
    if (line.empty()) {
        t.headersComplete = true;
        return;
    }
    if (t.headersComplete) return;  // trailers of a chunked body
    if (line.front() == ' ' || line.front() == '\t') {
        // An obsolete folded line continues the previous value.
        if (t.headers.empty()) {
            t.protocolError = "a header line starts with white space";
            return;
        }
        auto& value = t.headers.back().second;
        auto more = TrimOws(line);
        if (!more.empty()) {
            if (!value.empty()) value += ' ';
            value += more;
        }
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
        t.protocolError = "a header line is malformed";
        return;
    }
    t.headers.emplace_back(std::string(line.substr(0, colon)), std::string(TrimOws(line.substr(colon + 1))));
}

bool DeclaresTooLargeBody(const Transfer& t) {
    if (!t.bodyExpected || (t.statusCode >= 100 && t.statusCode < 200) || t.statusCode == 204 || t.statusCode == 304) {
        return false;
    }
    for (const auto& [name, value] : t.headers) {
        if (name.size() != 14 || !std::equal(name.begin(), name.end(), "content-length", [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
            })) {
            continue;
        }
        // A length that is no number is libcurl's to refuse; one past every number is too large.
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error == std::errc::result_out_of_range) return true;
        if (error == std::errc{} && end == value.data() + value.size() && length > t.maxBody) return true;
    }
    return false;
}

bool TakeBody(Transfer& t, std::string_view bytes) {
    if (bytes.size() > t.maxBody - t.body.size()) {
        t.bodyTooLarge = true;
        return false;
    }
    t.body.append(bytes);
    return true;
}

struct Finished {
    std::shared_ptr<Transfer> transfer;
    CURLcode code;
};

// One blocked thread's wait (net::DrivenWait).
struct WaitState : std::enable_shared_from_this<WaitState> {
    int wakeFd = -1;  // the thread's own
    // The loop whose sends the wait drives, from the first one it starts until it ends.
    std::shared_ptr<CurlLoop::Core> core;

    // With the loop's lock on libcurl held.
    int owned = 0;  // running transfers of this wait
    bool socketsChanged = true;
    bool listed = false;  // in the loop's list of waits

    // The wait's own thread only.
    std::vector<pollfd> pollSet;  // [0] is wakeFd

    // With `mutex` held.
    std::mutex mutex;
    std::vector<Finished> inbox;  // its transfers that other threads ended
    bool taskDone = false;
    bool closed = false;   // gone: what ends now runs as anyone else's would
    bool polling = false;
    bool signaled = false;  // wakeFd written since the poll began
    bool woken = false;
    std::chrono::steady_clock::time_point busySince = std::chrono::steady_clock::now();  // when it last stopped polling
};

namespace {

constexpr int kThreads = 2;
// Every change that matters wakes the waiting thread; this only bounds the harm of a missed one.
constexpr auto kLongestWait = std::chrono::seconds(1);
// A wait that has not looked at its sockets for this long is blocked elsewhere (a handler that
// waits plainly on a send it started itself): the loop takes its transfers over.
constexpr auto kStalledWait = std::chrono::milliseconds(500);

struct ThreadWake {
    int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    ThreadWake() = default;
    ThreadWake(const ThreadWake&) = delete;
    ThreadWake& operator=(const ThreadWake&) = delete;
    ~ThreadWake() {
        if (fd >= 0) ::close(fd);
    }
};

int ThreadWakeFd() {
    thread_local ThreadWake wake;
    return wake.fd;
}

// The open wait on this thread whose sends it drives; null outside one.
thread_local WaitState* tagging = nullptr;

// With ws.mutex held.
void WakeLocked(WaitState& ws) {
    ws.woken = true;
    if (!ws.polling || ws.signaled) return;
    ws.signaled = true;
    const std::uint64_t one = 1;
    const ssize_t written = ::write(ws.wakeFd, &one, sizeof one);
    (void)written;
}

void Wake(WaitState& ws) {
    std::lock_guard lock(ws.mutex);
    WakeLocked(ws);
}

// Hands a transfer that ended to the wait that drives it; false when it is nobody's (any more).
bool Deliver(Finished& finished) {
    WaitState* ws = finished.transfer->waiter.get();
    if (!ws) return false;
    std::lock_guard lock(ws->mutex);
    if (ws->closed) return false;
    ws->inbox.push_back(std::move(finished));
    WakeLocked(*ws);
    return true;
}

// Keeps what is nobody's wait's.
void DeliverAll(std::vector<Finished>& finished) {
    std::size_t kept = 0;
    for (auto& f : finished) {
        if (Deliver(f)) continue;
        if (&finished[kept] != &f) finished[kept] = std::move(f);
        ++kept;
    }
    finished.resize(kept);
}

void RunHere(Finished& finished) {
    // Back before anyone hears of the end: a send made in answer may take it.
    finished.transfer->ReleaseHandle(finished.code);
    try {
        auto done = std::move(finished.transfer->done);
        if (done) done(*finished.transfer, finished.code);
    } catch (...) {
        base::Log::Exception(std::current_exception(), "net completion");
    }
    finished.transfer.reset();
}

void PostToWorkers(Finished finished) {
    base::WorkerPool::Global().Post([finished = std::move(finished)]() mutable { RunHere(finished); });
}

void OpenWakePipe(int& readEnd, int& writeEnd) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("The transport could not make its wake-up pipe.");
    for (int fd : fds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    readEnd = fds[0];
    writeEnd = fds[1];
}

}  // namespace

struct CurlLoop::Core {
    CURLM* multi = nullptr;
    int wakeRead = -1;
    int wakeWrite = -1;

    // libcurl: the multi handle, its transfers and the sockets it wants watched. Whoever holds it
    // drives libcurl; nobody holds it while waiting. Taken before `mutex` when both are needed.
    std::mutex curlMutex;
    bool shutDown = false;
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> running;
    struct Watch {
        short events;
        std::shared_ptr<WaitState> owner;  // the wait that watches it; null for the loop
    };
    std::unordered_map<curl_socket_t, Watch> sockets;
    std::size_t owned = 0;  // running transfers that waits drive
    std::vector<WaitState*> waits;  // the waits that have transfers of their own

    // The driving thread's, whichever thread that is at the time.
    std::vector<pollfd> pollSet;                        // [0] is the wake-up pipe
    std::vector<std::pair<curl_socket_t, int>> ready;   // CURL_CSELECT_* from the last wait

    // The rest: what other threads ask for, the timers, and who drives.
    std::mutex mutex;
    std::condition_variable roleFree;
    std::deque<std::shared_ptr<Transfer>> starts;
    std::vector<std::weak_ptr<Transfer>> cancels;
    std::map<std::pair<Clock::time_point, TimerId>, std::function<void()>> timers;
    std::unordered_map<TimerId, Clock::time_point> timerDue;
    TimerId nextTimer = 1;
    Clock::time_point curlDue = Clock::time_point::max();  // libcurl's next time-out
    // Every running transfer is a wait's: their waits see to libcurl's time-outs.
    bool curlDueWaits = false;
    bool socketsChanged = true;
    bool stopping = false;
    bool driving = false;  // a thread holds the driving role
    int idle = 0;          // threads waiting for it
    // While the driving thread waits in poll: until when, and whether it has been woken already.
    bool waiting = false;
    bool woken = false;
    Clock::time_point waitUntil{};

    Core() {
        EnsureCurlGlobal();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("libcurl could not make a multi handle.");
        try {
            OpenWakePipe(wakeRead, wakeWrite);
        } catch (...) {
            curl_multi_cleanup(multi);
            throw;
        }
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Core::OnSocket);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        pollSet.push_back({wakeRead, POLLIN, 0});
    }
    ~Core() {
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
        ::close(wakeRead);
        ::close(wakeWrite);
    }

    // libcurl's word on which sockets to watch; called with curlMutex held.
    static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* user, void*) {
        auto& core = *static_cast<Core*>(user);
        try {
            if (what == CURL_POLL_REMOVE) {
                auto it = core.sockets.find(socket);
                if (it == core.sockets.end()) return 0;
                auto owner = std::move(it->second.owner);
                core.sockets.erase(it);
                if (owner) return OwnerChanged(*owner);
            } else {
                const short events = static_cast<short>(((what & CURL_POLL_IN) ? POLLIN : 0) | ((what & CURL_POLL_OUT) ? POLLOUT : 0));
                auto it = core.sockets.find(socket);
                if (it == core.sockets.end()) {
                    // A socket new to the loop goes to the wait whose transfer asks for it. One the
                    // loop watches already stays the loop's: taking it would cost the loop a wake-up.
                    std::shared_ptr<WaitState> owner;
                    if (auto t = core.running.find(easy); t != core.running.end()) owner = t->second->waiter;
                    it = core.sockets.emplace(socket, Watch{events, owner}).first;
                    if (owner) return OwnerChanged(*owner);
                } else {
                    if (it->second.events == events) return 0;
                    it->second.events = events;
                    if (it->second.owner) return OwnerChanged(*it->second.owner);
                }
            }
            std::lock_guard lock(core.mutex);
            core.socketsChanged = true;
            return 0;
        } catch (...) {
            return -1;
        }
    }

    static int OwnerChanged(WaitState& ws) {
        ws.socketsChanged = true;
        Wake(ws);
        return 0;
    }

    // With mutex held.
    void WakeLocked() {
        if (!waiting || woken) return;
        woken = true;
        const char byte = 1;
        const ssize_t written = ::write(wakeWrite, &byte, 1);  // a full pipe has a wake-up in it already
        (void)written;
    }

    // The loop's look at the waits: a stalled one's transfers become the loop's, and what ended
    // for it completes as anyone else's.
    void RescueStalled() {
        std::vector<std::shared_ptr<WaitState>> stalled;
        std::vector<Finished> ended;
        {
            std::lock_guard curl(curlMutex);
            if (waits.empty()) return;
            const auto now = std::chrono::steady_clock::now();
            for (WaitState* ws : waits) {
                std::lock_guard lock(ws->mutex);
                if (ws->polling || now - ws->busySince <= kStalledWait) continue;
                if (ws->owned == 0 && ws->inbox.empty()) continue;
                stalled.push_back(ws->shared_from_this());
                for (auto& f : ws->inbox) ended.push_back(std::move(f));
                ws->inbox.clear();
            }
        }
        for (const auto& ws : stalled) Disown(*ws);
        for (auto& done : ended) PostToWorkers(std::move(done));
    }

    // After a step of libcurl on a thread that is not the driving one: the waiting thread looks again
    // when what it waits on is out of date.
    void Poke() {
        std::lock_guard lock(mutex);
        if (socketsChanged || (!curlDueWaits && curlDue < waitUntil)) WakeLocked();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            WakeLocked();
        }
        roleFree.notify_all();
    }

    bool Stopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    // The rest with curlMutex held.

    void NoteCurlTimeout() {
        long ms = -1;
        curl_multi_timeout(multi, &ms);
        const auto due = ms < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(ms);
        const bool waitsOnly = owned > 0 && owned == running.size();
        std::lock_guard lock(mutex);
        curlDue = due;
        curlDueWaits = waitsOnly;
    }

    // A transfer leaves `running`.
    void Untrack(Transfer& transfer) {
        if (!transfer.waiter) return;
        --owned;
        --transfer.waiter->owned;
    }

    // The wait's transfers and sockets go to the loop.
    void Disown(WaitState& ws) {
        bool moved = false;
        {
            std::lock_guard curl(curlMutex);
            if (ws.owned > 0) {
                for (auto& [easy, transfer] : running) {
                    if (transfer->waiter.get() != &ws) continue;
                    Untrack(*transfer);
                    transfer->waiter.reset();
                }
            }
            for (auto& [socket, watch] : sockets) {
                if (watch.owner.get() != &ws) continue;
                watch.owner.reset();
                moved = true;
            }
            if (ws.listed) {
                waits.erase(std::find(waits.begin(), waits.end(), &ws));
                ws.listed = false;
            }
            if (moved) {
                std::lock_guard lock(mutex);
                socketsChanged = true;
            }
            NoteCurlTimeout();
        }
        Poke();
    }

    void Add(std::shared_ptr<Transfer> transfer, std::vector<Finished>& finished) {
        if (shutDown) {
            transfer->canceled = true;
            finished.push_back({std::move(transfer), CURLE_ABORTED_BY_CALLBACK});
            return;
        }
        CURL* easy = transfer->easy;
        if (transfer->waiter) {
            ++owned;
            ++transfer->waiter->owned;
            if (!transfer->waiter->listed) {
                waits.push_back(transfer->waiter.get());
                transfer->waiter->listed = true;
            }
        }
        auto [it, added] = running.emplace(easy, std::move(transfer));
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Untrack(*it->second);
            finished.push_back({std::move(it->second), CURLE_FAILED_INIT});
            running.erase(it);
        }
        (void)added;
    }

    void Remove(const std::weak_ptr<Transfer>& weak, std::vector<Finished>& finished) {
        auto transfer = weak.lock();
        if (!transfer) return;
        auto it = running.find(transfer->easy);
        // The address of a freed handle may name a later transfer by now.
        if (it == running.end() || it->second != transfer) return;
        curl_multi_remove_handle(multi, transfer->easy);
        running.erase(it);
        Untrack(*transfer);
        transfer->canceled = true;
        finished.push_back({std::move(transfer), CURLE_ABORTED_BY_CALLBACK});
    }

    void CollectDone(std::vector<Finished>& finished) {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, easy);
            auto it = running.find(easy);
            if (it == running.end()) continue;
            Untrack(*it->second);
            finished.push_back({std::move(it->second), code});
            running.erase(it);
        }
    }

    void RebuildPollSet() {
        {
            std::lock_guard lock(mutex);
            if (!socketsChanged) return;
            socketsChanged = false;
        }
        pollSet.resize(1);
        for (const auto& [socket, watch] : sockets) {
            if (!watch.owner) pollSet.push_back({socket, watch.events, 0});
        }
    }

    // The driving thread's work: runs libcurl until transfers finish (returned) or the loop stops
    // (nothing returned).
    std::vector<Finished> Drive() {
        std::vector<Finished> finished;
        for (;;) {
            std::deque<std::shared_ptr<Transfer>> toStart;
            std::vector<std::weak_ptr<Transfer>> toCancel;
            std::vector<std::function<void()>> due;
            bool curlExpired = false;
            {
                std::lock_guard lock(mutex);
                if (stopping) return {};
                toStart.swap(starts);
                toCancel.swap(cancels);
                const auto now = Clock::now();
                while (!timers.empty() && timers.begin()->first.first <= now) {
                    timerDue.erase(timers.begin()->first.second);
                    due.push_back(std::move(timers.begin()->second));
                    timers.erase(timers.begin());
                }
                curlExpired = curlDue <= now;
            }
            {
                std::lock_guard curl(curlMutex);
                const bool added = !toStart.empty();
                for (auto& transfer : toStart) Add(std::move(transfer), finished);
                for (const auto& weak : toCancel) Remove(weak, finished);
                int stillRunning = 0;
                for (auto [socket, mask] : ready) {
                    auto it = sockets.find(socket);
                    // libcurl let go of it meanwhile, or a wait watches it now
                    if (it == sockets.end() || it->second.owner) continue;
                    const int wanted = Wanted(it->second.events);
                    if (mask & wanted) curl_multi_socket_action(multi, socket, mask & wanted, &stillRunning);
                }
                ready.clear();
                if (added || curlExpired) curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
                CollectDone(finished);
                NoteCurlTimeout();
                RebuildPollSet();
            }
            for (auto& callback : due) {
                try {
                    callback();
                } catch (const std::exception& e) {
                    base::Log::Exception(e, "net timer");
                }
            }
            DeliverAll(finished);
            if (!finished.empty()) return finished;
            RescueStalled();
            Wait();
        }
    }

    // Waits in poll until a socket is ready, a time-out is due or another thread wakes it.
    void Wait() {
        int timeout = 0;
        {
            std::lock_guard lock(mutex);
            if (stopping || socketsChanged || !starts.empty() || !cancels.empty()) return;
            const auto now = Clock::now();
            auto until = std::min(now + kLongestWait, curlDueWaits ? Clock::time_point::max() : curlDue);
            if (!timers.empty()) until = std::min(until, timers.begin()->first.first);
            if (until <= now) return;
            timeout = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
            waiting = true;
            woken = false;
            waitUntil = until;
        }
        const int count = ::poll(pollSet.data(), static_cast<nfds_t>(pollSet.size()), timeout);
        {
            std::lock_guard lock(mutex);
            waiting = false;
        }
        if (count <= 0) return;
        if (pollSet[0].revents) {
            char buffer[64];
            while (::read(wakeRead, buffer, sizeof buffer) > 0) {
            }
        }
        for (std::size_t i = 1; i < pollSet.size(); ++i) {
            const short events = pollSet[i].revents;
            if (!events || (events & POLLNVAL)) continue;
            // Errors and hang-ups go to whichever way libcurl waits on; it finds them reading or writing.
            int mask = 0;
            if (events & (POLLIN | POLLHUP | POLLERR)) mask |= CURL_CSELECT_IN;
            if (events & (POLLOUT | POLLHUP | POLLERR)) mask |= CURL_CSELECT_OUT;
            ready.emplace_back(pollSet[i].fd, mask);
        }
    }

    // Drives until it hands the role to an idle thread (true) or the loop stops (false). A finished
    // transfer completes here only once this thread has handed the driving on.
    bool DriveUntilHandedOver() {
        for (;;) {
            auto finished = Drive();
            if (finished.empty()) return false;
            bool handOver = false;
            {
                std::lock_guard lock(mutex);
                handOver = idle > 0 && !stopping;
                if (handOver) driving = false;
            }
            if (handOver) roleFree.notify_one();
            for (std::size_t i = handOver ? 1 : 0; i < finished.size(); ++i) PostToWorkers(std::move(finished[i]));
            if (handOver) {
                RunHere(finished[0]);
                return true;
            }
        }
    }

    void ThreadMain() {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                ++idle;
                roleFree.wait(lock, [this] { return stopping || !driving; });
                --idle;
                if (stopping) break;
                driving = true;
            }
            if (!DriveUntilHandedOver()) break;
        }
        ShutDown();
    }

    // Once, by the first thread to leave: what still runs ends as canceled, here, since the worker
    // pool may be gone when this runs at the end of the process.
    void ShutDown() {
        std::vector<Finished> left;
        std::map<std::pair<Clock::time_point, TimerId>, std::function<void()>> droppedTimers;
        {
            std::lock_guard curl(curlMutex);
            if (shutDown) return;
            shutDown = true;
            for (auto& [easy, transfer] : running) {
                curl_multi_remove_handle(multi, easy);
                Untrack(*transfer);
                transfer->canceled = true;
                left.push_back({std::move(transfer), CURLE_ABORTED_BY_CALLBACK});
            }
            running.clear();
            std::lock_guard lock(mutex);
            for (auto& transfer : starts) {
                transfer->canceled = true;
                left.push_back({std::move(transfer), CURLE_ABORTED_BY_CALLBACK});
            }
            starts.clear();
            cancels.clear();
            droppedTimers.swap(timers);
            timerDue.clear();
        }
        DeliverAll(left);
        for (auto& finished : left) RunHere(finished);
    }

    static int Wanted(short events) {
        return ((events & POLLIN) ? CURL_CSELECT_IN : 0) | ((events & POLLOUT) ? CURL_CSELECT_OUT : 0);
    }

    // One wait of a blocked thread on its own transfers' sockets, and one step of libcurl on what
    // came. Returns early when something is for the wait already.
    void DriveFor(WaitState& ws) {
        bool hasOwned = false;
        {
            std::lock_guard curl(curlMutex);
            if (ws.socketsChanged) {
                ws.socketsChanged = false;
                ws.pollSet.resize(1);
                for (const auto& [socket, watch] : sockets) {
                    if (watch.owner.get() == &ws) ws.pollSet.push_back({socket, watch.events, 0});
                }
            }
            hasOwned = ws.owned > 0;
        }
        Clock::time_point due = Clock::time_point::max();
        if (hasOwned) {
            std::lock_guard lock(mutex);
            due = curlDue;
        }
        const auto now = Clock::now();
        const auto until = std::min(now + kLongestWait, due);
        const int timeout = until <= now ? 0 : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
        {
            std::lock_guard lock(ws.mutex);
            if (ws.taskDone || !ws.inbox.empty() || ws.woken) {
                ws.woken = false;
                return;
            }
            ws.polling = true;
            ws.signaled = false;
        }
        for (auto& entry : ws.pollSet) entry.revents = 0;
        const int count = ::poll(ws.pollSet.data(), static_cast<nfds_t>(ws.pollSet.size()), timeout);
        {
            std::lock_guard lock(ws.mutex);
            ws.polling = false;
            ws.woken = false;
            ws.busySince = std::chrono::steady_clock::now();
            if (ws.signaled) {
                std::uint64_t value = 0;
                const ssize_t got = ::read(ws.wakeFd, &value, sizeof value);
                (void)got;
            }
        }
        std::vector<Finished> finished;
        {
            std::lock_guard curl(curlMutex);
            int stillRunning = 0;
            bool acted = false;
            if (count > 0) {
                for (std::size_t i = 1; i < ws.pollSet.size(); ++i) {
                    const short events = ws.pollSet[i].revents;
                    if (!events || (events & POLLNVAL)) continue;
                    int mask = 0;
                    if (events & (POLLIN | POLLHUP | POLLERR)) mask |= CURL_CSELECT_IN;
                    if (events & (POLLOUT | POLLHUP | POLLERR)) mask |= CURL_CSELECT_OUT;
                    auto it = sockets.find(ws.pollSet[i].fd);
                    if (it == sockets.end() || it->second.owner.get() != &ws) continue;
                    mask &= Wanted(it->second.events);
                    if (!mask) continue;
                    curl_multi_socket_action(multi, ws.pollSet[i].fd, mask, &stillRunning);
                    acted = true;
                }
            }
            if (ws.owned > 0 && !acted) {
                bool expired = false;
                {
                    std::lock_guard lock(mutex);
                    expired = curlDue <= Clock::now();
                }
                if (expired) {
                    curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
                    acted = true;
                }
            }
            if (!acted) return;
            CollectDone(finished);
            NoteCurlTimeout();
        }
        Poke();
        DeliverAll(finished);
        // What ended of others' transfers in that step completes as a send started here would.
        for (auto& done : finished) PostToWorkers(std::move(done));
    }

    // The wait's end: its transfers and sockets go to the loop, and what ended for it meanwhile
    // completes as anyone else's.
    void Leave(WaitState& ws) {
        Disown(ws);
        std::vector<Finished> left;
        {
            std::lock_guard lock(ws.mutex);
            ws.closed = true;
            left.swap(ws.inbox);
        }
        for (auto& done : left) PostToWorkers(std::move(done));
    }
};

std::shared_ptr<CurlLoop> CurlLoop::Shared() {
    static std::mutex mutex;
    static std::weak_ptr<CurlLoop> shared;
    std::lock_guard lock(mutex);
    auto loop = shared.lock();
    if (!loop) {
        loop = std::make_shared<CurlLoop>();
        shared = loop;
    }
    return loop;
}

CurlLoop::CurlLoop() : core_(std::make_shared<Core>()) {
    threads_.reserve(kThreads);
    try {
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([core = core_] { core->ThreadMain(); });
    } catch (...) {
        core_->Stop();
        for (auto& thread : threads_) thread.join();
        throw;
    }
}

CurlLoop::~CurlLoop() {
    core_->Stop();
    // The last owner may let go on one of the loop's threads (in a timer's callback or a completion);
    // that thread then finishes on its own, holding the core.
    for (auto& thread : threads_) {
        if (!thread.joinable()) continue;
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void CurlLoop::Start(std::shared_ptr<Transfer> transfer) {
    Core& core = *core_;
    // Started under an open wait on this thread: the wait's to drive.
    if (WaitState* ws = tagging; ws && (!ws->core || ws->core == core_)) {
        ws->core = core_;
        transfer->waiter = ws->shared_from_this();
    }
    const bool own = transfer->waiter != nullptr;
    std::vector<Finished> finished;
    bool refused = false;
    // A wait's transfer is sent here whoever drives: the waiting thread drives it anyway.
    if (own ? (core.curlMutex.lock(), true) : core.curlMutex.try_lock()) {
        // Nobody drives libcurl at this moment: send from here, without waking another thread first.
        {
            std::lock_guard curl(core.curlMutex, std::adopt_lock);
            if (core.shutDown || core.Stopping()) {
                refused = true;
            } else {
                core.Add(std::move(transfer), finished);
                int stillRunning = 0;
                curl_multi_socket_action(core.multi, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
                core.CollectDone(finished);
                core.NoteCurlTimeout();
            }
        }
        if (!refused) core.Poke();
    } else {
        std::lock_guard lock(core.mutex);
        if (core.stopping) {
            refused = true;
        } else {
            core.starts.push_back(std::move(transfer));
            core.WakeLocked();
        }
    }
    if (refused) {
        transfer->canceled = true;
        transfer->waiter.reset();
        Finished here{std::move(transfer), CURLE_ABORTED_BY_CALLBACK};
        RunHere(here);
        return;
    }
    // What ended within that step (this transfer at once, or others that were due) completes on the
    // worker pool, or for a wait's transfer in the wait: a send never completes inside the caller's
    // call, and awaiters never run there.
    DeliverAll(finished);
    for (auto& done : finished) PostToWorkers(std::move(done));
}

void CurlLoop::Cancel(const std::weak_ptr<Transfer>& transfer) {
    std::lock_guard lock(core_->mutex);
    core_->cancels.push_back(transfer);
    core_->WakeLocked();
}

CurlLoop::TimerId CurlLoop::Schedule(Clock::time_point due, std::function<void()> callback) {
    std::lock_guard lock(core_->mutex);
    const TimerId id = core_->nextTimer++;
    core_->timers.emplace(std::make_pair(due, id), std::move(callback));
    core_->timerDue.emplace(id, due);
    // A time-out later than the wait ends needs no wake-up: the driving thread looks at the timers
    // before each wait.
    if (due < core_->waitUntil) core_->WakeLocked();
    return id;
}

void CurlLoop::Unschedule(TimerId id) {
    std::function<void()> dropped;  // freed outside the lock: it may own what it captured
    std::lock_guard lock(core_->mutex);
    auto it = core_->timerDue.find(id);
    if (it == core_->timerDue.end()) return;
    auto timer = core_->timers.find(std::make_pair(it->second, id));
    dropped = std::move(timer->second);
    core_->timers.erase(timer);
    core_->timerDue.erase(it);
}

}  // namespace net::detail

namespace net {

DrivenWait::DrivenWait() {
    if (base::MainQueue::Instance().IsMainThread()) return;
    const int fd = detail::ThreadWakeFd();
    if (fd < 0) return;  // no eventfd: a plain wait
    state_ = std::make_shared<detail::WaitState>();
    state_->wakeFd = fd;
    state_->pollSet.push_back({fd, POLLIN, 0});
    outer_ = detail::tagging;
    // An outer wait's sends would stall while this one waits: they go to the loop.
    if (outer_ && outer_->core) outer_->core->Disown(*outer_);
    detail::tagging = state_.get();
}

DrivenWait::~DrivenWait() {
    if (!state_) return;
    if (detail::tagging == state_.get()) detail::tagging = outer_;
    if (auto core = state_->core) {
        core->Leave(*state_);
        state_->core.reset();
    }
}

void DrivenWait::WaitFor(base::detail::TaskStateBase& task) {
    auto ws = state_;
    if (ws && detail::tagging == ws.get()) detail::tagging = outer_;
    if (!ws || !ws->core) {
        task.Wait();
        return;
    }
    task.OnCompleted([ws] {
        std::lock_guard lock(ws->mutex);
        ws->taskDone = true;
        detail::WakeLocked(*ws);
    });
    auto& core = *ws->core;
    for (;;) {
        std::vector<detail::Finished> mine;
        {
            std::lock_guard lock(ws->mutex);
            mine.swap(ws->inbox);
            if (mine.empty() && ws->taskDone) break;
        }
        if (mine.empty()) {
            core.DriveFor(*ws);
            continue;
        }
        // What follows runs the caller's code: a plain blocking wait in it on another of this
        // wait's sends would wait for itself, so those go to the loop first.
        int others = 0;
        {
            std::lock_guard curl(core.curlMutex);
            others = ws->owned;
        }
        if (others > 0) core.Disown(*ws);
        for (auto& finished : mine) detail::RunHere(finished);
    }
    core.Leave(*ws);
    ws->core.reset();
}

}  // namespace net
