/*
 * Owns one engine at a time and drives it frame by frame, with its log captured and its data in
 * one folder. The constructor settles the folder and attaches the log sink before Start builds the
 * engine, so lines logged during startup are captured too. Restart goes through the same Start,
 * which gives the next engine the same options and folder. Waits are measured on the engine's own
 * clock, which moves on as frames are stepped.
 */
#include "testkit/core/EngineHarness.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"

namespace testkit {

std::filesystem::path SourcePath() {
    if (const char* dir = std::getenv("GAME_SOURCE_DIR")) return dir;
    return GAME_SOURCE_ROOT;
}

std::filesystem::path SourceContentPath() {
    if (std::getenv("GAME_SOURCE_DIR")) return SourcePath() / "content" / "files";
#ifdef GAME_SOURCE_CONTENT_DIR
    return GAME_SOURCE_CONTENT_DIR;
#else
    return SourcePath() / "content" / "files";
#endif
}

EngineHarness::EngineHarness(HarnessOptions options) : options_(std::move(options)) {
    if (options_.dataPath.empty()) {
        ownData_ = std::make_unique<base::TemporaryDirectory>();
        dataPath_ = ownData_->Path();
    } else {
        dataPath_ = options_.dataPath;
    }
    log_ = std::make_shared<base::CapturingSink>();
    base::Log::AddSink(log_);
    base::Log::SetStderrEnabled(options_.echoLog);
    Start();
}

EngineHarness::~EngineHarness() {
    // The engine ends first, while the sink is still attached and a temporary folder still exists,
    // so its last log lines and writes have somewhere to go.
    engine_.reset();
    base::Log::RemoveSink(log_);
    base::Log::SetStderrEnabled(true);
}

void EngineHarness::Start() {
    engine::EngineOptions o;
    o.dataPath = dataPath_;
    o.contentPath = options_.contentPath.empty() ? SourceContentPath() : options_.contentPath;
    o.sceneLoadFrames = options_.sceneLoadFrames;
    o.randomSeed = options_.randomSeed;
    o.app = options_.app;
    o.device = options_.device;
    // Read when a store opens: only this engine's store is affected.
    struct FlushFor {
        explicit FlushFor(bool flush) { engine::SettingsStore::SetFlushToDisk(flush); }
        ~FlushFor() { engine::SettingsStore::SetFlushToDisk(before); }
        // Initialised before the constructor body runs, so it holds the setting from before the
        // change. The destructor puts that back even if building the engine throws.
        bool before = engine::SettingsStore::FlushesToDisk();
    } flush(options_.flushToDisk);
    engine_ = std::make_unique<engine::Engine>(std::move(o));
}

void EngineHarness::Restart() {
    // Without this, Start would build the new engine before its assignment destroyed the old one,
    // and two would share the data folder. References obtained from engine() or settings() do not
    // survive it.
    engine_.reset();
    Start();
}

engine::SettingsStore& EngineHarness::settings() { return engine_->settings(); }

void EngineHarness::Step(float dt) { engine_->Step(dt); }

void EngineHarness::Steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void EngineHarness::Advance(float seconds, float dt) {
    // The tolerance keeps rounding from costing an extra frame: thirty frames of 1/60 s may add up
    // to just under 0.5.
    double end = engine_->time().realtimeSinceStartup + seconds - 1e-6;
    while (engine_->time().realtimeSinceStartup < end) engine_->Step(dt);
}

bool EngineHarness::RunUntil(const std::function<bool()>& predicate, float limitSeconds, float dt) {
    double end = engine_->time().realtimeSinceStartup + limitSeconds;
    while (engine_->time().realtimeSinceStartup < end) {
        engine_->Step(dt);
        if (predicate()) return true;
    }
    // Answers for a limit of zero or less, where the loop steps no frame.
    return predicate();
}

void EngineHarness::LoadScene(std::string_view name, engine::LoadSceneMode mode) {
    engine_->scenes().LoadScene(name, mode);
    // Copied before the frame runs, because the view may point into memory that the scene change
    // frees.
    std::string wanted(name);
    Step();
    if (!IsSceneLoaded(wanted)) throw std::runtime_error("Scene '" + wanted + "' did not load");
}

std::string EngineHarness::ActiveSceneName() const { return engine_->scenes().activeScene().name(); }

bool EngineHarness::IsSceneLoaded(std::string_view name) const {
    return engine_->scenes().GetSceneByName(name).isLoaded();
}

engine::GameObject* EngineHarness::Find(std::string_view name) const {
    for (const auto& go : engine_->world().objects()) {
        if (go->IsDestroyed() || go->name() != name) continue;
        // An object whose scene is not loaded is passed over, and the search goes on to later ones
        // of the same name.
        if (const auto* s = engine_->scenes().Find(go->scene().handle()); s && s->loaded) return go.get();
    }
    return nullptr;
}

engine::GameObject& EngineHarness::Get(std::string_view name) const {
    engine::GameObject* go = Find(name);
    if (!go) throw std::runtime_error("No object named '" + std::string(name) + "'");
    return *go;
}

}  // namespace testkit
