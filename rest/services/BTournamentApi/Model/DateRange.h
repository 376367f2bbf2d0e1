#pragma once
// The time frame of a tournament or of one of its events, with the service's clock.
#include "rest/services/BTournamentApi/Library.h"
#include "rest/services/Competition/DateRange.h"

namespace rest::BTournamentApi::Model {

using DateRange = competition::DateRange<Library>;

}  // namespace rest::BTournamentApi::Model
