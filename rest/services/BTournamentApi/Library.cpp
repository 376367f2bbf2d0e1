#include "rest/services/BTournamentApi/Library.h"

template class rest::core::Configuration<rest::BTournamentApi::Library>;
template class rest::core::GlobalConfiguration<rest::BTournamentApi::Library>;
