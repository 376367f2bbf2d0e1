#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Three photographs in the mad scientist's laboratory, in any order; the third sets off his trap.
class SmithJoeBigzorbel6 : public LevelBase {
public:
    Ref<DraggableItem> phone;
    Ref<TriggerEmitter> tube, zorbels, formul;
    std::vector<Ref<GameObject>> ticks, arms;
    Ref<Image> flashImage;
    Ref<AudioSource> lab;
    Ref<Transform> bigZorbel, bigZorbelLastPos;
    Ref<Transform> trap, smith;
    AudioClip fotoCekme, madScientistStop, kapiAcilma;

protected:
    void Start() override;

private:
    void OnPhonePicked();
    void OnTarget(int tick, Collider2D& other);
    base::Task<> CheckWin();
};

}  // namespace game
