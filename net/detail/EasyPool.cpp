#include "net/detail/EasyPool.h"

#include <stdexcept>

#include "net/detail/CurlGlobal.h"

namespace net::detail {

EasyPool::EasyPool(std::shared_ptr<const void> keepAlive) : keepAlive_(std::move(keepAlive)) {
    EnsureCurlGlobal();
    idle_.reserve(kMaxIdle);  // so that Release never allocates
}

EasyPool::~EasyPool() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
}

CURL* EasyPool::Acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            CURL* easy = idle_.back();
            idle_.pop_back();
            return easy;
        }
    }
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make an easy handle.");
    return easy;
}

void EasyPool::Release(CURL* easy) noexcept {
    if (!easy) return;
    // Turns the cookie engine off and frees its list of cookie files, which curl_easy_reset would
    // lose (libcurl 7.88 leaks it); the cookies themselves stay in the share. Each send turns the
    // engine on again when its handler uses cookies.
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, static_cast<char*>(nullptr));
    // Drops every other option, and with them the pointers into the finished transfer.
    curl_easy_reset(easy);
    {
        std::lock_guard lock(mutex_);
        if (idle_.size() < kMaxIdle) {
            idle_.push_back(easy);
            return;
        }
    }
    curl_easy_cleanup(easy);
}

}  // namespace net::detail
