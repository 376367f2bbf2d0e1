#pragma once
// A handler's easy handles, kept for reuse between its sends: making and freeing one per request
// costs more than the rest of a small request's work. A handle comes back reset to libcurl's
// defaults with its cookie engine off (every option is set again for each send); what
// curl_easy_reset keeps (the attachment to the cookie share, the TLS session cache) belongs to the
// one handler whose pool it is, so nothing crosses handlers.
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace net::detail {

class EasyPool {
public:
    // keepAlive: what the handles refer to (the cookie container's share handle), released after them.
    explicit EasyPool(std::shared_ptr<const void> keepAlive = nullptr);
    ~EasyPool();
    EasyPool(const EasyPool&) = delete;
    EasyPool& operator=(const EasyPool&) = delete;

    // An idle handle or a new one; throws std::runtime_error when libcurl cannot make one.
    CURL* Acquire();
    // Takes back a handle that is in no multi handle; any thread.
    void Release(CURL* easy) noexcept;

private:
    // More than the sends a handler usually runs at once; beyond it handles are freed.
    static constexpr std::size_t kMaxIdle = 8;

    std::shared_ptr<const void> keepAlive_;
    std::mutex mutex_;
    std::vector<CURL*> idle_;
};

}  // namespace net::detail
