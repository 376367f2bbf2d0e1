/*
 * Starts routines, resumes them when their waits are over and frees their frames. Start() takes
 * over the coroutine frame, and Resume() runs it up to its next wait, after which Enqueue() stages
 * it or Retire() ends it. Staged entries join the lists in Merge(), called when passDepth_ is back
 * at zero, so a pass doesn't meet entries added while it runs. Ended records stay in place, marked
 * finished, until Compact() removes them from the lists and from records_.
 */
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

namespace {

bool Alive(const Behaviour* b) { return b && !b->IsDestroyed() && b->gameObject()->activeInHierarchy(); }

}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // From here on the frame has no other owner, so the refusal below must destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!Alive(owner)) {
        base::Log::Warning("Coroutine couldn't be started because the object '" + (owner ? owner->name() : std::string()) +
                           "' is inactive");
        h.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    // Ids rise and records are appended before the routine first runs, which keeps records_ sorted
    // for the binary search in Find() even when routines start others.
    record->id = nextId_++;
    record->owner = owner->id();
    record->root = h;
    record->leaf = &h.promise();
    h.promise().record = record.get();
    RoutineRecord& r = *record;
    records_.push_back(std::move(record));
    // Counted before the first step, since the routine may end within it and Retire() then counts
    // it off.
    ++owner->routines_;
    Resume(r);
    Coroutine handle{r.id};
    // Within a pass or another routine's step, merging and freeing are left to the outermost call,
    // which may still be walking the lists.
    if (passDepth_ == 0) {
        Merge();
        // With 129 records held, 65 ended ones trigger this (130 > 129); with 130 held they don't.
        if (retired_ > 64 && retired_ * 2 > records_.size()) Compact();
    }
    return handle;
}

RoutineRecord* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<RoutineRecord>& r, std::uint64_t key) { return r->id < key; });
    return it != records_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Resume(RoutineRecord& r) {
    // While this is set, Retire() leaves the frame alone, so a routine can stop itself without its
    // frame vanishing under it.
    r.running = true;
    detail::RoutinePromiseBase* leaf = r.leaf;
    // The old wait is dropped first, so a step can't be judged by the condition that has just been
    // met.
    leaf->wait = {};
    Object* owner = detail::LookUp(r.owner);
    {
        // What the routine makes belongs to its owner, whoever started it.
        base::OwnerScope scope(owner ? &owner->lifeToken() : nullptr);
        ++passDepth_;
        leaf->self.resume();
        --passDepth_;
    }
    r.running = false;
    if (r.finished && r.error) {
        try {
            std::rethrow_exception(r.error);
        } catch (const std::exception& e) {
            // Looked up again, because the step may have destroyed the owner.
            owner = detail::LookUp(r.owner);
            base::Log::Exception(e, owner ? "Routine on '" + owner->name() + "'" : std::string("Routine"));
        } catch (...) {
            base::Log::Exception(std::current_exception(), "Routine");
        }
        r.error = nullptr;
    }
    // A routine stopped during its own step was only marked then; this second Retire() destroys
    // its frame.
    if (r.finished || r.stopped) {
        Retire(r);
    } else {
        Enqueue(r);
    }
}

void RoutineScheduler::Enqueue(RoutineRecord& r) {
    List list = NextFrame;
    switch (r.leaf->wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: list = NextFrame; break;
        case WaitKind::GameSeconds:
        case WaitKind::RealSeconds:
            list = r.leaf->wait.kind == WaitKind::GameSeconds ? GameTime : RealTime;
            r.due = r.leaf->wait.until;
            break;
        case WaitKind::Until: list = Until; break;
        case WaitKind::Routine: list = Awaiting; break;
        case WaitKind::FixedUpdate: list = FixedStep; break;
        case WaitKind::EndOfFrame: list = EndOfFrame; break;
    }
    staged_[list].push_back(&r);
    anyStaged_ = true;
}

// Staged waits join their lists: appended, or by due time after the waits due at the same time.
void RoutineScheduler::Merge() {
    if (!anyStaged_) return;
    anyStaged_ = false;
    for (int l = 0; l < kListCount; ++l) {
        auto& staged = staged_[l];
        if (staged.empty()) continue;
        auto& list = lists_[l];
        if (l == GameTime || l == RealTime) {
            for (RoutineRecord* r : staged) {
                // Among due times 1, 2, 2 and 3 a new 2 goes in before the 3. The comparison reads
                // each entry, which works because RunList() removes the slots it emptied before it
                // returns.
                auto at = std::upper_bound(list.begin(), list.end(), r->due,
                                           [](double d, const RoutineRecord* x) { return d < x->due; });
                list.insert(at, r);
            }
        } else {
            list.insert(list.end(), staged.begin(), staged.end());
        }
        staged.clear();
    }
}

// Frees the frames of a routine that ended or was stopped (never while it runs).
void RoutineScheduler::Retire(RoutineRecord& r) {
    r.finished = true;  // a routine that ran to its end was marked by its final step already
    // Retire() can come twice for one routine, during its step and after it; the flag keeps both
    // counts right.
    if (!r.retired) {
        r.retired = true;
        ++retired_;
        if (auto* owner = dynamic_cast<Behaviour*>(detail::LookUp(r.owner)); owner && owner->routines_ > 0)
            --owner->routines_;
    }
    // Resume() calls again once the step is over.
    if (r.running || !r.root) return;
    // The root is cleared before the frame goes, so a call back from a destructor in it finds
    // nothing left to destroy. Nested routines go too, as each is held by its parent's frame.
    // Without a leaf the record's wait can't be read, so check finished first.
    auto root = std::exchange(r.root, {});
    r.leaf = nullptr;
    root.destroy();
}

