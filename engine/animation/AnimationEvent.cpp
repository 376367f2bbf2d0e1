/*
 * Looks up callbacks by an event's function name and runs them, and works out which moments of a
 * clip a step of playback crosses. The player asks MarksBetween for those moments in time order,
 * hands the ones that carry an event to Fire, and takes a mark with a null event as the clip's
 * end. The marks point into the clip's own event list, so the clip must outlive them unchanged.
 */
#include "engine/animation/AnimationEvent.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

void AnimationEventBindings::Add(std::string functionName, Call call) {
    entries_.push_back({std::move(functionName), std::move(call)});
}

void AnimationEventBindings::Unbind(std::string_view functionName) {
    std::erase_if(entries_, [&](const Entry& e) { return e.functionName == functionName; });
}

bool AnimationEventBindings::IsBound(std::string_view functionName) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.functionName == functionName; });
}

void AnimationEventBindings::Fire(const AnimationEvent& event, const Component* where) const {
    // A callback may rebind: run the ones bound when the event fired.
    std::vector<Call> calls;
    for (const Entry& e : entries_)
        if (e.functionName == event.functionName) calls.push_back(e.call);
    if (calls.empty()) {
        base::Log::Warningf("Animation event '{}' on '{}' has no receiver", event.functionName,
                            where ? where->name() : std::string());
        return;
    }
    for (const Call& call : calls) World::Guarded(where, "AnimationEvent", [&] { call(event.argument); });
}

namespace detail {

namespace {
// Rounds of a looping clip walked in one update at most; a huge step over a tiny clip would
// otherwise call events without end.
constexpr double kMaxRounds = 10000.0;
}  // namespace

std::vector<ClipMark> MarksBetween(const AnimationClip& clip, double from, double to, bool includeStart) {
    std::vector<ClipMark> out;
    if (to < from) return out;
    // The start is left out by default because the previous step already ended on it: with steps 0
    // to 1 and 1 to 2, an event at 1 fires once.
    auto inWindow = [&](double t) { return (includeStart ? t >= from : t > from) && t <= to; };
    const double length = std::max(0.0, static_cast<double>(clip.length));
    std::vector<const AnimationEvent*> events;
    for (const AnimationEvent& e : clip.events) events.push_back(&e);
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    auto at = [&](const AnimationEvent* e) { return std::clamp(static_cast<double>(e->time), 0.0, length); };

    if (!clip.loop || length <= 0.0) {
        for (const AnimationEvent* e : events)
            if (inWindow(at(e))) out.push_back({at(e), e});
        if (inWindow(length)) out.push_back({length, nullptr});
        return out;
    }
    double last = std::floor(to / length);
    // Goes one round further back, since a round's end mark falls exactly where the next round
    // begins: with length 2 and a start of 4 included, round 1 supplies the end mark at 4.
    double first = std::max(0.0, std::floor(from / length) - 1.0);
    first = std::max(first, last - kMaxRounds);
    for (double round = first; round <= last; round += 1.0) {
        const double start = round * length;
        for (const AnimationEvent* e : events)
            if (inWindow(start + at(e))) out.push_back({start + at(e), e});
        if (inWindow(start + length)) out.push_back({start + length, nullptr});
    }
    // Stable, so at a shared time a round's end mark stays ahead of the next round's events at 0.
    std::stable_sort(out.begin(), out.end(), [](const ClipMark& a, const ClipMark& b) { return a.time < b.time; });
    return out;
}

// A looping clip without length counts as one that does not loop, so it can finish.
bool ClipFinished(const AnimationClip& clip, double time) {
    return !(clip.loop && clip.length > 0.0f) && time >= clip.length;
}

}  // namespace detail

}  // namespace engine
