#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {
class LevelTaskOfficer;
}

namespace game::fitnesswithbubba {

// The photo machine: brought before Bubba it flashes, prints the photo and goes back to its place.
// Its start is the story's start.
class PhotoMachineActor : public Behaviour {
public:
    Ref<Image> flashImage;
    float fadeDuration = 0.5f;
    float photoMachineGetBackDuration = 0.5f;
    Ref<GameObject> printerOutput;
    float printerOutputDuration = 0.6f;
    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> printerAudio;
    Vector3 actualPos;
    Vector3 photoMachineBeginningPos;

    void Start() override;
    void PhotoMachineProcess(LevelTaskOfficer* officer);

private:
    void PrinterOutputProcess();
    void ChangeTheParent();
};

}  // namespace game::fitnesswithbubba
