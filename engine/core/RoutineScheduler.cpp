#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {

using detail::RoutineRecord;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner || owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        base::Log::Warning("Coroutine couldn't be started because the object '" + (owner ? owner->name() : std::string()) +
                           "' is inactive");
        h.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextId_++;
    record->owner = owner->id();
    record->root = h;
    record->leaf = &h.promise();
    h.promise().record = record.get();
    RoutineRecord& r = *record;
    records_.push_back(std::move(record));
    Resume(r);
    Coroutine handle{r.id};
    if (passDepth_ == 0) Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineRecord& r) {
    r.running = true;
    detail::RoutinePromiseBase* leaf = r.leaf;
    leaf->wait = {};
    ++passDepth_;
    leaf->self.resume();
    --passDepth_;
    r.running = false;
    if (r.finished && r.error) {
        try {
            std::rethrow_exception(r.error);
        } catch (const std::exception& e) {
            Object* owner = detail::LookUp(r.owner);
            base::Log::Exception(e, owner ? "Routine on '" + owner->name() + "'" : std::string("Routine"));
        } catch (...) {
            base::Log::Exception(std::current_exception(), "Routine");
        }
        r.error = nullptr;
    }
    if (r.finished || r.stopped) Retire(r);
}

// Frees the frames of a routine that ended or was stopped (never while it runs).
void RoutineScheduler::Retire(RoutineRecord& r) {
    r.finished = true;
    if (r.running || !r.root) return;
    auto root = std::exchange(r.root, {});
    r.leaf = nullptr;
    root.destroy();
}

void RoutineScheduler::Stop(Coroutine handle) {
    for (auto& r : records_)
        if (r->id == handle.id && !r->finished) {
            r->stopped = true;
            Retire(*r);
        }
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    for (size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.owner == owner && !r.finished) {
            r.stopped = true;
            Retire(r);
        }
    }
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
    for (const auto& r : records_)
        if (r->id == handle.id) return !r->finished;
    return false;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const auto& r) { return !r->finished; }));
}

bool RoutineScheduler::Ready(const RoutineRecord& r, RoutinePhase phase) const {
    const detail::WaitState& w = r.leaf->wait;
    if (phase == RoutinePhase::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (phase == RoutinePhase::FixedUpdate) return w.kind == WaitKind::FixedUpdate;
    if (w.frame >= time_.frameCount && w.kind != WaitKind::None) return false;  // never in the frame it began
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return time_.time >= w.until;
        case WaitKind::RealSeconds: return time_.realtimeSinceStartup >= w.until;
        case WaitKind::Until: return w.predicate();
        case WaitKind::Routine: return !IsRunning(Coroutine{w.other});
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate: return false;
    }
    return false;
}

void RoutineScheduler::Run(RoutinePhase phase) {
    ++passDepth_;
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *records_[i];
        if (r.finished || r.running) continue;
        Object* owner = detail::LookUp(r.owner);
        auto* b = static_cast<Behaviour*>(owner);
        if (!b || b->IsDestroyed() || !b->gameObject()->activeInHierarchy()) {
            r.stopped = true;
            Retire(r);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(r, phase);
        } catch (const std::exception& e) {
            base::Log::Exception(e, "Routine wait condition on '" + b->name() + "'");
            r.stopped = true;
            Retire(r);
            continue;
        }
        if (ready) Resume(r);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(records_, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running && !r->root; });
}

void RoutineScheduler::Clear() {
    for (auto& r : records_) {
        r->stopped = true;
        r->running = false;
        Retire(*r);
    }
    records_.clear();
}

}  // namespace engine
