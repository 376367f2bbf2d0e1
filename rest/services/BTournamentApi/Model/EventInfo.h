#pragma once
// Whether a tournament has an event running, with that event.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/services/BTournamentApi/Model/Event.h"

namespace rest::BTournamentApi::Model {

struct EventInfo : core::Model<EventInfo> {
    bool Active = false;
    std::optional<BTournamentApi::Model::Event> EventData;

    explicit EventInfo(bool active = false, std::optional<BTournamentApi::Model::Event> eventData = std::nullopt)
        : Active(active), EventData(std::move(eventData)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = EventInfo;
        return DescribeJson("EventInfo", DataMember(&M::Active, "active", Required),
                            DataMember(&M::EventData, "eventData", Required));
    }

private:
    friend core::ModelAccess;
    explicit EventInfo(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
