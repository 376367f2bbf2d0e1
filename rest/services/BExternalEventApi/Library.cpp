#include "rest/services/BExternalEventApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BExternalEventApi::Library);
