/*
 * Makes the profile client's template instantiations that Library.h declares extern.
 */
#include "rest/services/BProfileApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BProfileApi::Library);
