#include "net/detail/EasyPool.h"

#include <atomic>
#include <stdexcept>

#include "net/detail/CurlGlobal.h"

namespace net::detail {
namespace {

// 0: as the libcurl allows, 1: always, 2: never.
std::atomic<int> forced{0};
std::atomic<EasyPool::Observer> observer{nullptr};

void Notify(EasyPool::Event event, CURL* easy) {
    if (auto* o = observer.load(std::memory_order_acquire)) o(event, easy);
}

bool Reuses() {
    switch (forced.load(std::memory_order_relaxed)) {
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
    idle_.reserve(kMaxIdle);  // so that Release never allocates
}

EasyPool::~EasyPool() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
}

bool EasyPool::ReuseIsSafe() {
    static const bool safe = curl_version_info(CURLVERSION_NOW)->version_num >= 0x080100;
    return safe;
}

void EasyPool::ForceReuseForTesting(std::optional<bool> reuse) { forced = !reuse ? 0 : *reuse ? 1 : 2; }

void EasyPool::SetObserverForTesting(Observer o) { observer.store(o, std::memory_order_release); }

CURL* EasyPool::Acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            CURL* easy = idle_.back();
            idle_.pop_back();
            Notify(Event::Reused, easy);
            return easy;
        }
    }
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make an easy handle.");
    Notify(Event::Made, easy);
    return easy;
}

void EasyPool::Release(CURL* easy, bool reusable) noexcept {
    if (!easy) return;
    if (reusable && Reuses()) {
        // Turns the cookie engine off and frees its list of cookie files, which curl_easy_reset
        // would lose; the cookies themselves stay in the share. Each send turns it on again.
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, static_cast<char*>(nullptr));
        // Drops every other option, and with them every pointer into the finished transfer.
        curl_easy_reset(easy);
        std::lock_guard lock(mutex_);
        if (idle_.size() < kMaxIdle) {
            idle_.push_back(easy);
            Notify(Event::Kept, easy);
            return;
        }
    }
    Notify(Event::Freed, easy);
    curl_easy_cleanup(easy);
}

}  // namespace net::detail
