#pragma once
// Runs the routines started on behaviours. A suspended routine waits in the list of its wait's
// kind, so each phase looks only at what can resume in it: the fixed-step and end-of-frame
// phases at their own lists, the update phase at the next-frame, condition and awaiting lists
// and at the heads of the game-time and real-time lists (kept sorted by due time, ties in the
// order the waits began). Within a list routines resume in the order their waits began.
#include <array>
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
    double due = 0.0;  // of a timed wait, kept here for the sorted lists (the frame may be gone)
    bool finished = false;
    bool stopped = false;
    bool running = false;
    bool retired = false;  // counted off its owner, waiting to be freed
    std::exception_ptr error;
};
}  // namespace detail

enum class RoutinePhase { Update, EndOfFrame, FixedUpdate };

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(Coroutine handle);
    void StopAllOwnedBy(ObjectId owner);
    bool IsRunning(Coroutine handle) const;
    std::size_t count() const;
    // Records held, ended ones included until they are freed (by the end of their frame).
    std::size_t heldRecords() const { return records_.size(); }
    // Resumes every routine whose wait is over in this phase (those that begin a wait during the
    // pass, or start during it, wait for the next one).
    void Run(RoutinePhase phase);
    void Clear();

private:
    enum List : int { NextFrame, GameTime, RealTime, Until, Awaiting, FixedStep, EndOfFrame, kListCount };

    detail::RoutineRecord* Find(std::uint64_t id) const;
    void Resume(detail::RoutineRecord& r);
    void Retire(detail::RoutineRecord& r);
    // Puts a suspended routine on the list of its wait (staged while a pass runs).
    void Enqueue(detail::RoutineRecord& r);
    void Merge();
    void RunList(List list, RoutinePhase phase);
    bool Ready(const detail::RoutineRecord& r, List list) const;
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<detail::RoutineRecord>> records_;  // by id
    std::array<std::vector<detail::RoutineRecord*>, kListCount> lists_;
    std::array<std::vector<detail::RoutineRecord*>, kListCount> staged_;
    std::uint64_t nextId_ = 1;
    std::size_t retired_ = 0;  // ended records not yet freed
    bool anyStaged_ = false;
    int passDepth_ = 0;
};

}  // namespace engine
