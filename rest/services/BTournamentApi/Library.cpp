#include "rest/services/BTournamentApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BTournamentApi::Library);
