#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

namespace detail {
struct RoutineRecord {
    std::uint64_t id = 0;
    ObjectId owner;
    std::coroutine_handle<> root;
    RoutinePromiseBase* leaf = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    std::exception_ptr error;
};
}  // namespace detail

enum class RoutinePhase { Update, EndOfFrame, FixedUpdate };

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();

    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(Coroutine handle);
    void StopAllOwnedBy(ObjectId owner);
    bool IsRunning(Coroutine handle) const;
    std::size_t count() const;
    // Resumes every routine whose wait is over in this phase (those started during the pass wait
    // for the next one).
    void Run(RoutinePhase phase);
    void Clear();

private:
    bool Ready(const detail::RoutineRecord& r, RoutinePhase phase) const;
    void Resume(detail::RoutineRecord& r);
    void Retire(detail::RoutineRecord& r);
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<detail::RoutineRecord>> records_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
