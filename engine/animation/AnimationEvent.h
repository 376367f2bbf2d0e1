#pragma once
// Animation clips as the levels use them: a name, a length, looping, and events at times that
// call what the scene builder bound to the event's function name (the editor's by-name binding,
// e.g. "_AnimationEnded", "PlayBreak", "DisplayTheEndPop" with an int).
//
// Animated property values are not modelled: levels read states, times and events, never the
// curves, so a clip carries no curves.
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// An event's one optional argument.
using AnimationEventArgument = std::variant<std::monostate, std::string, int, float>;

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip; clamped to the clip
    std::string functionName;
    AnimationEventArgument argument;
};

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string clipName, float lengthSeconds, bool loops = false)
        : name(std::move(clipName)), length(lengthSeconds), loop(loops) {}

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    AnimationClip& AddEvent(float time, std::string functionName, AnimationEventArgument argument = {}) {
        events.push_back({time, std::move(functionName), std::move(argument)});
        return *this;
    }
};

namespace detail {
template <class F>
struct CallableArgs : CallableArgs<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableArgs<R (*)(A...)> {
    using type = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...)> {
    using type = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) const> {
    using type = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) noexcept> {
    using type = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) const noexcept> {
    using type = std::tuple<A...>;
};
}  // namespace detail

// Callbacks by function name, as the scene binds them to one animated object. A callback takes
// nothing or one string, int or float; it receives the event's argument (an int and a float
// convert to each other; an argument of another kind, or none, arrives as "" or 0). Several
// callbacks may share a name: all run, in bind order. Bind to components through Refs (or the
// member form, which holds one) so that a cloned object's bindings reach the clone.
class AnimationEventBindings {
public:
    template <class F>
    void Bind(std::string functionName, F callback) {
        using Args = typename detail::CallableArgs<std::decay_t<F>>::type;
        static_assert(std::tuple_size_v<Args> <= 1, "an animation event callback takes at most one argument");
        if constexpr (std::tuple_size_v<Args> == 0) {
            Add(std::move(functionName), [callback](const AnimationEventArgument&) mutable { callback(); });
        } else {
            using A = std::remove_cvref_t<std::tuple_element_t<0, Args>>;
            Add(std::move(functionName),
                [callback](const AnimationEventArgument& arg) mutable { callback(ArgumentAs<A>(arg)); });
        }
    }
    // A method of a component (or any engine object), possibly declared by a base class;
    // skipped once the target is gone.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Bind(std::string functionName, T* target, void (C::*method)()) {
        Ref<T> ref(target);
        Add(std::move(functionName), [ref, method](const AnimationEventArgument&) {
            if (T* t = ref.get()) (t->*method)();
        });
    }
    template <class T, class C, class A>
        requires std::is_base_of_v<C, T>
    void Bind(std::string functionName, T* target, void (C::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        Ref<T> ref(target);
        Add(std::move(functionName), [ref, method](const AnimationEventArgument& arg) {
            if (T* t = ref.get()) (t->*method)(ArgumentAs<V>(arg));
        });
    }
    void Unbind(std::string_view functionName);
    bool IsBound(std::string_view functionName) const;

    // Runs the callbacks bound to the event's function, each guarded (a throw is logged);
    // warns when nothing is bound, as a missing receiver would.
    void Fire(const AnimationEvent& event, const Component* where) const;

private:
    using Call = std::function<void(const AnimationEventArgument&)>;
    struct Entry {
        std::string functionName;
        Call call;
    };
    void Add(std::string functionName, Call call);

    template <class V>
    static auto ArgumentAs(const AnimationEventArgument& arg) {
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
            const std::string* s = std::get_if<std::string>(&arg);
            return s ? *s : std::string();
        } else if constexpr (std::is_same_v<V, int>) {
            if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
            const int* i = std::get_if<int>(&arg);
            return i ? *i : 0;
        } else {
            static_assert(std::is_same_v<V, float> || std::is_same_v<V, double>,
                          "an animation event argument is a string, an int or a float");
            if (const int* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
            const float* f = std::get_if<float>(&arg);
            return f ? static_cast<V>(*f) : V(0);
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
