#pragma once
#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class RotateableItem;
class TriggerEmitter;

// The family photo cut-out board: the wrong heads stand on the red, green and blue bodies and the
// baby's head is shut in the box; the box opened and turned over, the right heads go on.
class Family8 : public Behaviour {
public:
    AudioClip babyHeadDropAudio;
    AudioClip kapakAudio;
    // heads[1] is the one in the box.
    std::vector<Ref<TriggerEmitter>> heads;
    Ref<GameObject> redTrig;
    Ref<GameObject> greenTrig;
    Ref<GameObject> blueTrig;
    // The head standing on each place, null for none.
    std::map<const GameObject*, Ref<RectTransform>> places;
    Ref<ButtonExtended> lit;
    Ref<RotateableItem> box;
    Ref<RectTransform> greenTarget;
    Ref<GameObject> faces1;
    Ref<GameObject> faces2;
    bool isBoxOpen = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OpenLid();
    void Dropped(RectTransform* head);
    void OnPlace(RectTransform* head, Collider2D& other);
    void CheckWin();
    RectTransform* HeadAt(size_t index) const;
    // The place that `head` stands on, or null.
    const GameObject* PlaceOf(const RectTransform* head) const;
};

}  // namespace game
