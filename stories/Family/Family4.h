#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Breakfast for three: the bottle for the baby, a fried egg for the girl, cereal with milk for
// the boy; mum smiles once all three are served.
class Family4 : public Behaviour {
public:
    AudioClip fridgeOpenAudio;
    AudioClip eggBreakAudio;
    AudioClip milkAudio;
    AudioClip cerealAudio;
    AudioClip girlSmileAudio;
    AudioClip buySmileAudio;
    int count = 0;
    Ref<TriggerEmitter> babyBottle;
    Ref<GameObject> babySad;
    Ref<GameObject> babyHappy;
    Ref<TriggerEmitter> eggClosed;
    Ref<GameObject> eggShell;
    Ref<GameObject> eggCooked;
    Ref<TriggerEmitter> tava;
    Ref<GameObject> eggOnPlate;
    Ref<GameObject> nancySad;
    Ref<GameObject> nancyHappy;
    Ref<TriggerEmitter> cerealBox;
    Ref<GameObject> cerealAnim;
    Ref<TriggerEmitter> milkBox;
    Ref<GameObject> milkAnim;
    Ref<Image> cerealImg;
    Sprite cerealSprite;
    Sprite milkSprite;
    Sprite cerealAndMilkSprite;
    Ref<GameObject> jackSad;
    Ref<GameObject> jackHappy;
    Ref<ButtonExtended> fridgeBtn;
    Ref<GameObject> fridgeClosed;
    Ref<GameObject> fridgeOpen;
    Ref<GameObject> momSad;
    Ref<GameObject> momHappy;
    // Where the pan, the cereal box and the milk box stand at the start.
    std::array<Vector2, 3> pos{};

protected:
    void Start() override;

private:
    void OpenFridge();
    void Fed(Collider2D& other);
    void EggInPan(Collider2D& other);
    void EggServed(Collider2D& other);
    // A box poured into the bowl: back in its place for good, the pour shown for a second.
    void Pour(TriggerEmitter* box, Vector2 home, GameObject* anim, const AudioClip& sound, bool cereal);
    void Serve();
};

}  // namespace game
