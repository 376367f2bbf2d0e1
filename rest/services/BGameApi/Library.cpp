#include "rest/services/BGameApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BGameApi::Library);
