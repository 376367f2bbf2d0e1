/*
 * Supplies the explicit instantiation of the client templates that Library.h declares extern.
 */
#include "rest/services/BUserApi/Library.h"

REST_CLIENT_TEMPLATES(, rest::BUserApi::Library);
