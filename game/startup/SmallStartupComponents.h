#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Logs the game time at fixed points after it starts (0, 0.5, 1, 2, 3 and 5 s).
class SDKInitOfficer : public Behaviour {
public:
    std::vector<float> delays{0.5f, 1.0f, 2.0f, 3.0f, 5.0f, 10.0f, 14.0f};
    std::vector<float> normalizedDelays;

    // The first element, then the gaps between consecutive elements.
    static std::vector<float> NormalizedDelays(const std::vector<float>& list);

protected:
    void Start() override;

private:
    Routine Run();
};

// Kept across scene loads; clears its check flag every frame (the other two flags do nothing).
class TimeScaleCheck : public Behaviour {
public:
    bool checkTimeScale = false;
    bool makeTimeScale1 = false;
    bool makeTimeScale0 = false;

protected:
    void Start() override;
    void Update() override;
};

// Kept across scene loads; its start step does nothing.
class DrovikLibsInitializer : public Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
