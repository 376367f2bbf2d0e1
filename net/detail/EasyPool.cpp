#include "net/detail/EasyPool.h"

#include <atomic>
#include <stdexcept>

#include "base/WorkerPool.h"
#include "net/detail/CurlGlobal.h"

namespace net::detail {
namespace {

// 0: as the libcurl allows, 1: always, 2: never.
std::atomic<int> poolForced{0};
std::atomic<EasyPool::Observer> poolObserver{nullptr};

void NotifyPool(EasyPool::Event event, CURL* easy) {
    if (auto* o = poolObserver.load(std::memory_order_acquire)) o(event, easy);
}

bool PoolReuses() {
    switch (poolForced.load(std::memory_order_relaxed)) {
        case 1:
            return true;
        case 2:
            return false;
        default:
            return EasyPool::ReuseIsSafe();
    }
}

}  // namespace

EasyPool::EasyPool(std::shared_ptr<const void> keepAlive) : keepAlive_(std::move(keepAlive)) {
    EnsureCurlGlobal();
    // So that Release never allocates.
    idle_.reserve(kMaxIdle);
    used_.reserve(kMaxUsed);
    spare_.reserve(kSpares);
}

EasyPool::~EasyPool() {
    for (auto* list : {&idle_, &spare_, &used_}) {
        for (CURL* easy : *list) curl_easy_cleanup(easy);
    }
}

bool EasyPool::ReuseIsSafe() {
    static const bool safe = curl_version_info(CURLVERSION_NOW)->version_num >= 0x080100;
    return safe;
}

void EasyPool::ForceReuseForTesting(std::optional<bool> reuse) { poolForced = !reuse ? 0 : *reuse ? 1 : 2; }

void EasyPool::SetObserverForTesting(Observer o) { poolObserver.store(o, std::memory_order_release); }

bool EasyPool::WantsChoresLocked() const {
    return !choresPosted_ && (used_.size() >= kBatch || (spare_.empty() && !PoolReuses()));
}

CURL* EasyPool::Acquire() {
    CURL* easy = nullptr;
    bool chores = false;
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            easy = idle_.back();
            idle_.pop_back();
            NotifyPool(Event::Reused, easy);
            return easy;
        }
        if (!spare_.empty()) {
            easy = spare_.back();
            spare_.pop_back();
        }
        chores = WantsChoresLocked();
        if (chores) choresPosted_ = true;
    }
    // Posted only here, while sends are made: a handle may come back when the workers have gone.
    if (chores) {
        try {
            base::WorkerPool::Global().Post([self = shared_from_this()] { self->DoChores(); });
        } catch (...) {
            std::lock_guard lock(mutex_);
            choresPosted_ = false;
        }
    }
    if (!easy) easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make an easy handle.");
    NotifyPool(Event::Made, easy);
    return easy;
}

void EasyPool::DoChores() noexcept {
    std::vector<CURL*> used;
    std::size_t wanted = 0;
    {
        std::lock_guard lock(mutex_);
        used.swap(used_);
        used_.reserve(kMaxUsed);
        if (!PoolReuses()) wanted = kSpares - spare_.size();
    }
    for (CURL* easy : used) curl_easy_cleanup(easy);
    std::vector<CURL*> made;
    for (std::size_t i = 0; i < wanted; ++i) {
        if (CURL* easy = curl_easy_init()) made.push_back(easy);
    }
    std::lock_guard lock(mutex_);
    for (CURL* easy : made) {
        if (spare_.size() < kSpares) {
            spare_.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }
    choresPosted_ = false;
}

void EasyPool::Release(CURL* easy, bool reusable) noexcept {
    if (!easy) return;
    if (reusable && PoolReuses()) {
        // Turns the cookie engine off and frees its list of cookie files, which curl_easy_reset
        // would lose; the cookies themselves stay in the share. Each send turns it on again.
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, static_cast<char*>(nullptr));
        // Drops every other option, and with them every pointer into the finished transfer.
        curl_easy_reset(easy);
        std::lock_guard lock(mutex_);
        if (idle_.size() < kMaxIdle) {
            idle_.push_back(easy);
            NotifyPool(Event::Kept, easy);
            return;
        }
    }
    NotifyPool(Event::Freed, easy);
    // Nothing of the transfer is pointed at once the handle has left it: the transfer frees its
    // header list and error buffer next.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, static_cast<void*>(nullptr));
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(nullptr));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, static_cast<char*>(nullptr));
    {
        // Out of every multi handle and never handed out again: a worker frees it with the next batch.
        std::lock_guard lock(mutex_);
        if (used_.size() < kMaxUsed) {
            used_.push_back(easy);
            return;
        }
    }
    curl_easy_cleanup(easy);
}

}  // namespace net::detail
