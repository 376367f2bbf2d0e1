#pragma once
// Scenes are built by registered builder functions (our editor data). Loads complete in the
// scene-activation step at the end of a frame: a plain load in the frame it was asked for, an
// asynchronous one after the configured number of frames. Asynchronous operations activate in
// the order they were asked for, so one held at 0.9 holds back those behind it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

class AsyncOperation {
public:
    // 0 to 0.9 while loading; stays at 0.9 while activation is held; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

private:
    friend class SceneSystem;
    void Complete();
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> handlers_;
};

using SceneBuilder = std::function<void()>;

// Builders by scene name, and the build order.
class SceneRegistry {
public:
    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;
    const SceneBuilder* Find(std::string_view name) const;
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // Index in the build list, or -1.
    int BuildIndexOf(std::string_view name) const;

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::string> buildList_;
};

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
};

class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);

    SceneRegistry& registry() { return registry_; }
    // Frames an asynchronous load takes to reach 0.9.
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    int loadFrames() const { return loadFrames_; }

    void LoadScene(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // Runs in the activation step of every frame.
    void ProcessLoads();

    Scene activeScene() const { return Scene(activeHandle_); }
    bool SetActiveScene(Scene scene);
    // The scene new objects go to when nothing is being built; made on demand.
    int EnsureActiveScene();
    const SceneData* Find(int handle) const;
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByBuildIndex(int index) const;
    // Loaded scenes in load order (the kept-objects scene not counted).
    std::vector<Scene> LoadedScenes() const;
    int dontDestroyHandle() const { return dontDestroyHandle_; }

    base::Event<Scene, LoadSceneMode> sceneLoaded;
    base::Event<Scene> sceneUnloaded;
    base::Event<Scene, Scene> activeSceneChanged;

private:
    struct Request {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        int unloadHandle = 0;
        int framesLeft = 1;
        int totalFrames = 1;
        bool immediate = false;
    };
    void Activate(Request& request);
    void Unload(int handle);

    Engine& engine_;
    SceneRegistry registry_;
    std::vector<SceneData> scenes_;
    std::vector<Request> requests_;
    int nextHandle_ = 1;
    int activeHandle_ = 0;
    int dontDestroyHandle_ = 0;
    int loadFrames_ = 1;
    bool firstSceneLoaded_ = false;
};

// Static view for scripts.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) when the scene is not in the registry.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int index);
    static Scene GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();

    static base::Event<Scene, LoadSceneMode>& sceneLoaded();
    static base::Event<Scene>& sceneUnloaded();
    static base::Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
