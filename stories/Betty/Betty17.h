#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

// Six sled dogs in the wrong places: swapped until each look-alike pair shares a pair of harness
// places, they run off with the sled at the crack of the whip.
class Betty17 : public LevelBase {
public:
    AudioClip flyAudio;
    AudioClip dogAudio;
    AudioClip slideAudio;
    Ref<GameObject> kızak1;
    Ref<RectTransform> kızak2Target;
    Ref<RectTransform> betty;
    Ref<RectTransform> bettyTarget;
    Ref<AnimationEventEmitter> whip;
    Ref<ButtonExtended> btn;
    // The dogs, paired as 0 and 1, 2 and 3, 4 and 5.
    std::vector<Ref<TriggerEmitter>> items;
    // Pair p: sprites[2p] while it stands wrong, sprites[2p + 1] while it stands right.
    std::vector<Sprite> sprites;
    std::vector<Sprite> runSprites;

protected:
    void Start() override;

private:
    void OnDog(int dog, Collider2D& other);
    void OnDogDropped(int dog);
    void CheckPairs();
    void OnWhip();
    void OnWhipEnded();
    Image* ImageOf(int dog) const;

    // Slot k is where dog k stands at the start.
    std::vector<Vector2> positions;
    // The slot each dog stands in, by dog.
    std::vector<int> poses;
    bool is1 = false, is2 = false, is3 = false;
};

}  // namespace game
