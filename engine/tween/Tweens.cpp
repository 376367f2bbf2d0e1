/*
 * Turns a request such as a move, punch or path into a tween core and hands it to the tween
 * system, which drives it from PostUpdate. A property with a plain start and end becomes a
 * ValueTween over a getter and a setter, while rotations, punches, shakes, jumps and paths have
 * their own cores here. Those read the current value in Capture, on the first move, and Render
 * then computes values from what was stored. Functions on an object check it with HasTarget first,
 * because later steps dereference it. The finding functions at the end act on running tweens by id
 * or target.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace detail {

// The system and the returned handle share ownership of the core. Nothing is captured or rendered
// here: the first step comes with a PostUpdate pass, so options set on the handle right after
// creation still count.
Tween Launch(std::shared_ptr<TweenCore> core) {
    // Made in a behaviour's hook (or a callback that belongs to one): it dies with that behaviour.
    if (const base::LifeToken* scope = base::OwnerScope::Current()) {
        core->owner = *scope;
        core->owned = true;
    }
    TweenSystem::Current().Add(core);
    return Tween(std::move(core));
}

// Callers return an empty Tween on false, before any getter or setter that holds the pointer is
// built.
bool HasTarget(const Object* target, const char* shortcut) {
    if (target) return true;
    base::Log::Warningf("Tweens.{}: the target is missing; no tween made", shortcut);
    return false;
}

}  // namespace detail

namespace {

using detail::TweenCore;
using detail::TweenValue;
using Getter = std::function<Vector3()>;
using Setter = std::function<void(Vector3)>;

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Rounded(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// q^n: the same turn n times.
Quaternion Power(Quaternion q, int n) {
    // q and -q are the same rotation. Taking the one with w >= 0 keeps the angle at 180 degrees or
    // less, so the repeated turn follows the short way round.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    // This is the sine of the half angle, which is also the length of (x, y, z). A 90 degree turn
    // has w = 0.7071 and s = 0.7071; with n = 3 the result is a 270 degree turn on the same axis.
    // The max and min guard against a w that rounding has pushed just past 1.
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    // With almost no turn there is no usable axis, and the division by s below would blow up.
    if (s < 1e-6f) return Quaternion::identity();
    float angle = 2.0f * std::acos(std::min(1.0f, q.w)) * Mathf::Rad2Deg;
    return Quaternion::AngleAxis(angle * static_cast<float>(n), {q.x / s, q.y / s, q.z / s});
}

// ---------------------------------------------------------------- rotation

class RotationTween final : public TweenCore {
public:
    // A raw pointer, while the base class judges whether the target still exists by the id that
    // the Launch helper stores. Both must name the same object.
    Transform* transform = nullptr;
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    // Target angles for an absolute Fast or FastBeyond360 tween; the amount to turn for a relative
    // one and for the axis-add modes.
    Vector3 endArg;

protected:
    // Stores the start in one of three forms, and Render, Distance, MakeFrom and SetEnd branch the
    // same way. A new mode has to be handled in all of them.
    bool Capture() override {
        Quaternion q = Read();
        Vector3 e = q.eulerAngles();
        if (Shortest()) {
            startQ_ = q;
            endQ_ = Quaternion::Euler(endArg);
        } else if (EulerPath()) {
            // Working on angles instead of quaternions keeps full turns: from 0 to 720 degrees
            // gives a delta of 720 and two visible turns, where a quaternion blend would see no
            // difference between the ends.
            startE_ = e;
            deltaE_ = relative ? endArg : endArg - e;
        } else {
            startQ_ = q;
            deltaE_ = endArg;
        }
        return true;
    }

    void Render(int loop, float eased) override {
        // Whole loops already done plus the share of this one. With a delta of 90 degrees, loop 1
        // at eased 0.5 gives k = 1.5, or 135 degrees from the start.
        const float k = static_cast<float>(loop) + eased;
        if (Shortest()) {
            // At the exact end the stored rotation is written, free of interpolation rounding.
            // Elsewhere the slerp is unclamped so that an overshooting ease can swing past the
            // end.
            Quaternion r = loop == 0 && eased == 1.0f ? endQ_ : Quaternion::SlerpUnclamped(startQ_, endQ_, eased);
            // Puts the turns of earlier loops in front. If start to end is 90 degrees, loop 2 at
            // eased 0.5 adds 180 to the 45 of this loop, 225 in all.
            if (loop > 0) r = Power(endQ_ * Quaternion::Inverse(startQ_), loop) * r;
            Write(r);
        } else if (EulerPath()) {
            Write(Quaternion::Euler(startE_ + deltaE_ * k));
        } else if (mode == RotateMode::LocalAxisAdd) {
            // Multiplying on the right turns about the object's own axes; the branch below
            // multiplies on the left, which turns about the axes of the space the rotation is
            // given in.
            Write(startQ_ * Quaternion::Euler(deltaE_ * k));
        } else {
            Write(Quaternion::Euler(deltaE_ * k) * startQ_);
        }
    }

    // Depends on the stored start and end, so it means something only after Capture. For angle
    // deltas it is the length of the three-axis vector: (30, 40, 0) counts as 50.
    float Distance() const override {
        return Shortest() ? Quaternion::Angle(startQ_, endQ_) : deltaE_.magnitude();
    }

    // With an explicit start the tween runs from there to endArg. Without one, endArg becomes the
    // start and the current rotation the end. A value that is not a Vector3 is refused before
    // anything changes.
    bool MakeFrom(const TweenValue* start) override {
        if (start && !std::holds_alternative<Vector3>(*start)) return false;
        Quaternion q = Read();
        Vector3 cur = q.eulerAngles();
        if (start) {
            Vector3 s = std::get<Vector3>(*start);
            if (Shortest()) {
                startQ_ = Quaternion::Euler(s);
                endQ_ = Quaternion::Euler(endArg);
            } else if (EulerPath()) {
                startE_ = s;
                deltaE_ = relative ? endArg : endArg - s;
            } else {
                startQ_ = Quaternion::Euler(s);
                deltaE_ = endArg;
            }
        } else if (Shortest()) {
            startQ_ = Quaternion::Euler(endArg);
            endQ_ = q;
        } else if (EulerPath()) {
            // From a current angle of 10 with a relative endArg of 90, the start is 100 and the
            // delta -90, so the tween comes back to 10.
            startE_ = relative ? cur + endArg : endArg;
            deltaE_ = cur - startE_;
        } else {
            startQ_ = mode == RotateMode::LocalAxisAdd ? q * Quaternion::Euler(endArg) : Quaternion::Euler(endArg) * q;
            deltaE_ = -endArg;
        }
        // Shows the start pose at once, instead of leaving the object at its old rotation until
        // the first update.
        Render(0, 0.0f);
        return true;
    }

    // Replaces the end before or after the start has been read. In the axis-add modes the new
    // value is still an amount to turn, not a target.
    bool SetEnd(const TweenValue& value, bool snapStart) override {
        if (!std::holds_alternative<Vector3>(value)) return false;
        Vector3 v = std::get<Vector3>(value);
        // Capture has yet to run and will work from endArg. The new end is absolute, so relative
        // is cleared; for Fast this also switches from the angle path to the shortest turn.
        if (!captured) {
            endArg = v;
            relative = false;
            return true;
        }
        if (Shortest()) {
            if (snapStart) startQ_ = Read();
            endQ_ = Quaternion::Euler(v);
        } else if (EulerPath()) {
            if (snapStart) startE_ = Read().eulerAngles();
            // The new angles are absolute even if the tween was relative. The flag stays set here,
            // because clearing it would move a Fast tween to the quaternion branch, whose
            // endpoints were not captured.
            deltaE_ = v - startE_;
        } else {
            if (snapStart) startQ_ = Read();
            deltaE_ = v;
        }
        return true;
    }

private:
    // These two tests split the modes: what neither accepts is an axis-add mode. The result
    // depends on relative, so that flag must not change once the start is captured.
    bool Shortest() const { return mode == RotateMode::Fast && !relative; }
    bool EulerPath() const { return mode == RotateMode::FastBeyond360 || (mode == RotateMode::Fast && relative); }
    // Turns about world axes work on the world rotation.
    bool World() const { return !local || mode == RotateMode::WorldAxisAdd; }
    // Must use the same space as Write, which is why both ask World().
    Quaternion Read() const { return World() ? transform->rotation() : transform->localRotation(); }
    void Write(Quaternion q) const {
        if (World()) {
            transform->SetRotation(q);
        } else {
            transform->SetLocalRotation(q);
        }
    }

    // The shortest turn uses both quaternions, the angle path uses both vectors, and the axis-add
    // modes combine startQ_ with deltaE_.
    Quaternion startQ_, endQ_;
    Vector3 startE_, deltaE_;
};

// ---------------------------------------------------------------- punch and shake

class WaypointTween final : public TweenCore {
public:
    Getter get;
    Setter set;
    bool shake = false;
    Vector3 strength;   // the punch, or the shake's strength per axis
    bool planar = false;  // shake in x and y only
    // Swings per second: Build multiplies it by the duration to get the number of segments.
    int vibrato = 10;
    // Read for punches only: how far the swing to the other side goes. At 0 the value returns to
    // its base between pushes without passing it.
    float elasticity = 1.0f;
    // Read for shakes only: the largest deviation, in degrees, from turning straight back at each
    // step.
    float randomness = 90.0f;
    bool snapping = false;
    // Affects shakes; a punch decays whatever this says.
    bool fadeOut = true;

    // The getter and setter may hold game objects just as callbacks do, so they are dropped at the
    // same point, once the tween is off the active list. Neither may be called afterwards.
    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        get = nullptr;
        set = nullptr;
    }

protected:
    bool Capture() override {
        base_ = get();
        Build();
        return true;
    }

    // The loop number is ignored, since each loop starts and ends at the base and there is nothing
    // to accumulate.
    void Render(int, float eased) override {
        const int segments = static_cast<int>(offsets_.size()) - 1;
        Vector3 offset;
        // Outside the open range the offset stays zero, so both ends land on the base exactly, and
        // an ease that overshoots cannot index outside the list.
        if (eased > 0.0f && eased < 1.0f && segments > 0) {
            float f = eased * static_cast<float>(segments);
            // Rounding can bring f up to the segment count when eased is just under 1; the min
            // keeps i + 1 within the list.
            int i = std::min(static_cast<int>(f), segments - 1);
            offset = Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], f - static_cast<float>(i));
        }
        Vector3 v = base_ + offset;
        set(snapping ? Rounded(v) : v);
    }

private:
    // Fills n + 1 offsets, with the first and last left at zero. With vibrato 10 and a duration of
    // 0.5, n is 5: four swings with decay 1, 0.75, 0.5 and 0.25, then rest.
    void Build() {
        // At least two segments, so even a very short tween has one swing in the middle and n - 1
        // below is never zero.
        const int n = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        offsets_.assign(n + 1, Vector3::zero());
        float theta = 0.0f, phi = 0.0f;
        if (shake) {
            theta = Random::Range(0.0f, 360.0f);
            if (!planar) phi = Random::Range(0.0f, 360.0f);
        }
        for (int i = 1; i < n; ++i) {
            const float decay = static_cast<float>(n - i) / static_cast<float>(n - 1);
            if (!shake) {
                // Odd points go along the punch and even ones against it. With n = 5 and
                // elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125.
                offsets_[i] = strength * (decay * (i % 2 == 1 ? 1.0f : -elasticity));
                continue;
            }
            if (i > 1) {
                // In a planar shake, half a turn sends the next point to the opposite side and the
                // random part spreads it. With randomness 90 the step is between 90 and 270
                // degrees; with 0 the shake stays on one line.
                theta += 180.0f + Random::Range(-randomness, randomness);
                if (!planar) phi += 180.0f + Random::Range(-randomness, randomness);
            }
            const float t = theta * Mathf::Deg2Rad, p = phi * Mathf::Deg2Rad;
            Vector3 dir = planar ? Vector3(std::cos(t), std::sin(t), 0.0f)
                                 : Vector3(std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p));
            // Without fading, the points keep their full strength and the last segment alone
            // brings the value back to the base.
            offsets_[i] = Vector3::Scale(strength, dir) * (fadeOut ? decay : 1.0f);
        }
    }

    Vector3 base_;
    std::vector<Vector3> offsets_;
};

// ---------------------------------------------------------------- jump

class JumpTween final : public TweenCore {
public:
    Getter get;
    Setter set;
    Vector3 endArg;
    float power = 0.0f;
    int count = 1;
    bool snapping = false;

    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        get = nullptr;
        set = nullptr;
    }

protected:
    // The start is read on the first move, not at creation, so the object may still move in
    // between. A relative end is worked out from that start.
    bool Capture() override {
        start_ = get();
        end_ = relative ? start_ + endArg : endArg;
        return true;
    }

    void Render(int, float eased) override {
        Vector3 v = eased == 1.0f ? end_ : Vector3::LerpUnclamped(start_, end_, eased);
        // No hop is added at or beyond the ends, so the landing is exactly on the end point.
        if (eased > 0.0f && eased < 1.0f) {
            float hops = eased * static_cast<float>(std::max(1, count));
            // The position inside the current hop, from 0 to 1. With two hops, eased 0.25 gives f
            // = 0.5, the top of the first; eased 0.5 gives f = 0, the landing between them.
            float f = hops - std::floor(hops);
            // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle, so power is the height
            // above the straight line.
            v.y += power * 4.0f * f * (1.0f - f);
        }
        set(snapping ? Rounded(v) : v);
    }

    // The straight distance; the height of the hops does not count towards a speed-based duration.
    float Distance() const override { return (end_ - start_).magnitude(); }

private:
    Vector3 start_, end_;
};

// ---------------------------------------------------------------- path

class PathTween final : public TweenCore {
public:
    Getter get;
    Setter set;
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    int resolution = 10;
    bool closed = false;

    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        get = nullptr;
        set = nullptr;
    }

protected:
    // Leaves at least one point even when no waypoints were given; PointAt relies on that when it
    // returns the front.
    bool Capture() override {
        Vector3 start = get();
        points_.assign(1, start);
        // Relative waypoints are each measured from the start, not from the one before: start 10
        // with waypoints 1 and 3 gives 10, 11, 13.
        for (Vector3 w : waypoints) points_.push_back(relative ? start + w : w);
        // Closing repeats the start as the last point, which Point has to step over when it looks
        // for neighbours.
        if (closed && points_.size() > 1) points_.push_back(start);
        Measure();
        return true;
    }

    void Render(int loop, float eased) override {
        Vector3 v = PointAt(eased);
        // Shifts later loops by the whole path's displacement, so an open path carries on where it
        // stopped. On a closed path the ends coincide and the shift is zero.
        if (loop > 0) v += (points_.back() - points_.front()) * static_cast<float>(loop);
        set(v);
    }

    float Distance() const override { return total_; }

private:
    // A straight segment is measured exactly by one sample. A curve needs several, and more of
    // them make its length and speed more accurate.
    int Samples() const { return type == PathType::CatmullRom ? std::max(1, resolution) : 1; }

    // A point on one segment, with u from 0 to 1. The segment must have a point after it, so seg
    // may be at most the number of points minus 2.
    Vector3 Point(int seg, float u) const {
        const int last = static_cast<int>(points_.size()) - 1;
        const Vector3& p1 = points_[seg];
        const Vector3& p2 = points_[seg + 1];
        if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
        // On a closed path the last point equals the first, so the neighbour before segment 0 is
        // last - 1 and the one after the final segment is index 1. An open path doubles its end
        // point instead.
        Vector3 p0 = seg > 0 ? points_[seg - 1] : (closed ? points_[last - 1] : p1);
        Vector3 p3 = seg + 2 <= last ? points_[seg + 2] : (closed ? points_[1] : p2);
        float u2 = u * u, u3 = u2 * u;
        // The Catmull-Rom polynomial: u = 0 gives p1 and u = 1 gives p2, so the curve passes
        // through the waypoints. For values 0, 1, 2, 3 in a row, u = 0.5 gives 1.5.
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }

    // Cumulative length at every sample along the path.
    void Measure() {
        // The leading zero makes entry seg * samples + k the length at sample k of segment seg.
        // PointAt undoes this layout, so the two must change together.
        lengths_.assign(1, 0.0f);
        total_ = 0.0f;
        const int segments = static_cast<int>(points_.size()) - 1;
        const int samples = Samples();
        for (int s = 0; s < segments; ++s) {
            Vector3 prev = points_[s];
            for (int k = 1; k <= samples; ++k) {
                Vector3 p = Point(s, static_cast<float>(k) / static_cast<float>(samples));
                total_ += (p - prev).magnitude();
                lengths_.push_back(total_);
                prev = p;
            }
        }
    }

    // Eased values outside 0 to 1 stop at the ends, so an overshooting ease does not leave the
    // path.
    Vector3 PointAt(float eased) const {
        // No waypoints, or all points in one place: there is no length to travel along.
        if (points_.size() < 2 || total_ <= 0.0f) return points_.front();
        if (eased >= 1.0f) return points_.back();
        if (eased <= 0.0f) return points_.front();
        const float d = eased * total_;
        // Finds the first sample beyond d. On a linear path through 0, 1 and 4 the lengths are 0,
        // 1, 4; eased 0.5 gives d = 2 and k = 2, a third of the way through the second segment, so
        // the result is 2.
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        // The upper bound matters when rounding makes d equal the total and the search runs off
        // the end.
        int k = std::clamp(static_cast<int>(it - lengths_.begin()), 1, static_cast<int>(lengths_.size()) - 1);
        float span = lengths_[k] - lengths_[k - 1];
        float frac = span > 0.0f ? (d - lengths_[k - 1]) / span : 0.0f;
        const int samples = Samples();
        float g = (static_cast<float>(k - 1) + frac) / static_cast<float>(samples);
        // At the very end g can equal the number of segments; staying on the last one with u = 1
        // gives the same point without reading past the list.
        int seg = std::min(static_cast<int>(g), static_cast<int>(points_.size()) - 2);
        return Point(seg, g - static_cast<float>(seg));
    }

    std::vector<Vector3> points_;
    std::vector<float> lengths_;
    float total_ = 0.0f;
};

// ---------------------------------------------------------------- helpers

template <class T>
Tween Launch(const Object* target, std::shared_ptr<T> core, float duration) {
    core->target = target->id();
    core->duration = duration;
    return detail::Launch(std::move(core));
}

// The name appears only in the warning for a missing target.
Tween MakeRotation(Transform* t, Vector3 end, float duration, RotateMode mode, bool local, const char* name) {
    if (!detail::HasTarget(t, name)) return {};
    auto core = std::make_shared<RotationTween>();
    core->transform = t;
    core->local = local;
    core->mode = mode;
    core->endArg = end;
    return Launch(t, std::move(core), duration);
}

// Punches and shakes share this list, and Build ignores what does not apply: punch callers pass
// randomness 0 and shake callers elasticity 0 as fillers.
Tween MakeWaypoints(const Object* target, Getter get, Setter set, bool shake, Vector3 strength, bool planar,
                    float duration, int vibrato, float elasticity, float randomness, bool snapping, bool fadeOut) {
    auto core = std::make_shared<WaypointTween>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->shake = shake;
    core->strength = strength;
    core->planar = planar;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    core->randomness = randomness;
    core->snapping = snapping;
    core->fadeOut = fadeOut;
    return Launch(target, std::move(core), duration);
}

Tween MakeJump(const Object* target, Getter get, Setter set, Vector3 end, float power, int count, float duration,
               bool snapping) {
    auto core = std::make_shared<JumpTween>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->endArg = end;
    core->power = power;
    core->count = count;
    core->snapping = snapping;
    return Launch(target, std::move(core), duration);
}

Tween MakePath(const Object* target, Getter get, Setter set, std::vector<Vector3> waypoints, float duration,
               PathType type, int resolution, bool closed) {
    auto core = std::make_shared<PathTween>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->waypoints = std::move(waypoints);
    core->type = type;
    core->resolution = std::max(1, resolution);
    core->closed = closed;
    return Launch(target, std::move(core), duration);
}

// Axis setters that leave the other axes as they are.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// Animates a single float, and the setter reads the current position again at each write. That
// lets a tween on x and another on y run on the same object without undoing each other.
Tween MoveAxis(Transform* t, int axis, float end, float duration, bool local, const char* name) {
    if (!detail::HasTarget(t, name)) return {};
    if (local) {
        return detail::MakeValue<float>(
            t, [t, axis] { return t->localPosition()[axis]; },
            [t, axis](float v) { t->SetLocalPosition(WithAxis(t->localPosition(), axis, v)); }, end, duration);
    }
    return detail::MakeValue<float>(
        t, [t, axis] { return t->position()[axis]; },
        [t, axis](float v) { t->SetPosition(WithAxis(t->position(), axis, v)); }, end, duration);
}

Tween ScaleAxis(Transform* t, int axis, float end, float duration, const char* name) {
    if (!detail::HasTarget(t, name)) return {};
    return detail::MakeValue<float>(
        t, [t, axis] { return t->localScale()[axis]; },
        [t, axis](float v) { t->SetLocalScale(WithAxis(t->localScale(), axis, v)); }, end, duration);
}

// Lifts the 2D position to Vector3 so that shakes, jumps and paths work on rectangles unchanged;
// the setter below drops z again.
Getter AnchoredGetter(RectTransform* t) {
    return [t] { return Vector3(t->anchoredPosition()); };
}

Setter AnchoredSetter(RectTransform* t) {
    return [t](Vector3 v) { t->SetAnchoredPosition({v.x, v.y}); };
}

// Covers tweens running on their own, so a piece inside a sequence is not found by its id or
// target; the sequence itself must match. It works on a snapshot, so f may kill tweens.
template <class F>
int ForMatching(const TweenId& idOrTarget, F&& f) {
    // An empty key matches nothing, which keeps it from acting on tweens that were never given an
    // id.
    if (idOrTarget.empty()) return 0;
    const ObjectId object = idOrTarget.object();
    int count = 0;
    TweenSystem::Current().ForEachActive([&](TweenCore& t) {
        // The object test comes first so that a key without an object does not match tweens
        // without a target.
        if (t.id == idOrTarget || (object && t.target == object)) {
            ++count;
            f(t);
        }
    });
    return count;
}

}  // namespace

namespace Tweens {

// ---------------------------------------------------------------- plain values

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return detail::MakeValue<float>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return detail::MakeValue<Vector2>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return detail::MakeValue<Vector3>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return detail::MakeValue<Color>(nullptr, std::move(getter), std::move(setter), end, duration);
}

// There is no object to read from, so a shared float plays the part of the property. Both closures
// hold it, and the getter returns the last value written, starting at from.
Tween Number(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    return detail::MakeValue<float>(
        nullptr, [value] { return *value; },
        [value, onValue = std::move(onValue)](float v) {
            *value = v;
            // A missing callback is allowed; the value still advances.
            if (onValue) onValue(v);
        },
        to, duration);
}

// An empty sequence with one callback at time 0, held back by the core's delay. A negative delay
// counts as 0. It has no target, so it can be found by id but not by object.
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::SequenceCore>();
    core->AddCallback(0.0, std::move(call));
    core->delay = std::max(0.0f, delay);
    core->ignoreTimeScale = ignoreTimeScale;
    return detail::Launch(std::move(core));
}

// The sequence is on the active list while still empty. It refuses pieces once it has started, so
// they belong right after this call.
Sequence NewSequence() { return Sequence(detail::Launch(std::make_shared<detail::SequenceCore>()).core()); }

// ---------------------------------------------------------------- transforms

Tween Move(Transform* t, Vector3 end, float duration) {
    if (!detail::HasTarget(t, "Move")) return {};
    return detail::MakeValue<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

Tween MoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, false, "MoveX"); }
Tween MoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, false, "MoveY"); }
Tween MoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, false, "MoveZ"); }

Tween LocalMove(Transform* t, Vector3 end, float duration) {
    if (!detail::HasTarget(t, "LocalMove")) return {};
    return detail::MakeValue<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
}

Tween LocalMoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration, true, "LocalMoveX"); }
Tween LocalMoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration, true, "LocalMoveY"); }
Tween LocalMoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration, true, "LocalMoveZ"); }

Tween Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return MakeRotation(t, end, duration, mode, false, "Rotate");
}

Tween LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    return MakeRotation(t, end, duration, mode, true, "LocalRotate");
}

Tween Scale(Transform* t, Vector3 end, float duration) {
    if (!detail::HasTarget(t, "Scale")) return {};
    return detail::MakeValue<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }
Tween ScaleX(Transform* t, float end, float duration) { return ScaleAxis(t, 0, end, duration, "ScaleX"); }
Tween ScaleY(Transform* t, float end, float duration) { return ScaleAxis(t, 1, end, duration, "ScaleY"); }
Tween ScaleZ(Transform* t, float end, float duration) { return ScaleAxis(t, 2, end, duration, "ScaleZ"); }

// Punches and shakes of a transform work on its local values, so a moving parent still carries the
// object along.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    if (!detail::HasTarget(t, "PunchPosition")) return {};
    return MakeWaypoints(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, false, punch, false,
        duration, vibrato, elasticity, 0.0f, snapping, true);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!detail::HasTarget(t, "PunchScale")) return {};
    return MakeWaypoints(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, false, punch, false, duration,
        vibrato, elasticity, 0.0f, false, true);
}

Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!detail::HasTarget(t, "PunchRotation")) return {};
    return MakeWaypoints(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, false, punch,
        false, duration, vibrato, elasticity, 0.0f, false, true);
}

// One strength for x and y, with z untouched. The overload below takes a strength per axis and
// shakes in three dimensions.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    if (!detail::HasTarget(t, "ShakePosition")) return {};
    return MakeWaypoints(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, true,
        Vector3(strength, strength, 0.0f), true, duration, vibrato, 0.0f, randomness, snapping, fadeOut);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    if (!detail::HasTarget(t, "ShakePosition")) return {};
    return MakeWaypoints(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, true, strength, false,
        duration, vibrato, 0.0f, randomness, snapping, fadeOut);
}

Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!detail::HasTarget(t, "ShakeRotation")) return {};
    return MakeWaypoints(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, true, strength,
        false, duration, vibrato, 0.0f, randomness, false, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!detail::HasTarget(t, "ShakeScale")) return {};
    return MakeWaypoints(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, true, strength, false,
        duration, vibrato, 0.0f, randomness, false, fadeOut);
}

Tween Jump(Transform* t, Vector3 end, float power, int count, float duration, bool snapping) {
    if (!detail::HasTarget(t, "Jump")) return {};
    return MakeJump(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, power, count, duration,
        snapping);
}

Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution, bool closed) {
    if (!detail::HasTarget(t, "Path")) return {};
    return MakePath(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, std::move(waypoints), duration,
        type, resolution, closed);
}

Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
                bool closed) {
    if (!detail::HasTarget(t, "LocalPath")) return {};
    return MakePath(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, std::move(waypoints),
        duration, type, resolution, closed);
}

// ---------------------------------------------------------------- canvas rectangles

Tween AnchorPos(RectTransform* t, Vector2 end, float duration) {
    if (!detail::HasTarget(t, "AnchorPos")) return {};
    return detail::MakeValue<Vector2>(
        t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorPosX(RectTransform* t, float end, float duration) {
    if (!detail::HasTarget(t, "AnchorPosX")) return {};
    return detail::MakeValue<float>(
        t, [t] { return t->anchoredPosition().x; },
        [t](float v) { t->SetAnchoredPosition({v, t->anchoredPosition().y}); }, end, duration);
}

Tween AnchorPosY(RectTransform* t, float end, float duration) {
    if (!detail::HasTarget(t, "AnchorPosY")) return {};
    return detail::MakeValue<float>(
        t, [t] { return t->anchoredPosition().y; },
        [t](float v) { t->SetAnchoredPosition({t->anchoredPosition().x, v}); }, end, duration);
}

Tween AnchorPos3D(RectTransform* t, Vector3 end, float duration) {
    if (!detail::HasTarget(t, "AnchorPos3D")) return {};
    return detail::MakeValue<Vector3>(
        t, [t] { return t->anchoredPosition3D(); }, [t](Vector3 v) { t->SetAnchoredPosition3D(v); }, end,
        duration);
}

Tween SizeDelta(RectTransform* t, Vector2 end, float duration) {
    if (!detail::HasTarget(t, "SizeDelta")) return {};
    return detail::MakeValue<Vector2>(
        t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, end, duration);
}

Tween SizeDeltaX(RectTransform* t, float end, float duration) {
    if (!detail::HasTarget(t, "SizeDeltaX")) return {};
    return detail::MakeValue<float>(
        t, [t] { return t->sizeDelta().x; }, [t](float v) { t->SetSizeDelta({v, t->sizeDelta().y}); }, end,
        duration);
}

Tween SizeDeltaY(RectTransform* t, float end, float duration) {
    if (!detail::HasTarget(t, "SizeDeltaY")) return {};
    return detail::MakeValue<float>(
        t, [t] { return t->sizeDelta().y; }, [t](float v) { t->SetSizeDelta({t->sizeDelta().x, v}); }, end,
        duration);
}

// Forwards to the per-axis overload, which shakes in the plane because the anchored setter has no
// use for z.
Tween ShakeAnchorPos(RectTransform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
    return ShakeAnchorPos(t, duration, Vector2(strength, strength), vibrato, randomness, snapping, fadeOut);
}

Tween ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut) {
    if (!detail::HasTarget(t, "ShakeAnchorPos")) return {};
    return MakeWaypoints(t, AnchoredGetter(t), AnchoredSetter(t), true, Vector3(strength), true, duration, vibrato,
                         0.0f, randomness, snapping, fadeOut);
}

Tween AnchorJump(RectTransform* t, Vector2 end, float power, int count, float duration, bool snapping) {
    if (!detail::HasTarget(t, "AnchorJump")) return {};
    return MakeJump(t, AnchoredGetter(t), AnchoredSetter(t), Vector3(end), power, count, duration, snapping);
}

Tween AnchorPath(RectTransform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
                 bool closed) {
    if (!detail::HasTarget(t, "AnchorPath")) return {};
    return MakePath(t, AnchoredGetter(t), AnchoredSetter(t), std::move(waypoints), duration, type, resolution,
                    closed);
}

// ---------------------------------------------------------------- finding

int Kill(const TweenId& idOrTarget, bool complete) {
    return ForMatching(idOrTarget, [complete](TweenCore& t) { t.Kill(complete); });
}

// Ending one tween may run callbacks that kill others; those are skipped when their turn comes and
// are not counted.
int KillAll(bool complete) {
    int count = 0;
    TweenSystem::Current().ForEachActive([&](TweenCore& t) {
        ++count;
        t.Kill(complete);
    });
    return count;
}

int Complete(const TweenId& idOrTarget, bool withCallbacks) {
    return ForMatching(idOrTarget, [withCallbacks](TweenCore& t) { t.Complete(withCallbacks); });
}

int Pause(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](TweenCore& t) { t.Pause(); });
}

int Play(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](TweenCore& t) { t.Play(); });
}

// Without alsoPlaying, a paused tween or a completed one that was kept also counts. With it, at
// least one match must be playing and not complete.
bool IsTweening(const TweenId& idOrTarget, bool alsoPlaying) {
    bool found = false;
    ForMatching(idOrTarget, [&](TweenCore& t) { found = found || !alsoPlaying || (t.playing && !t.complete); });
    return found;
}

}  // namespace Tweens
}  // namespace engine
