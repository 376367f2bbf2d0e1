#include "rest/services/BAuthServer/Library.h"

REST_CLIENT_TEMPLATES(, rest::BAuthServer::Library);
