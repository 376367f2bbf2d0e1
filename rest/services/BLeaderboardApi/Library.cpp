#include "rest/services/BLeaderboardApi/Library.h"

template class rest::core::Configuration<rest::BLeaderboardApi::Library>;
template class rest::core::GlobalConfiguration<rest::BLeaderboardApi::Library>;
