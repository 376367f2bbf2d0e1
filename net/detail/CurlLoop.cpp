#include "net/detail/CurlLoop.h"

#include <algorithm>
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

Transfer::Transfer() {
    EnsureCurlGlobal();
    easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make an easy handle.");
}

Transfer::~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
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

struct CurlLoop::Core {
    CURLM* multi = nullptr;

    std::mutex mutex;
    std::deque<std::shared_ptr<Transfer>> starts;
    std::vector<std::weak_ptr<Transfer>> cancels;
    std::map<std::pair<Clock::time_point, TimerId>, std::function<void()>> timers;
    std::unordered_map<TimerId, Clock::time_point> timerDue;
    TimerId nextTimer = 1;
    bool stopping = false;

    // I/O thread only.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> running;

    Core() {
        EnsureCurlGlobal();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("libcurl could not make a multi handle.");
    }
    ~Core() {
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        curl_multi_cleanup(multi);
    }

    void Wake() { curl_multi_wakeup(multi); }

    static void Finish(std::shared_ptr<Transfer> transfer, CURLcode code, bool inline_) {
        auto run = [transfer = std::move(transfer), code]() mutable {
            auto done = std::move(transfer->done);
            if (done) done(*transfer, code);
        };
        if (inline_) {
            run();
        } else {
            base::WorkerPool::Global().Post(std::move(run));
        }
    }

    void Run() {
        for (;;) {
            std::deque<std::shared_ptr<Transfer>> toStart;
            std::vector<std::weak_ptr<Transfer>> toCancel;
            std::vector<std::function<void()>> due;
            Clock::time_point nextDue = Clock::time_point::max();
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                toStart.swap(starts);
                toCancel.swap(cancels);
                auto now = Clock::now();
                while (!timers.empty() && timers.begin()->first.first <= now) {
                    timerDue.erase(timers.begin()->first.second);
                    due.push_back(std::move(timers.begin()->second));
                    timers.erase(timers.begin());
                }
                if (!timers.empty()) nextDue = timers.begin()->first.first;
            }
            for (auto& transfer : toStart) {
                CURLMcode added = curl_multi_add_handle(multi, transfer->easy);
                if (added != CURLM_OK) {
                    Finish(std::move(transfer), CURLE_FAILED_INIT, false);
                    continue;
                }
                running.emplace(transfer->easy, std::move(transfer));
            }
            for (auto& weak : toCancel) {
                auto transfer = weak.lock();
                if (!transfer) continue;
                auto it = running.find(transfer->easy);
                if (it == running.end() || it->second != transfer) continue;
                curl_multi_remove_handle(multi, transfer->easy);
                running.erase(it);
                transfer->canceled = true;
                Finish(std::move(transfer), CURLE_ABORTED_BY_CALLBACK, false);
            }
            for (auto& callback : due) {
                try {
                    callback();
                } catch (const std::exception& e) {
                    base::Log::Exception(e, "net timer");
                }
            }

            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = running.find(message->easy_handle);
                CURLcode code = message->data.result;
                curl_multi_remove_handle(multi, message->easy_handle);
                if (it == running.end()) continue;
                auto transfer = std::move(it->second);
                running.erase(it);
                Finish(std::move(transfer), code, false);
            }

            long waitMs = 1000;
            if (nextDue != Clock::time_point::max()) {
                auto until = std::chrono::duration_cast<std::chrono::milliseconds>(nextDue - Clock::now()).count() + 1;
                waitMs = std::clamp<long>(static_cast<long>(until), 0, waitMs);
            }
            {
                std::lock_guard lock(mutex);
                if (!starts.empty() || !cancels.empty() || stopping) waitMs = 0;
            }
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(waitMs), nullptr);
        }
        // Shutting down: what still runs ends as canceled, here, since the worker pool may be gone
        // when this runs at the end of the process.
        std::deque<std::shared_ptr<Transfer>> left;
        {
            std::lock_guard lock(mutex);
            left.swap(starts);
            timers.clear();
            timerDue.clear();
        }
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            left.push_back(std::move(transfer));
        }
        running.clear();
        for (auto& transfer : left) {
            transfer->canceled = true;
            Finish(std::move(transfer), CURLE_ABORTED_BY_CALLBACK, true);
        }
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
    thread_ = std::thread([core = core_] { core->Run(); });
}

CurlLoop::~CurlLoop() {
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
    }
    core_->Wake();
    // The last owner may let go on the I/O thread itself (from a timer's callback); it then finishes
    // on its own, holding the core.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void CurlLoop::Start(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(core_->mutex);
        if (!core_->stopping) {
            core_->starts.push_back(std::move(transfer));
            transfer = nullptr;
        }
    }
    if (transfer) {
        transfer->canceled = true;
        Core::Finish(std::move(transfer), CURLE_ABORTED_BY_CALLBACK, true);
        return;
    }
    core_->Wake();
}

void CurlLoop::Cancel(const std::weak_ptr<Transfer>& transfer) {
    {
        std::lock_guard lock(core_->mutex);
        core_->cancels.push_back(transfer);
    }
    core_->Wake();
}

CurlLoop::TimerId CurlLoop::Schedule(Clock::time_point due, std::function<void()> callback) {
    TimerId id;
    bool soonest;
    {
        std::lock_guard lock(core_->mutex);
        id = core_->nextTimer++;
        // The thread waits for the soonest timer only: a later one needs no wake-up.
        soonest = core_->timers.empty() || due < core_->timers.begin()->first.first;
        core_->timers.emplace(std::make_pair(due, id), std::move(callback));
        core_->timerDue.emplace(id, due);
    }
    if (soonest) core_->Wake();
    return id;
}

void CurlLoop::Unschedule(TimerId id) {
    std::lock_guard lock(core_->mutex);
    auto it = core_->timerDue.find(id);
    if (it == core_->timerDue.end()) return;
    core_->timers.erase(std::make_pair(it->second, id));
    core_->timerDue.erase(it);
}

}  // namespace net::detail
