/*
 * Makes the level-progress client's template instantiations that Library.h declares extern.
 */
#include "rest/services/BLevelApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BLevelApi::Library);
