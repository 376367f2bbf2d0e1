#pragma once
// A handler's easy handles, kept between its sends: making and freeing one per send costs a tenth
// of a small round trip. Rules that keep a send from seeing anything of the one before:
// - a handle is out to one transfer at a time, from Acquire until Release;
// - what the handle's options point at (the header list, the error buffer, the callbacks' data,
//   the body) is the transfer's, and lives until Release has reset the handle; the transfer frees
//   it only after that;
// - only a handle whose send ended normally comes back; a canceled or failed one is freed, with
//   whatever libcurl was in the middle of;
// - what curl_easy_reset keeps (the attachment to the cookie share, the TLS session cache) belongs
//   to the one handler whose pool it is, so nothing crosses handlers.
//
// libcurl before 8.1 keeps a pointer to the last header of the previous answer in the handle (a
// reset does not clear it) and follows it, freed, when the next answer's first header line is a
// folded one: there every send takes a handle that has never been used, and a used one is only
// freed. Both happen off the sender's way where they can: the pool keeps a few new handles in
// store, and a worker of base::WorkerPool makes more and frees the used ones, a batch at a time.
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace net::detail {

class EasyPool : public std::enable_shared_from_this<EasyPool> {
public:
    // keepAlive: what the handles refer to (the cookie container's share), released after them.
    explicit EasyPool(std::shared_ptr<const void> keepAlive = nullptr);
    ~EasyPool();
    EasyPool(const EasyPool&) = delete;
    EasyPool& operator=(const EasyPool&) = delete;

    // An idle handle, or a new one; throws std::runtime_error when libcurl cannot make one.
    CURL* Acquire();
    // Takes back a handle that is in no multi handle, on any thread. `reusable`: its send ended
    // normally. The handle's options are dropped here, before the caller frees what they point at.
    void Release(CURL* easy, bool reusable) noexcept;

    // Whether this libcurl may reuse a handle at all.
    static bool ReuseIsSafe();

    // Tests: reuse whatever the libcurl (true), never (false), or as ReuseIsSafe says (none); and
    // what happens to the handles.
    static void ForceReuseForTesting(std::optional<bool> reuse);
    enum class Event { Made, Reused, Kept, Freed };
    using Observer = void (*)(Event, CURL*);
    static void SetObserverForTesting(Observer observer);

private:
    // More than the sends a handler usually runs at once; beyond it handles are freed.
    static constexpr std::size_t kMaxIdle = 8;
    // New handles kept in store, and used ones gathered before a worker is asked to see to both.
    static constexpr std::size_t kSpares = 4;
    static constexpr std::size_t kBatch = 4;
    // Used handles beyond this are freed where they come back.
    static constexpr std::size_t kMaxUsed = 16;

    // With mutex_ held: whether a worker should make and free handles now.
    bool WantsChoresLocked() const;
    void DoChores() noexcept;

    std::shared_ptr<const void> keepAlive_;
    std::mutex mutex_;
    std::vector<CURL*> idle_;   // reset after a send, for the next one
    std::vector<CURL*> spare_;  // never used
    std::vector<CURL*> used_;   // to be freed
    bool choresPosted_ = false;
};

}  // namespace net::detail
