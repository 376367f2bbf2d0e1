#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// The mouse breaks the bench, the key opens the dog's cage and scares the cats; only then does
// the chocolate please the cat.
class Tom10 : public Behaviour {
public:
    AudioClip breakAudio, keyAudio, barkAudio, girlCatMeowAudio;
    Ref<TriggerEmitter> chocolate, mouse, key;
    Ref<GameObject> mouse2;
    Ref<GameObject> bench, benchBroken;
    Ref<GameObject> cats, cat2;
    Ref<GameObject> cageClosed, cageOpen;
    Ref<Image> catFace;
    Sprite catHappySprite;
    Ref<Image> tomFace;
    Sprite tomHappySprite;

protected:
    void Start() override;

private:
    void OnChocolate(Collider2D& other);
    void OnMouse(Collider2D& other);
    void OnKey(Collider2D& other);
    bool areCatsScared = false;
};

}  // namespace game
