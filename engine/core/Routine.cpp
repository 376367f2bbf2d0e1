/*
 * Turns each awaitable into a WaitState stamped with the current frame, and passes control on when
 * a coroutine ends. The scheduler reads that state from the record's leaf, so the leaf has to be
 * the innermost routine that is still unfinished.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace detail {

namespace {
const TimeState& Now() { return Engine::Current().time(); }
}  // namespace

WaitState MakeWait(NextFrame) {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    w.frame = Now().frameCount;
    return w;
}

WaitState MakeWait(const WaitForSeconds& s) {
    WaitState w;
    w.kind = WaitKind::GameSeconds;
    w.frame = Now().frameCount;
    w.until = Now().time + static_cast<double>(s.seconds);
    return w;
}

WaitState MakeWait(const WaitForSecondsRealtime& s) {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.frame = Now().frameCount;
    w.until = Now().realtimeSinceStartup + static_cast<double>(s.seconds);
    return w;
}

WaitState MakeWait(WaitUntil u) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.frame = Now().frameCount;
    w.predicate = std::move(u.predicate);
    return w;
}

WaitState MakeWait(WaitWhile u) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.frame = Now().frameCount;
    // Negated, so that the scheduler needs only one kind of condition wait.
    w.predicate = [p = std::move(u.predicate)] { return !p(); };
    return w;
}

WaitState MakeWait(WaitForEndOfFrame) {
    WaitState w;
    w.kind = WaitKind::EndOfFrame;
    w.frame = Now().frameCount;
    return w;
}

WaitState MakeWait(WaitForFixedUpdate) {
    WaitState w;
    w.kind = WaitKind::FixedUpdate;
    w.frame = Now().frameCount;
    return w;
}

WaitState MakeWait(Coroutine other) {
    WaitState w;
    w.kind = WaitKind::Routine;
    w.frame = Now().frameCount;
    w.other = other.id;
    return w;
}

WaitState MakeWait(const std::shared_ptr<AsyncOperation>& op) {
    // A null operation, as a refused load returns, counts as done instead of blocking the routine
    // for good. The captured pointer keeps the operation alive during the wait.
    return MakeWait(WaitUntil{[op] { return !op || op->isDone(); }});
}

std::coroutine_handle<> OnRoutineFinished(RoutinePromiseBase& promise) noexcept {
    if (promise.parent) {
        // Set before the parent runs on, because its next wait is stored in its own promise and
        // looked for through leaf.
        promise.record->leaf = promise.parent;
        return promise.parent->self;
    }
    if (promise.record) {
        promise.record->finished = true;
        // Only a root routine passes its error to the record; a nested one's is rethrown in the
        // parent by await_resume().
        promise.record->error = promise.error;
    }
    return std::noop_coroutine();
}

}  // namespace detail

void Routine::SetLeaf(detail::RoutinePromiseBase& leaf) {
    if (leaf.record) leaf.record->leaf = &leaf;
}

}  // namespace engine
