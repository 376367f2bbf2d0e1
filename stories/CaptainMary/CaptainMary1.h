#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The captain's cabin: the map goes onto its place on the table, which frees the candle; the
// candle set into its holder lights the cabin.
class CaptainMary1 : public LevelBase {
public:
    // Once per install, when the story's first level first starts.
    static constexpr const char* kAttributionKey = "start_mary_adjust";
    static constexpr const char* kAttributionToken = "sifa08";

    AudioClip appearAudio;
    AudioClip hmm;
    Ref<TriggerEmitter> mapDraggable;
    Ref<GameObject> stage1;
    Ref<GameObject> stage2;
    Ref<GameObject> stage3;
    Ref<DraggableItem> candle;
    Ref<TriggerEmitter> candle2;

protected:
    void Start() override;

private:
    void MapEntered(Collider2D& other);
    void HolderEntered(Collider2D& other);
};

}  // namespace game
