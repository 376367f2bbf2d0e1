#include "rest/services/BConfigApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BConfigApi::Library);
