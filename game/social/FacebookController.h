#pragma once
// The social network's start: 2 s after the controller starts, initialise the service (or only
// activate the app when it is initialised already), then raise OnFacebookInitialized. Kept
// across scene loads. The service's answers are handed to the main thread first.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class FacebookController : public SingletonBehaviour<FacebookController> {
public:
    static constexpr float kStartDelaySeconds = 2.0f;

    static Event<>& OnFacebookInitialized();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Run();
    static void InitCallback();
};

}  // namespace game
