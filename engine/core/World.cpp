/*
 * Keeps the game objects and drives their components through waking, going live, starting, the
 * frame passes and teardown. OnComponentAdded wakes an object at once or, during a build, leaves
 * it to EndBuild; GoLive then queues an unstarted behaviour for RunStart, and the update passes
 * skip it until Start has run. Destroy only flags and queues, while FlushDestroyed runs the end
 * hooks and frees the memory. Callbacks can re-enter these methods, so state flags are set before
 * a callback runs, and lists are nulled rather than shortened during a pass.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

World::World() = default;
World::~World() = default;

void World::ReportFailure(const Component* where, const char* hook, std::exception_ptr error) {
    base::Log::Exception(error, where ? fmt::format("{}.{} on '{}'", TypeNameOf(*where), hook, where->name()) : hook);
}

// ---- creation

void World::NoteStructure(Change change, const Transform* transform, std::uint8_t kind) {
    ++structureVersion_;
    ++hierarchyVersion_;
    Log({change, kind, transform, transform ? transform->id() : ObjectId{}});
}

void World::NoteReorder(const Transform* parent) {
    ++hierarchyVersion_;
    Log({Change::Reordered, 0, parent, parent ? parent->id() : ObjectId{}});
}

GameObject* World::CreateGameObject(std::string name, bool rect, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), rect));
    GameObject* raw = go.get();
    // A child takes its parent's scene; a root takes the build scene, or the active one when
    // buildScene_ is 0.
    if (parent) {
        raw->sceneHandle_ = parent->gameObject()->sceneHandle_;
    } else {
        raw->sceneHandle_ = buildScene_ ? buildScene_ : Engine::Current().scenes().EnsureActiveScene();
    }
    objects_.push_back(std::move(go));
    if (parent) parent->AttachChild(raw->transform_, -1);
    else NoteStructure(Change::Attached, raw->transform_);
    if (building()) {
        raw->pendingWake_ = true;
        pendingWake_.push_back(raw);
    }
    return raw;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (buildDepth_ == 0) throw std::logic_error("EndBuild without BeginBuild");
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> woken;
    // The list is taken over and the flags are cleared before the first Wake, because an Awake may
    // add components to an object further down: that object then wakes at once in
    // OnComponentAdded, and its own turn finds the work done.
    woken.swap(pendingWake_);
    for (GameObject* go : woken) go->pendingWake_ = false;
    for (GameObject* go : woken) Wake(go);
}

void World::Wake(GameObject* go) {
    // By index, with the size read again each time: a callback may add components and make the
    // vector reallocate. What an Awake adds is reached by this loop too.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (go->IsDestroyed() || !go->activeInHierarchy()) return;
        Component* c = go->components_[i].get();
        if (c->IsDestroyed()) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!c->awoken_) {
            // Set before the call, so a nested Wake from inside Awake does not run it a second
            // time.
            c->awoken_ = true;
            if (b) Guarded(b, "Awake", [b] { b->Awake(); });
        }
        // Tested after Awake, which may have destroyed or disabled the component or switched its
        // object off; a nested Wake may also have made it live already, and OnEnable must not run
        // twice.
        if (c->live_ || c->IsDestroyed() || !go->activeInHierarchy() || (b && !b->enabled_)) continue;
        GoLive(c);
        Guarded(c, "EngineActivated", [c] { c->EngineActivated(); });
        if (b) Guarded(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::GoLive(Component* c) {
    c->live_ = true;
    TouchHierarchy();
    auto* b = dynamic_cast<Behaviour*>(c);
    // Switching off and on again before Start finds queuedToStart_ still set, so the behaviour is
    // not listed twice.
    if (b && !b->started_ && !b->queuedToStart_) {
        b->queuedToStart_ = true;
        pendingStart_.push_back(b);
    }
}

void World::OnComponentAdded(Component* component) {
    NoteStructure(Change::Components, component->gameObject_->transform_, component->kindTag());
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->bornFrame_ = Engine::Current().time().frameCount;
        b->sequence_ = nextSequence_++;
        behaviours_.push_back(b);
        if (b->Overrides(Hook::FixedUpdate)) fixedUpdaters_.push_back(b);
        if (b->Overrides(Hook::Update)) updaters_.push_back(b);
        if (b->Overrides(Hook::LateUpdate)) lateUpdaters_.push_back(b);
    }
    GameObject* go = component->gameObject_;
    if (go->pendingWake_) return;
    if (building()) {
        go->pendingWake_ = true;
        pendingWake_.push_back(go);
        return;
    }
    if (go->activeInHierarchy()) Wake(go);
}

void World::GoDark(Component* c) {
    if (!c->live_) return;
    // Cleared before the callbacks, so a call that comes back here from OnDisable returns at once.
    // The order mirrors going live, where the engine hook comes before OnEnable.
    c->live_ = false;
    TouchHierarchy();
    if (auto* b = dynamic_cast<Behaviour*>(c)) Guarded(b, "OnDisable", [b] { b->OnDisable(); });
    Guarded(c, "EngineDeactivated", [c] { c->EngineDeactivated(); });
}

void World::OnEnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject_;
    // Nothing to do for a behaviour not yet awoken or still waiting for EndBuild: Wake reads
    // enabled_ itself when its turn comes.
    if (!go || go->pendingWake_ || !b->awoken_ || b->IsDestroyed()) return;
    if (b->enabled_) {
        if (!b->live_ && go->activeInHierarchy()) {
            GoLive(b);
            Guarded(b, "EngineActivated", [b] { b->EngineActivated(); });
            Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        }
    } else {
        GoDark(b);
    }
}

void World::OnActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
    OnHierarchyChanged(go, wasActiveInHierarchy);
}

void World::OnHierarchyChanged(GameObject* go, bool wasActiveInHierarchy) {
    TouchHierarchy();
    bool now = go->activeInHierarchy();
    // Switching an object on under an inactive parent gives false before and after, so no callback
    // runs.
    if (now == wasActiveInHierarchy) return;
    // A single object (a picture switched on and off every frame) needs no list.
    if (go->transform()->childCount() == 0) {
        if (!now) Deactivate(go);
        else if (!go->pendingWake_ && go->activeInHierarchy()) Wake(go);
        return;
    }
    std::vector<GameObject*> subtree;
    go->CollectHierarchy(subtree, true);
    if (now) {
        // Checked again for each object, as an Awake or OnEnable earlier in the list may have
        // switched a later one off.
        for (GameObject* o : subtree)
            if (!o->pendingWake_ && o->activeInHierarchy()) Wake(o);
    } else {
        for (GameObject* o : subtree) Deactivate(o);
    }
}

// Everything on an object that just left the active hierarchy: OnDisable and its routines end.
void World::Deactivate(GameObject* go) {
    auto& routines = Engine::Current().routines();
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        GoDark(c);
        if (dynamic_cast<Behaviour*>(c)) routines.StopAllOwnedBy(c->id());
    }
}

// ---- cloning

GameObject* World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
    std::vector<GameObject*> originals;
    original.CollectHierarchy(originals, true);
    // The open build holds back Awake until the whole copy stands, so no callback sees half of it.
    BeginBuild();
    GameObject* root = nullptr;
    try {
        CloneContext ctx;
        std::vector<GameObject*> copies;
        copies.reserve(originals.size());
        for (GameObject* o : originals) {
            bool rect = o->transform_->isRect();
            Transform* copyParent = nullptr;
            if (o == &original) {
                copyParent = parent;
            } else {
                // Relies on a parent being listed before its children. With originals A, B, C and
                // C under B, the parent is found at index 1 and copies[1] already exists.
                auto it = std::find(originals.begin(), originals.end(), o->transform_->parent()->gameObject());
                copyParent = copies[static_cast<size_t>(it - originals.begin())]->transform_;
            }
            GameObject* copy = CreateGameObject(o->name_, rect, copyParent);
            if (!copyParent) copy->sceneHandle_ = parent ? copy->sceneHandle_ : o->sceneHandle_;
            copy->tag_ = o->tag_;
            copy->layer_ = o->layer_;
            copy->static_ = o->static_;
            copy->activeSelf_ = o->activeSelf_;
            copy->transform_->CopyPlacementFrom(*o->transform_);
            ctx.Map(o->id(), copy->id());
            ctx.Map(o->transform_->id(), copy->transform_->id());
            copies.push_back(copy);
        }
        if (!parent && original.sceneHandle_ == Engine::Current().scenes().dontDestroyHandle())
            copies[0]->sceneHandle_ = Engine::Current().scenes().EnsureActiveScene();
        root = copies[0];
        // The component ids are reserved before the first cloner runs, since a component may hold
        // a handle to one that is copied later. Index 0 is left out here and below: the transform
        // came with CreateGameObject.
        for (GameObject* o : originals)
            for (size_t i = 1; i < o->components_.size(); ++i) ctx.Reserve(o->components_[i]->id());
        for (size_t k = 0; k < originals.size(); ++k) {
            GameObject* o = originals[k];
            for (size_t i = 1; i < o->components_.size(); ++i) {
                const Component& c = *o->components_[i];
                if (c.IsDestroyed()) continue;
                // No cloner, or one that returns null, fails the whole clone.
                std::unique_ptr<Component> copy = c.cloner_ ? c.cloner_(c) : nullptr;
                if (!copy)
                    throw std::logic_error(fmt::format("Cannot clone '{}': its component {} cannot be copied",
                                                       original.name(), TypeNameOf(c)));
                copy->gameObject_ = copies[k];
                copy->awoken_ = false;
                Component* raw = copy.get();
                copies[k]->components_.push_back(std::move(copy));
                OnComponentAdded(raw);
            }
        }
        root->name_ += "(Clone)";
        if (worldPositionStays) {
            // World position and rotation are taken from the original over the copied placement;
            // scale is not set again.
            root->transform_->SetPosition(original.transform_->position());
            root->transform_->SetRotation(original.transform_->rotation());
        }
    } catch (...) {
        // Marked before EndBuild, so the pending Wake finds the objects destroyed and runs no
        // Awake on them; the memory goes at a later FlushDestroyed.
        if (root) {
            MarkDestroyed(root);
            pendingDestroy_.push_back(root->id());
        }
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

// ---- destruction

void World::MarkDestroyed(GameObject* go) {
    // One note on the top transform stands for the whole subtree. The flags below take effect at
    // once, while hooks and memory wait for FlushDestroyed.
    NoteStructure(Change::Destroyed, go->transform_);
    std::vector<GameObject*> subtree;
    go->CollectHierarchy(subtree, true);
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
}

void World::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroyed_) return;
    if (delaySeconds > 0.0f) {
        // Kept by id, not pointer, as the object may be freed before its time. Called at time 10
        // with a delay of 2, it falls due at 12, and until then the object is not marked.
        delayedDestroy_.push_back({obj->id(), Engine::Current().time().time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkDestroyed(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            base::Log::Error("Can't destroy the Transform of '" + c->name() + "'; destroy its object instead");
            return;
        }
        c->destroyed_ = true;
        NoteStructure(Change::Components, c->gameObject_->transform_, c->kindTag());
    }
    pendingDestroy_.push_back(obj->id());
}

void World::DestroyImmediate(Object* obj) {
    // The flush also takes whatever else is queued or due. Called from a callback during a flush,
    // it only queues: the outer loop frees the object in a later round.
    Destroy(obj, 0.0f);
    FlushDestroyed(Engine::Current().time().time);
}

void World::FlushDestroyed(double gameTime) {
    if (!delayedDestroy_.empty()) {
        std::vector<Delayed> due;
        std::erase_if(delayedDestroy_, [&](const Delayed& d) {
            if (d.due > gameTime) return false;
            due.push_back(d);
            return true;
        });
        for (const Delayed& d : due)
            if (Object* o = detail::LookUp(d.id)) Destroy(o, 0.0f);
    }
    if (freeing_) return;
    freeing_ = true;
    auto& routines = Engine::Current().routines();
    // Callbacks may destroy more; a few rounds settle it.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        std::vector<ObjectId> batch;
        // Swapped out so that callbacks can queue more without disturbing this batch. What is left
        // after 64 rounds stays for the next flush.
        batch.swap(pendingDestroy_);
        std::vector<GameObject*> deadObjects;
        std::vector<Component*> deadComponents;
        for (ObjectId id : batch) {
            Object* o = detail::LookUp(id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (std::find(deadObjects.begin(), deadObjects.end(), go) != deadObjects.end()) continue;
                go->CollectHierarchy(deadObjects, true);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                deadComponents.push_back(c);
            }
        }
        // A component of a dying object is handled with that object; kept in both lists it would
        // get its hooks twice.
        std::erase_if(deadComponents, [&](Component* c) {
            return std::find(deadObjects.begin(), deadObjects.end(), c->gameObject_) != deadObjects.end();
        });
        auto endOf = [&](Component* c) {
            GoDark(c);
            if (dynamic_cast<Behaviour*>(c)) routines.StopAllOwnedBy(c->id());
        };
        auto destroyHook = [&](Component* c) {
            // No Awake, no end hooks: a component whose object was never active in the hierarchy
            // goes without OnDestroy.
            if (!c->awoken_) return;
            if (auto* b = dynamic_cast<Behaviour*>(c)) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
            Guarded(c, "EngineDestroyed", [c] { c->EngineDestroyed(); });
        };
        // The whole batch goes dark before its first OnDestroy, and the batch is freed only after
        // both sweeps, so hooks can still reach other dying objects. Indexes are used because a
        // hook may add components.
        for (GameObject* go : deadObjects)
            for (size_t i = 0; i < go->components_.size(); ++i) endOf(go->components_[i].get());
        for (Component* c : deadComponents) endOf(c);
        for (GameObject* go : deadObjects)
            for (size_t i = 0; i < go->components_.size(); ++i) destroyHook(go->components_[i].get());
        for (Component* c : deadComponents) destroyHook(c);

        std::unordered_set<const Object*> dead;
        std::vector<Component*> deadList;
        for (GameObject* go : deadObjects) {
            dead.insert(go);
            for (auto& c : go->components_) {
                dead.insert(c.get());
                deadList.push_back(c.get());
            }
        }
        for (Component* c : deadComponents) {
            dead.insert(c);
            deadList.push_back(c);
        }
        // Must come before the erasing below: it writes to the behaviours, and the lists still
        // hold raw pointers to them.
        DropDead(deadList);
        for (GameObject* go : deadObjects) {
            Transform* p = go->transform_->parent_;
            // Only the top of a dead subtree is detached, from a surviving parent; a dead parent
            // is freed along with it.
            if (p && !dead.count(p->gameObject_)) p->DetachChild(go->transform_);
        }
        for (Component* c : deadComponents) {
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& go) { return dead.count(go.get()) > 0; });
    }
    freeing_ = false;
}

void World::DestroySceneObjects(int sceneHandle) {
    for (GameObject* root : RootObjects(sceneHandle)) Destroy(root, 0.0f);
    // Objects of the scene marked earlier for a delayed destruction go with it.
    FlushDestroyed(Engine::Current().time().time);
}

void World::DestroyAll() {
    // Destroying the roots is enough, as marking covers their children. Objects are only marked
    // here, so objects_ keeps its size during the loop.
    for (const auto& go : objects_)
        if (!go->transform_->parent_) Destroy(go.get(), 0.0f);
    delayedDestroy_.clear();
    FlushDestroyed(0.0);
}

void World::MoveToScene(GameObject* root, int sceneHandle) {
    std::vector<GameObject*> subtree;
    root->CollectHierarchy(subtree, true);
    for (GameObject* o : subtree) o->sceneHandle_ = sceneHandle;
}

std::vector<GameObject*> World::RootObjects(int sceneHandle) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go->sceneHandle_ == sceneHandle && !go->transform_->parent_) out.push_back(go.get());
    return out;
}

// Removes freed behaviours from the lists; while a pass runs over them, their entries are
// nulled instead and the lists compacted when the pass ends.
void World::DropDead(const std::vector<Component*>& dead) {
    bool any = false;
    for (Component* c : dead) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) continue;
        any = true;
        b->dying_ = true;
    }
    if (!any) return;
    auto drop = [this](std::vector<Behaviour*>& list) {
        // RunPass walks by index up to a fixed count, so shortening a list under it would skip
        // entries and read past the end.
        if (passDepth_ > 0) {
            for (Behaviour*& b : list)
                if (b && b->dying_) b = nullptr;
            listsDirty_ = true;
        } else {
            std::erase_if(list, [](Behaviour* b) { return !b || b->dying_; });
        }
    };
    drop(behaviours_);
    drop(fixedUpdaters_);
    drop(updaters_);
    drop(lateUpdaters_);
    drop(pendingStart_);
}

// ---- frame passes

// Runs `call` for each behaviour of the list as it stood when the pass began (what is added
// meanwhile waits for the next pass; what is freed meanwhile is skipped).
template <class F>
void World::RunPass(std::vector<Behaviour*>& list, F&& call) {
    ++passDepth_;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read through the index each time, as a callback may append to the list and make the
        // vector reallocate.
        Behaviour* b = list[i];
        if (b && !b->IsDestroyed()) call(b);
    }
    // Passes can nest; the nulls are removed only when the outermost one ends, from all five lists
    // at once.
    if (--passDepth_ == 0 && listsDirty_) {
        listsDirty_ = false;
        for (auto* l : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &pendingStart_})
            std::erase(*l, nullptr);
    }
}

void World::RunStart() {
    if (pendingStart_.empty()) return;
    const int frame = Engine::Current().time().frameCount;
    // In creation order, as the behaviours were made.
    if (!std::is_sorted(pendingStart_.begin(), pendingStart_.end(),
                        [](const Behaviour* a, const Behaviour* b) { return a->sequence_ < b->sequence_; }))
        std::sort(pendingStart_.begin(), pendingStart_.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->sequence_ < b->sequence_; });
    RunPass(pendingStart_, [&](Behaviour* b) {
        if (b->started_ || !b->live_) {
            b->queuedToStart_ = false;  // back on the list when it goes live again
            return;
        }
        // Stays queued until a later frame: born in frame 120, it is passed over in 120 and
        // started in 121 if still live.
        if (b->bornFrame_ >= frame) return;
        b->started_ = true;
        b->queuedToStart_ = false;
        Guarded(b, "Start", [b] { b->Start(); });
    });
    std::erase_if(pendingStart_, [](const Behaviour* b) { return !b || !b->queuedToStart_; });
}

void World::RunFixedUpdate() {
    RunPass(fixedUpdaters_, [](Behaviour* b) {
        // The update hooks wait for Start, and pause while the behaviour is disabled or its object
        // inactive.
        if (b->started_ && b->live_) Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    });
}

void World::RunUpdate() {
    RunPass(updaters_, [](Behaviour* b) {
        if (b->started_ && b->live_) Guarded(b, "Update", [b] { b->Update(); });
    });
}

void World::RunLateUpdate() {
    RunPass(lateUpdaters_, [](Behaviour* b) {
        if (b->started_ && b->live_) Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

void World::BroadcastPause(bool paused) {
    RunPass(behaviours_, [paused](Behaviour* b) {
        // Tests awoken_, not live_: a disabled behaviour on an active object is told as well, here
        // and in the two broadcasts below.
        if (b->awoken_ && b->gameObject_->activeInHierarchy())
            Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void World::BroadcastFocus(bool focused) {
    RunPass(behaviours_, [focused](Behaviour* b) {
        if (b->awoken_ && b->gameObject_->activeInHierarchy())
            Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void World::BroadcastQuit() {
    RunPass(behaviours_, [](Behaviour* b) {
        if (b->awoken_ && b->gameObject_->activeInHierarchy())
            Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

}  // namespace engine
