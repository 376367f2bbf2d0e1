#include "rest/services/BAdEventService/Library.h"

REST_CLIENT_TEMPLATES(, rest::BAdEventService::Library);
