#pragma once
// Script statics (a singleton's instance, a level's static counter, static events) outlive scene
// loads as they should, but every engine run starts them fresh: each class registers how to
// reset its statics, and a new Engine runs every reset before anything else.
//
//   static engine::StaticState resetCounters{[] { Prison2::openCount = 0; }};
//
// Inside a class template a separate StaticState member would never be made (a static member of
// a template exists only once the program uses it), so there the static itself carries its
// reset:
//
//   template <class T> class Singleton { static inline engine::RunStatic<Ref<T>> instance_; };
#include <functional>
#include <utility>

namespace engine {

class StaticState {
public:
    explicit StaticState(std::function<void()> reset);
    // Runs every registered reset (the engine does it when it starts).
    static void ResetAll();
};

// A static value that each engine run starts at its initial value.
template <class V>
class RunStatic {
public:
    RunStatic() : RunStatic(V{}) {}
    explicit RunStatic(V initial) : value_(initial), initial_(std::move(initial)), reset_([this] { value_ = initial_; }) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    V& value() { return value_; }
    const V& value() const { return value_; }
    RunStatic& operator=(V value) {
        value_ = std::move(value);
        return *this;
    }

private:
    V value_;
    V initial_;
    StaticState reset_;
};

}  // namespace engine
