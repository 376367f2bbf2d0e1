#pragma once
// A fresh engine per test: a temporary data folder, simulated clocks, exact frame steps and a
// captured log. Frames are 1/60 s unless a test asks otherwise.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace base {
class TemporaryDirectory;
}

namespace engine {
class GameObject;
class SettingsStore;
}  // namespace engine

namespace testkit {

inline constexpr float kFrame = 1.0f / 60.0f;

struct HarnessOptions {
    int sceneLoadFrames = 1;
    std::uint64_t randomSeed = 12345;
    // Empty: a fresh temporary folder, removed with the harness.
    std::filesystem::path dataPath;
    // Empty: the checkout's packaged files.
    std::filesystem::path contentPath;
    engine::DeviceProfile device;
    engine::AppInfo app;
    // Log lines also to stderr (off: tests read the captured log instead).
    bool echoLog = false;
    // The settings store waits for the disk at each save, as the game's does. Off, a test's
    // scratch store is as safe against a crash of the test but costs no disk flush: tests of
    // what survives a crash or a full disk run the game itself or the store on its own.
    bool flushToDisk = false;
};

class EngineHarness {
public:
    explicit EngineHarness(HarnessOptions options = {});
    virtual ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneRegistry& scenes() { return engine_->scenes().registry(); }
    engine::SettingsStore& settings();
    base::CapturingSink& log() { return *log_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }

    // Ends this engine (OnDestroy for everything, nothing saved) and starts a new one on the
    // same data folder, as a second run of the game would.
    void Restart();

    void Step(float dt = kFrame);
    void Steps(int frames, float dt = kFrame);
    // Frames of dt until at least `seconds` of real time have passed.
    void Advance(float seconds, float dt = kFrame);
    // Steps until the predicate holds (checked after each frame); false after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& predicate, float limitSeconds, float dt = kFrame);

    // Loads a scene (registered by the test or the content) and steps until it is loaded.
    void LoadScene(std::string_view name, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    std::string ActiveSceneName() const;
    bool IsSceneLoaded(std::string_view name) const;
    // Any object with this name, active or not, in any loaded scene; null when none.
    engine::GameObject* Find(std::string_view name) const;
    // As Find, but fails the test (std::runtime_error) when missing.
    engine::GameObject& Get(std::string_view name) const;

private:
    void Start();

    HarnessOptions options_;
    std::filesystem::path dataPath_;
    std::unique_ptr<base::TemporaryDirectory> ownData_;  // when no data folder was given
    std::shared_ptr<base::CapturingSink> log_;
    std::unique_ptr<engine::Engine> engine_;
};

// The checkout's root, and its folder of packaged files (content/files).
std::filesystem::path SourcePath();
std::filesystem::path SourceContentPath();

}  // namespace testkit
