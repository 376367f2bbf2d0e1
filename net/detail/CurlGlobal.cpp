/*
 * Concurrent first callers wait for one initialisation; if it throws, the flag stays unset and the
 * next call retries.
 */
#include "net/detail/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace net::detail {

void EnsureCurlGlobal() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start.");
    });
}

}  // namespace net::detail