void RoutineScheduler::Stop(Coroutine handle) {
    RoutineRecord* r = Find(handle.id);
    // An empty handle finds nothing, since ids start at 1; stopping an ended routine does nothing
    // either.
    if (!r || r->finished) return;
    r->stopped = true;
    Retire(*r);
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    // Most behaviours never start a routine.
    if (auto* b = dynamic_cast<Behaviour*>(detail::LookUp(owner)); b && b->routines_ == 0) return;
    // An owner that can no longer be looked up still gets this full scan. It goes by index because
    // destroying a frame can run code that starts routines and grows records_.
    for (size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.owner == owner && !r.finished) {
            r.stopped = true;
            Retire(r);
        }
    }
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
    const RoutineRecord* r = Find(handle.id);
    return r && !r->finished;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const auto& r) { return !r->finished; }));
}

bool RoutineScheduler::Ready(const RoutineRecord& r, List list) const {
    const detail::WaitState& w = r.leaf->wait;
    // These two lists ignore the frame stamp: a routine that begins waiting for the end of the
    // frame during the update resumes at the end of that same frame.
    if (list == FixedStep || list == EndOfFrame) return true;
    if (w.kind == WaitKind::None) return true;
    // A wait begun in frame 7 is first tested in frame 8, even if its time or condition is met at
    // once.
    if (w.frame >= time_.frameCount) return false;  // never in the frame it began
    switch (list) {
        case NextFrame: return true;
        case GameTime: return time_.time >= w.until;
        case RealTime: return time_.realtimeSinceStartup >= w.until;
        case Until: return w.predicate();
        // A routine that ended, was freed or never existed counts as over.
        case Awaiting: return !IsRunning(Coroutine{w.other});
        default: return false;
    }
}

void RoutineScheduler::RunList(List list, RoutinePhase phase) {
    (void)phase;
    auto& entries = lists_[list];
    if (entries.empty()) return;
    const bool timed = list == GameTime || list == RealTime;
    const double now = list == GameTime ? time_.time : time_.realtimeSinceStartup;
    const std::size_t n = entries.size();
    bool holes = false;
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRecord* r = entries[i];
        if (!r || r->finished) {
            entries[i] = nullptr;
            holes = true;
            continue;
        }
        if (r->running) continue;
        if (timed && r->due > now) break;  // sorted: the rest are due later
        // The cast relies on Start() accepting only behaviours as owners; a vanished owner gives
        // null, which Alive() rejects.
        auto* b = static_cast<Behaviour*>(detail::LookUp(r->owner));
        if (!Alive(b)) {
            entries[i] = nullptr;
            holes = true;
            r->stopped = true;
            Retire(*r);
            continue;
        }
        bool ready = false;
        try {
            // A condition runs here, outside the coroutine, so the routine can't catch what it
            // throws; the routine is logged and ended instead.
            ready = Ready(*r, list);
        } catch (const std::exception& e) {
            base::Log::Exception(e, "Routine wait condition on '" + b->name() + "'");
            entries[i] = nullptr;
            holes = true;
            r->stopped = true;
            Retire(*r);
            continue;
        }
        if (!ready) continue;
        // The slot is emptied before the step, because the routine stages itself again for its
        // next wait and would otherwise be listed twice. Emptying rather than erasing keeps the
        // indices of this loop valid.
        entries[i] = nullptr;
        holes = true;
        Resume(*r);
    }
    if (holes) std::erase(entries, nullptr);
}

void RoutineScheduler::Run(RoutinePhase phase) {
    ++passDepth_;
    switch (phase) {
        case RoutinePhase::FixedUpdate: RunList(FixedStep, phase); break;
        case RoutinePhase::EndOfFrame: RunList(EndOfFrame, phase); break;
        case RoutinePhase::Update:
            // Awaiting comes last, so a routine that ends earlier in this pass can release those
            // waiting for it in the same pass.
            for (List list : {NextFrame, GameTime, RealTime, Until, Awaiting}) RunList(list, phase);
            break;
    }
    --passDepth_;
    if (passDepth_ == 0) {
        Merge();
        // The end of a frame frees whatever has ended; other phases do so only when more than half
        // has, such as 3 of 5.
        if (retired_ > 0 && (phase == RoutinePhase::EndOfFrame || retired_ * 2 > records_.size())) Compact();
    }
}

void RoutineScheduler::Compact() {
    // The lists hold plain pointers into records_, so they are cleaned before the records are
    // freed.
    for (auto* lists : {&lists_, &staged_})
        for (auto& list : *lists) std::erase_if(list, [](const RoutineRecord* r) { return !r || r->finished; });
    std::erase_if(records_, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running && !r->root; });
    // Counted afresh, since ended records that are still running or still hold a frame were kept.
    retired_ = static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->finished; }));
}

void RoutineScheduler::Clear() {
    // Emptied first, as their pointers would outlive the records freed below.
    for (auto& list : lists_) list.clear();
    for (auto& list : staged_) list.clear();
    for (auto& r : records_) {
        r->stopped = true;
        r->running = false;
        Retire(*r);
    }
    records_.clear();
    retired_ = 0;
}

}  // namespace engine
