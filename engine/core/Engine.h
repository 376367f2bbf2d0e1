#pragma once
// The engine: one per run (the app's, or a test's). Scripts reach it through static views
// (Time, SceneManager, Application, PlayerPrefs, ...) that read Engine::Current().
//
// One frame, Step(dt), in this fixed order:
//   1. time: real and unscaled time advance by dt, game time by dt * timeScale (dt capped at
//      maximumDeltaTime), frame count + 1
//   2. systems' BeginFrame (input applies what was injected for this frame)
//   3. fixed steps until fixed time catches up with game time; each: behaviours' FixedUpdate,
//      systems' FixedStep (physics steps and then dispatches the contacts it buffered), routines
//      waiting for the fixed update
//   4. Start of behaviours that have not started and are enabled
//   5. systems' PreUpdate (the event system dispatches pointer events), then behaviours' Update
//   6. the main-thread queue (task continuations, posted actions, real-time timers)
//   7. routines
//   8. systems' PostUpdate (tweens)
//   9. behaviours' LateUpdate
//  10. systems' PostLateUpdate (animation)
//  11. routines waiting for the end of the frame
//  12. destruction of what was destroyed during the frame
//  13. scene activation (loads and unloads that are due)
// In every pass, what is added during the pass runs from the next frame on and what is
// destroyed during it is skipped.
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace base {
class Random;
}

namespace engine {

class World;
class SceneSystem;
class RoutineScheduler;
class SettingsStore;
class PackagedFiles;

// Per-frame services plugged in by other modules, created on first use (GetSystem<T>()).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void PreUpdate() {}
    virtual void PostUpdate() {}
    virtual void PostLateUpdate() {}
    // Lower runs first within each phase.
    virtual int order() const { return 0; }
};

struct EngineOptions {
    std::filesystem::path dataPath;     // settings store and app files
    std::filesystem::path contentPath;  // packaged read-only files
    int sceneLoadFrames = 1;
    float fixedDeltaTime = 0.02f;
    std::uint64_t randomSeed = 12345;
    AppInfo app;
    DeviceProfile device;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    void Step(float realDeltaSeconds);

    // Application lifecycle, as the platform reports it.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // OnApplicationQuit, then the store is saved; Application::Quit asks for it. False when that
    // save failed (the store logged why): the run's progress is lost. Later calls repeat the answer.
    bool Quit();
    bool quitRequested() const { return app_.quitRequested; }

    World& world() { return *world_; }
    SceneSystem& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    AppState& app() { return app_; }
    SettingsStore& settings() { return *settings_; }
    PackagedFiles& files() { return *files_; }
    // The seeded random source scripts draw from (base::Random::Default()).
    base::Random& random();
    const EngineOptions& options() const { return options_; }

    template <class T>
    T& GetSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    template <class F>
    void ForEachSystem(F&& f);

    EngineOptions options_;
    TimeState time_;
    AppState app_;
    bool quitDone_ = false;
    bool quitSaved_ = false;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<PackagedFiles> files_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
};

}  // namespace engine
