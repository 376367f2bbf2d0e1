#pragma once

namespace net::detail {

// curl_global_init once per process, before the first handle; never cleaned up (other code in the
// process may still hold handles at exit).
void EnsureCurlGlobal();

}  // namespace net::detail
