#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Picks the localised text of the daily local notification for a day.
class NotificationPrepareOfficer : public Behaviour {
public:
    static NotificationPrepareOfficer* Instance();

    std::string DecideNotificationText(int daysPassed) const;
    std::string GetLocalizedNotificationText(int messageDay) const;

protected:
    void Awake() override;
};

}  // namespace game
