#pragma once
// Frame time, driven by the frame loop: the app feeds the wall clock, tests feed exact steps.
// Nothing in the game reads the system clock for frame time.
namespace engine {

struct TimeState {
    double time = 0.0;               // scaled game time at the start of this frame
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedTimeStep = false;
};

// Static view of the current engine's time, as scripts read it.
class Time {
public:
    // Inside FixedUpdate and physics callbacks this is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float fixedTime();
    static float timeScale();
    // Scales game time; 0 pauses it (real time and unscaled time go on).
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
