#include "rest/services/BActivityApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BActivityApi::Library);
