#pragma once
// A script's own start-up step, run once per engine run right after the first scene has loaded
// (its objects awake, before its first frame), the way the phone engine runs such steps:
//
//   static engine::AfterFirstSceneLoad makeQueue{[] { ThreadDispatcher::Init(); }};
//
// Steps run in the order they were registered. Main thread.
#include <functional>

namespace engine {

class AfterFirstSceneLoad {
public:
    explicit AfterFirstSceneLoad(std::function<void()> step);
    // The scene system calls it after the run's first load.
    static void RunAll();
};

}  // namespace engine
