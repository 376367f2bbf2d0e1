/*
 * Makes the leaderboard client's template instantiations that Library.h declares extern.
 */
#include "rest/services/BLeaderboardApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BLeaderboardApi::Library);
