#pragma once
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;
class DraggableItem;

// Put the ear, the nose and the eye on the face.
class Level8 : public Behaviour {
public:
    AudioClip snapSound;
    PrefabOf<AutoDestroySelf> correctPrefab;
    Ref<DraggableItem> kulak, burun, goz;  // the ear, the nose, the eye
    bool kulakSnapped = false, burunSnapped = false, gozSnapped = false;

    static Level8* instance();

    void SetKulakSnapped(bool snapped);
    void SetBurunSnapped(bool snapped);
    void SetGozSnapped(bool snapped);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Set(bool& flag, bool snapped);
    void CheckComplete();
};

// An organ beside its draggable item and trigger: over the slot of its tag its picture sits in
// the slot, and let go there the organ rests in it.
class Level8_Organ : public Behaviour {
public:
    Ref<Transform> sprite;   // the first child: the picture
    Ref<Transform> snapped;  // the slot it is over
    Ref<DraggableItem> draggable;

protected:
    Level8_Organ(std::string slotTag, void (Level8::*setter)(bool)) : slotTag_(std::move(slotTag)), setter_(setter) {}
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    void Report(bool on);
    std::string slotTag_;
    void (Level8::*setter_)(bool);
};

}  // namespace game
