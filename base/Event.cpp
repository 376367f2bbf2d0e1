/*
 * Backs the Event templates with process-wide listener ids, failure logging and fallback names.
 */
#include "base/Event.h"

#include <atomic>

#include "base/Log.h"

namespace base::detail {

ListenerId NextListenerId() {
    static std::atomic<std::uint64_t> next{0};
    // Pre-increment starts ids at 1, because 0 tests as no listener.
    return ListenerId{++next};
}

void LogListenerFailure(const std::string& listenerName, std::exception_ptr error) {
    Log::Exception(std::move(error), listenerName);
}

std::string DefaultListenerName(ListenerId id) { return fmt::format("listener #{}", id.value); }

}  // namespace base::detail
