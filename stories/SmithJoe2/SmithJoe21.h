#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class DraggableItem;
class RotateableItem;

// The book against the vampire: the agent laid down, a book put to his head flies out and knocks
// the vampire over.
class SmithJoe21 : public LevelBase {
public:
    Ref<RotateableItem> agentBody;
    bool isUp = true;
    std::vector<Ref<DraggableItem>> books;
    Ref<Transform> head;
    Ref<Transform> bookTarget;
    float bookSpeed = 250.0f;
    Ref<Transform> Dracula;
    Ref<GameObject> draculaFace1, draculaFace2;
    std::vector<Ref<GameObject>> agentsad;
    Ref<GameObject> agentHappy;
    Ref<AudioSource> bookFlyAudio;
    AudioClip bookHitAudio, fallAudio, hitFloorAudio, agentDownAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBookStay(DraggableItem* book, Collider2D& other);
};

}  // namespace game
