#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// The arachno throws webs at Joe in rounds of three; the trash lid shields him, and the sword
// taken while the arachno pauses beats it.
class SmithJoeBigzorbel15 : public LevelBase {
public:
    Ref<engine::AudioSource> lab;
    AudioClip isimlerKayma, labExplode, orumcekAgi, openGarbage, sword, monsterNo;
    Ref<GameObject> smith, joePos, smithPos, handle, bigzorbelArm, bigzorbel;
    Ref<TriggerEmitter> joe;
    Ref<GameObject> joeShield, joeSword, draggableSword, tube, tubeBroken, arachno, web, smithWeb;
    std::vector<Ref<GameObject>> arachnoFaces;
    Ref<GameObject> joeArm, arachnoPos, joePos2;
    Ref<DraggableItem> trashLid;

    // Run-time state.
    Ref<GameObject> thrownWeb;
    int websThrown = 0;  // in the current round

protected:
    void Start() override;

private:
    base::Task<> Run();
    base::Task<> OnJoe(Collider2D& other);
    base::Task<> Strike();
};

}  // namespace game
