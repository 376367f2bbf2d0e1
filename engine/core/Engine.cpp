/*
 * Builds the one running engine, advances it frame by frame and takes it down again. The
 * constructor makes itself current, resets process-wide state, then creates the stores, world,
 * scheduler and scenes. Step moves the clocks and runs systems, behaviours, queued calls and
 * routines in a fixed order, leaving destruction, scene loads and quitting to the end. Pausing and
 * quitting tell the behaviours first and save the settings afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/io/PackagedFiles.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

namespace {
// Does not own the engine: set early in the constructor and cleared as the destructor's last step.
Engine* g_current = nullptr;
}  // namespace

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // Thrown before the pointer is touched, so the engine already running stays current.
    if (g_current) throw std::logic_error("Only one engine may run at a time");
    // Set ahead of the remaining setup, so code called from here on can already use Current().
    g_current = this;
    auto& queue = base::MainQueue::Instance();
    queue.Reset();
    queue.BindToCurrentThread();
    base::Random::Default().Seed(options_.randomSeed);
    StaticState::ResetAll();

    time_.fixedDeltaTime = options_.fixedDeltaTime;
    app_.info = options_.app;
    app_.device = options_.device;
    // The three paths are written after the copy of options_.app, so they replace whatever paths
    // that held.
    app_.info.persistentDataPath = options_.dataPath.string();
    app_.info.temporaryCachePath = (options_.dataPath / "cache").string();
    app_.info.contentPath = options_.contentPath.string();
    try {
        base::Files::CreatePrivateDirectories(options_.dataPath);
    } catch (const base::IOError& e) {
        // A missing data directory is logged and construction goes on.
        base::Log::Error(std::string("[Engine] ") + e.what());
    }

    settings_ = std::make_unique<SettingsStore>(options_.dataPath / "settings.db");
    SettingsStore::SetCurrent(settings_.get());
    files_ = std::make_unique<PackagedFiles>(options_.contentPath);
    PackagedFiles::SetCurrent(files_.get());
    world_ = std::make_unique<World>();
    routines_ = std::make_unique<RoutineScheduler>(time_);
    scenes_ = std::make_unique<SceneSystem>(*this);
    scenes_->SetLoadFrames(options_.sceneLoadFrames);
}

Engine::~Engine() {
    // Objects end first (their OnDisable/OnDestroy may still talk to the systems), then the systems.
    world_->DestroyAll();
    routines_->Clear();
    // This list holds raw pointers into systems_, so it is emptied before their owners.
    systemOrder_.clear();
    systems_.clear();
    base::MainQueue::Instance().Reset();
    scenes_.reset();
    routines_.reset();
    world_.reset();
    PackagedFiles::SetCurrent(nullptr);
    SettingsStore::SetCurrent(nullptr);
    files_.reset();
    settings_.reset();
    // Cleared last, so destructors run by the resets above can still reach the engine.
    g_current = nullptr;
}

base::Random& Engine::random() { return base::Random::Default(); }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    // A system made during a phase joins from the next phase; the order is restored then.
    systemOrder_.push_back(raw);
    systemsUnsorted_ = true;
}

template <class F>
void Engine::ForEachSystem(F&& f) {
    // Sorting waits until no pass is running, because a nested call would otherwise reorder the
    // list under the outer loop's index.
    if (systemsUnsorted_ && systemsRunning_ == 0) {
        // Stable, so systems of equal order run as they were added: orders 0, 10, 0 run first,
        // third, second.
        std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                         [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
        systemsUnsorted_ = false;
    }
    ++systemsRunning_;
    // The count is fixed up front and the loop goes by index, so a system added meanwhile neither
    // joins this pass nor breaks it when the vector grows.
    const std::size_t count = systemOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        EngineSystem* s = systemOrder_[i];
        World::Guarded(nullptr, "engine system", [&] { f(*s); });
    }
    --systemsRunning_;
}

void Engine::Step(float realDeltaSeconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 just as a
    // negative value does.
    if (!(realDeltaSeconds >= 0.0f)) realDeltaSeconds = 0.0f;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDeltaSeconds;
    t.unscaledTime += realDeltaSeconds;
    t.realtimeSinceStartup += realDeltaSeconds;
    // Only game time is capped and scaled. With a maximum of 0.25 and a scale of 0.5, a frame of 1
    // second adds 0.125 here but 1 to the unscaled clocks.
    t.deltaTime = std::min(realDeltaSeconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });

    // Behaviours made last frame start before their first fixed update.
    world_->RunStart();
    const double fixedStep = t.fixedDeltaTime;
    // Catches up in whole steps and carries the rest over: with a step of 0.02 and game time going
    // from 0 to 0.05, it runs at 0.02 and 0.04. The small tolerance keeps rounding from pushing a
    // step that is just due into the next frame.
    while (t.fixedTime + fixedStep <= t.time + 1e-9) {
        t.fixedTime += fixedStep;
        t.inFixedTimeStep = true;
        world_->RunFixedUpdate();
        ForEachSystem([](EngineSystem& s) { s.FixedStep(); });
        routines_->Run(RoutinePhase::FixedUpdate);
        t.inFixedTimeStep = false;
    }

    world_->RunStart();
    ForEachSystem([](EngineSystem& s) { s.PreUpdate(); });
    world_->RunUpdate();
    // Driven by the real-time clock, so a time scale of 0 does not hold up queued calls.
    base::MainQueue::Instance().Drain(t.realtimeSinceStartup);
    routines_->Run(RoutinePhase::Update);
    ForEachSystem([](EngineSystem& s) { s.PostUpdate(); });
    world_->RunLateUpdate();
    ForEachSystem([](EngineSystem& s) { s.PostLateUpdate(); });
    routines_->Run(RoutinePhase::EndOfFrame);
    // Comes after the last routine phase, so objects destroyed during the frame are dealt with
    // once its hooks have run, and before scene loads are processed.
    world_->FlushDestroyed(t.time);
    scenes_->ProcessLoads();

    if (app_.quitRequested && !quitDone_) Quit();
}

void Engine::SetPaused(bool paused) {
    if (app_.paused == paused) return;
    app_.paused = paused;
    world_->BroadcastPause(paused);
    // Follows the broadcast, so settings changed in the pause hooks are included. Resuming does
    // not save.
    if (paused) settings_->Save(SettingsStore::LeavingLockWait);
}

void Engine::SetFocused(bool focused) {
    if (app_.focused == focused) return;
    app_.focused = focused;
    world_->BroadcastFocus(focused);
}

bool Engine::Quit() {
    if (quitDone_) return quitSaved_;
    // Set before the broadcast, so a quit hook that calls Quit again returns at once instead of
    // recursing. Later calls return the first save's result.
    quitDone_ = true;
    app_.quitRequested = true;
    world_->BroadcastQuit();
    quitSaved_ = settings_->Save(SettingsStore::LeavingLockWait);
    return quitSaved_;
}

}  // namespace engine
