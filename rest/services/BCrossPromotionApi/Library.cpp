#include "rest/services/BCrossPromotionApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BCrossPromotionApi::Library);
