#pragma once
// The transport's way to the cookie container's libcurl share handle.
#include <curl/curl.h>

namespace net {
class CookieContainer;
}

namespace net::detail {

struct CookieShareAccess {
    static CURLSH* Share(const CookieContainer& container);
};

}  // namespace net::detail
