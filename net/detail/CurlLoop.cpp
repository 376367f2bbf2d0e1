#include "net/detail/CurlLoop.h"

#include <fcntl.h>
#include <poll.h>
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
#include "base/WorkerPool.h"
#include "net/detail/CurlGlobal.h"
#include "net/detail/HttpSyntax.h"

namespace net::detail {

Transfer::Transfer(std::shared_ptr<const void> keep) : keepAlive(std::move(keep)) {
    EnsureCurlGlobal();
    easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make an easy handle.");
}

Transfer::~Transfer() {
    ReleaseHandle();  // first: the handle points into this transfer until it is freed
    curl_slist_free_all(headerList);
}

void Transfer::ReleaseHandle() noexcept {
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
    curl_easy_cleanup(easy);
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

namespace {

constexpr int kThreads = 2;
// Every change that matters wakes the waiting thread; this only bounds the harm of a missed one.
constexpr auto kLongestWait = std::chrono::seconds(1);

struct Finished {
    std::shared_ptr<Transfer> transfer;
    CURLcode code;
};

void RunHere(Finished& finished) {
    // Freed before anyone hears of the end: a send made in answer starts on a fresh handle.
    finished.transfer->ReleaseHandle();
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
    std::unordered_map<curl_socket_t, short> sockets;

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
    static int OnSocket(CURL*, curl_socket_t socket, int what, void* user, void*) {
        auto& core = *static_cast<Core*>(user);
        try {
            if (what == CURL_POLL_REMOVE) {
                if (core.sockets.erase(socket) == 0) return 0;
            } else {
                const short events = static_cast<short>(((what & CURL_POLL_IN) ? POLLIN : 0) | ((what & CURL_POLL_OUT) ? POLLOUT : 0));
                auto [it, added] = core.sockets.try_emplace(socket, events);
                if (!added) {
                    if (it->second == events) return 0;
                    it->second = events;
                }
            }
            std::lock_guard lock(core.mutex);
            core.socketsChanged = true;
            return 0;
        } catch (...) {
            return -1;
        }
    }

    // With mutex held.
    void WakeLocked() {
        if (!waiting || woken) return;
        woken = true;
        const char byte = 1;
        const ssize_t written = ::write(wakeWrite, &byte, 1);  // a full pipe has a wake-up in it already
        (void)written;
    }

    // After a step of libcurl on a thread that is not the driving one: the waiting thread looks again
    // when what it waits on is out of date.
    void Poke() {
        std::lock_guard lock(mutex);
        if (socketsChanged || curlDue < waitUntil) WakeLocked();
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
        std::lock_guard lock(mutex);
        curlDue = due;
    }

    void Add(std::shared_ptr<Transfer> transfer, std::vector<Finished>& finished) {
        if (shutDown) {
            transfer->canceled = true;
            finished.push_back({std::move(transfer), CURLE_ABORTED_BY_CALLBACK});
            return;
        }
        CURL* easy = transfer->easy;
        auto [it, added] = running.emplace(easy, std::move(transfer));
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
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
        for (const auto& [socket, events] : sockets) pollSet.push_back({socket, events, 0});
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
                    if (it == sockets.end()) continue;  // libcurl let go of it meanwhile
                    const int wanted = ((it->second & POLLIN) ? CURL_CSELECT_IN : 0) | ((it->second & POLLOUT) ? CURL_CSELECT_OUT : 0);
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
            if (!finished.empty()) return finished;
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
            auto until = std::min(now + kLongestWait, curlDue);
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
        for (auto& finished : left) RunHere(finished);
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
    std::vector<Finished> finished;
    bool refused = false;
    if (core.curlMutex.try_lock()) {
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
        Finished here{std::move(transfer), CURLE_ABORTED_BY_CALLBACK};
        RunHere(here);
        return;
    }
    // What ended within that step (this transfer at once, or others that were due) completes on the
    // worker pool: a send never completes inside the caller's call, and awaiters never run there.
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
