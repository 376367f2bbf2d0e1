#pragma once
// Script statics (a singleton's instance, a level's static counter, static events) outlive scene
// loads as they should, but every engine run starts them fresh: each class registers how to
// reset its statics, and a new Engine runs every reset before anything else.
//
//   static engine::StaticState resetCounters{[] { Prison2::openCount = 0; }};
#include <functional>

namespace engine {

class StaticState {
public:
    explicit StaticState(std::function<void()> reset);
    // Runs every registered reset (the engine does it when it starts).
    static void ResetAll();
};

}  // namespace engine
