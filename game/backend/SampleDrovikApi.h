#pragma once
// How a game uses the session facade: it listens to the login and profile events and offers one
// bindable operation that sends a progress record and reads and saves the user tag.
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "rest/services/BProfileApi/Model/Profile.h"

namespace game {

class SampleDrovikApi : public Behaviour {
public:
    static constexpr const char* kSampleTag = "sample-tag";

    void HandleAuthenticated();
    void OnProfileUpdated(const rest::BProfileApi::Model::Profile& profile);
    // Bound by scene data; a failed user-tag read ends it with that failure.
    base::Task<> SampleMethods();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    base::ListenerId authenticated_;
    base::ListenerId profileUpdated_;
};

}  // namespace game
