/*
 * Keeps the list of scenes and carries out requests to load and unload them. The load and unload
 * calls only queue a Request; ProcessLoads() counts the requests down and Activate() does the
 * work, raising the scene events on the way. SceneManager is a static front for the current
 * engine's SceneSystem, and a Scene is just a number looked up again at each call. The scene made
 * in the constructor holds the objects kept across loads, and is left out of searches by name or
 * index, of activation and of unloading.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartUpHook.h"
#include "engine/core/World.h"

namespace engine {

// ---- Scene

namespace {
// Null without an engine or for an unknown handle. The result points into the scene list, so don't
// keep it across a load or unload.
const SceneData* Data(int handle) {
    Engine* e = Engine::TryCurrent();
    return e ? e->scenes().Find(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }
bool Scene::isLoaded() const {
    const SceneData* d = Data(handle_);
    return d && d->loaded;
}
const std::string& Scene::name() const {
    // Static, so that the reference returned for an invalid handle stays valid.
    static const std::string none;
    const SceneData* d = Data(handle_);
    return d ? d->name : none;
}
int Scene::buildIndex() const {
    const SceneData* d = Data(handle_);
    return d ? d->buildIndex : -1;
}
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    Engine* e = Engine::TryCurrent();
    if (!e || !isLoaded()) return {};
    auto roots = e->world().RootObjects(handle_);
    // Objects already destroyed can still be listed by the world, so they are dropped here.
    std::erase_if(roots, [](GameObject* g) { return g->IsDestroyed(); });
    return roots;
}

// ---- AsyncOperation

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    // A handler added after completion runs at once, so a late subscriber doesn't miss it.
    if (done_) handler(*this);
    else handlers_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    // The list is moved out and done_ is already set, so a handler that adds another has it called
    // at once and doesn't change the list being walked.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& h : handlers) World::Guarded(nullptr, "AsyncOperation.completed", [&] { h(*this); });
}

// ---- SceneRegistry

void SceneRegistry::Register(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
bool SceneRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}
int SceneRegistry::BuildIndexOf(std::string_view name) const {
    // The build index is the position in the build list, the first one if a name is there twice,
    // and -1 if it is missing.
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

// ---- SceneSystem

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {
    SceneData keep;
    keep.handle = dontDestroyHandle_ = nextHandle_++;
    keep.name = "DontDestroyOnLoad";
    keep.loaded = true;
    scenes_.push_back(keep);
}

const SceneData* SceneSystem::Find(int handle) const {
    for (const auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

int SceneSystem::EnsureActiveScene() {
    // Returns the active scene if it is loaded, otherwise makes an empty one and activates it
    // without raising activeSceneChanged.
    if (const SceneData* s = Find(activeHandle_); s && s->loaded) return activeHandle_;
    SceneData scene;
    scene.handle = nextHandle_++;
    scene.name = "Untitled";
    scene.loaded = true;
    scenes_.push_back(scene);
    activeHandle_ = scene.handle;
    return activeHandle_;
}

Scene SceneSystem::GetSceneByName(std::string_view name) const {
    // When a scene is loaded more than once, the earliest copy still loaded is found.
    for (const auto& s : scenes_)
        if (s.loaded && s.handle != dontDestroyHandle_ && s.name == name) return Scene(s.handle);
    return {};
}

Scene SceneSystem::GetSceneByBuildIndex(int index) const {
    // Scenes missing from the build list carry index -1, so without the index >= 0 test a search
    // for -1 would find one of them.
    for (const auto& s : scenes_)
        if (s.loaded && s.handle != dontDestroyHandle_ && s.buildIndex == index && index >= 0) return Scene(s.handle);
    return {};
}

std::vector<Scene> SceneSystem::LoadedScenes() const {
    std::vector<Scene> out;
    for (const auto& s : scenes_)
        if (s.loaded && s.handle != dontDestroyHandle_) out.emplace_back(s.handle);
    return out;
}

bool SceneSystem::SetActiveScene(Scene scene) {
    const SceneData* s = Find(scene.handle());
    if (!s || !s->loaded || s->handle == dontDestroyHandle_) return false;
    // Activating the active scene succeeds without an event.
    if (activeHandle_ == s->handle) return true;
    Scene previous(activeHandle_);
    // Changed before the event, so handlers that ask for the active scene get the new one.
    activeHandle_ = s->handle;
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

void SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!registry_.Has(name)) {
        base::Log::Error("Scene '" + std::string(name) +
                         "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Request r;
    r.op = std::make_shared<AsyncOperation>();
    r.name = std::string(name);
    r.mode = mode;
    // Nothing is loaded here: the caller's code runs on in the old scene until the next
    // ProcessLoads().
    r.immediate = true;
    r.framesLeft = r.totalFrames = 0;
    requests_.push_back(std::move(r));
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!registry_.Has(name)) {
        base::Log::Error("Scene '" + std::string(name) +
                         "' couldn't be loaded because it has not been added to the build settings");
        // Callers must expect null; a routine that awaits it simply goes on, as MakeWait() treats
        // null as done.
        return nullptr;
    }
    Request r;
    r.op = std::make_shared<AsyncOperation>();
    r.name = std::string(name);
    r.mode = mode;
    r.framesLeft = r.totalFrames = loadFrames_;
    // Copied, not moved, because r.op is still needed for the return.
    requests_.push_back(r);
    return r.op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(Scene scene) {
    const SceneData* s = Find(scene.handle());
    if (!s || !s->loaded || s->handle == dontDestroyHandle_) {
        base::Log::Error("Scene to unload is invalid");
        return nullptr;
    }
    Request r;
    r.op = std::make_shared<AsyncOperation>();
    // A handle other than zero marks the request as an unload, which Activate() tests for first.
    r.unloadHandle = s->handle;
    // With one frame to wait, the next ProcessLoads() counts it to zero and can unload in that
    // same call. It still queues behind earlier requests.
    r.framesLeft = r.totalFrames = 1;
    requests_.push_back(r);
    return r.op;
}

void SceneSystem::ProcessLoads() {
    // Plain loads first, in the frame they were asked for; loads asked for while these activate
    // wait for the next frame.
    std::vector<Request> immediate;
    for (auto& r : requests_)
        if (r.immediate) immediate.push_back(std::move(r));
    std::erase_if(requests_, [](const Request& r) { return r.immediate; });
    // Run from a separate list, since building a scene may queue further requests and change
    // requests_.
    for (auto& r : immediate) Activate(r);
    for (auto& r : requests_) {
        if (r.framesLeft > 0) --r.framesLeft;
        // With 4 frames in total and 1 left, loaded is 0.75 and progress 0.675. Progress stops at
        // 0.9 until Complete() sets it to 1, so a load held back by allowSceneActivation() stays
        // at 0.9.
        float loaded = r.totalFrames > 0 ? 1.0f - static_cast<float>(r.framesLeft) / static_cast<float>(r.totalFrames) : 1.0f;
        r.op->progress_ = 0.9f * loaded;
    }
    // In order: one waiting for activation holds back the ones behind it.
    std::size_t pending = requests_.size();
    // The count taken beforehand limits the loop to requests that were already queued, so a scene
    // that requests another load as it activates can't keep this loop going.
    while (pending-- > 0 && !requests_.empty()) {
        Request& head = requests_.front();
        if (head.immediate || head.framesLeft > 0 || !head.op->allowSceneActivation()) break;
        // Taken out of the queue before activation, because head refers into requests_, which the
        // scene's code may change.
        Request r = std::move(head);
        requests_.erase(requests_.begin());
        Activate(r);
    }
}

// The scene's objects go, with whatever their OnDestroy makes in the scene meanwhile; then the
// scene leaves the list (its handles read as invalid from then on), so lookups never see it and
// a long session does not grow with every level played.
void SceneSystem::Unload(int handle) {
    // Searched anew at each use, since OnDestroy code and event handlers may change scenes_ and
    // leave an earlier iterator stale.
    auto find = [&] { return std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneData& s) { return s.handle == handle; }); };
    auto it = find();
    if (it == scenes_.end() || !it->loaded) return;
    World& world = engine_.world();
    // Destroying objects can create new ones, so this repeats until the scene is empty. The limit
    // of 8 rounds ends it even if scripts create more each time.
    for (int round = 0; round < 8; ++round) {
        world.DestroySceneObjects(handle);
        if (world.RootObjects(handle).empty()) break;
    }
    // Cleared before a new active scene is chosen and the event raised, so neither the search
    // below nor a handler can pick this scene again.
    find()->loaded = false;
    Scene unloaded(handle);
    if (activeHandle_ == handle) {
        // The first remaining loaded scene takes over, or 0 stands for none. activeSceneChanged is
        // not raised here.
        activeHandle_ = 0;
        for (const auto& s : scenes_)
            if (s.loaded && s.handle != dontDestroyHandle_) {
                activeHandle_ = s.handle;
                break;
            }
    }
    sceneUnloaded.Invoke(unloaded);  // its name still reads here
    scenes_.erase(find());
}

void SceneSystem::Activate(Request& r) {
    if (r.unloadHandle) {
        Unload(r.unloadHandle);
        r.op->Complete();
        return;
    }
    if (r.mode == LoadSceneMode::Single) {
        // The handles are collected first, because Unload() erases from the list this loop walks.
        std::vector<int> old;
        for (const auto& s : scenes_)
            if (s.loaded && s.handle != dontDestroyHandle_) old.push_back(s.handle);
        for (int h : old) Unload(h);
    }
    SceneData data;
    data.handle = nextHandle_++;
    data.name = r.name;
    data.buildIndex = registry_.BuildIndexOf(r.name);
    // The scene is listed as loaded before it is built, so the builder's code can already look it
    // up.
    data.loaded = true;
    scenes_.push_back(data);
    Scene scene(data.handle);
    // An additive scene becomes active only when there is no active one. After a single load has
    // unloaded the rest, the previous scene handed to handlers is normally the empty handle 0.
    if (r.mode == LoadSceneMode::Single || activeHandle_ == 0) {
        Scene previous(activeHandle_);
        activeHandle_ = data.handle;
        activeSceneChanged.Invoke(previous, scene);
    }
    if (const SceneBuilder* builder = registry_.Find(r.name)) {
        // Closes with this block, so the sceneLoaded handlers run outside the build scope.
        BuildScope build(engine_.world(), data.handle);
        try {
            (*builder)();
        } catch (const std::exception& e) {
            // A failed builder leaves the scene loaded with what it had made so far. The events
            // and the completion still follow, so nobody waits for it in vain.
            base::Log::Exception(e, "Building scene '" + r.name + "'");
        }
    }
    sceneLoaded.Invoke(scene, r.mode);
    if (!firstSceneLoaded_) {
        // Set before the hooks run, so they run once even if one of them leads back here.
        firstSceneLoaded_ = true;
        AfterFirstSceneLoad::RunAll();
    }
    // Last, so completion handlers find the scene built and the sceneLoaded handlers already
    // called.
    r.op->Complete();
}

// ---- SceneManager

namespace {
SceneSystem& Scenes() { return Engine::Current().scenes(); }
std::string NameOfBuildIndex(int index) {
    const auto& list = Scenes().registry().buildList();
    // An index out of range gives an empty name, which the callers report as an error.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Scenes().LoadScene(name, mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        base::Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    Scenes().LoadScene(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        base::Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return nullptr;
    }
    return Scenes().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // A name that isn't loaded gives an empty handle, which the call refuses with an error and a
    // null result.
    return Scenes().UnloadSceneAsync(Scenes().GetSceneByName(name));
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) { return Scenes().UnloadSceneAsync(scene); }
Scene SceneManager::GetActiveScene() { return Scenes().activeScene(); }
bool SceneManager::SetActiveScene(Scene scene) { return Scenes().SetActiveScene(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Scenes().GetSceneByName(name); }
Scene SceneManager::GetSceneByBuildIndex(int index) { return Scenes().GetSceneByBuildIndex(index); }
Scene SceneManager::GetSceneAt(int index) {
    // Indices follow the order of loading, from 0 to sceneCount() - 1, and move down when an
    // earlier scene is unloaded.
    auto loaded = Scenes().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return {};
    return loaded[static_cast<size_t>(index)];
}
int SceneManager::sceneCount() { return static_cast<int>(Scenes().LoadedScenes().size()); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Scenes().registry().buildList().size()); }
// The events belong to the current engine's scene system, so a subscription is made with that
// engine only.
base::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Scenes().sceneLoaded; }
base::Event<Scene>& SceneManager::sceneUnloaded() { return Scenes().sceneUnloaded; }
base::Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Scenes().activeSceneChanged; }

}  // namespace engine
