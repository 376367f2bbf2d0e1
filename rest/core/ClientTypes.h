#pragma once
// The client types of one service library, bound to its tag. A library declares
//   using Client = core::ClientTypes<Library>;
// and its code names Client::Configuration, Client::ApiException and so on.
#include "rest/core/AbstractOpenAPISchema.h"
#include "rest/core/ApiClient.h"
#include "rest/core/ApiException.h"
#include "rest/core/ApiResponse.h"
#include "rest/core/ClientUtils.h"
#include "rest/core/Configuration.h"
#include "rest/core/CustomJsonCodec.h"
#include "rest/core/Endpoint.h"
#include "rest/core/ExceptionFactory.h"
#include "rest/core/FileParameter.h"
#include "rest/core/Model.h"
#include "rest/core/Multimap.h"
#include "rest/core/OpenAPIDateConverter.h"
#include "rest/core/RequestOptions.h"
#include "rest/core/RetryConfiguration.h"
#include "rest/core/WebRequestPathBuilder.h"

namespace rest::core {

template <Library Lib>
struct ClientTypes {
    ClientTypes() = delete;

    using LibraryTag = Lib;
    using IReadableConfiguration = core::IReadableConfiguration<Lib>;
    using ReadableConfigurationPtr = core::ReadableConfigurationPtr<Lib>;
    using Configuration = core::Configuration<Lib>;
    using GlobalConfiguration = core::GlobalConfiguration<Lib>;
    using ExceptionFactory = core::ExceptionFactory<Lib>;
    using ApiException = core::ApiException<Lib>;
    using ClientUtils = core::ClientUtils<Lib>;
    using RetryConfiguration = core::RetryConfiguration<Lib>;
    using ApiClient = core::ApiClient<Lib>;
    using ISynchronousClient = core::ISynchronousClient<Lib>;
    using IAsynchronousClient = core::IAsynchronousClient<Lib>;
    using IApiAccessor = core::IApiAccessor<Lib>;
    using ApiEndpoint = core::ApiEndpoint<Lib>;
    using CustomJsonCodec = core::CustomJsonCodec<Lib>;
    using AbstractOpenAPISchema = core::AbstractOpenAPISchema<Lib>;
    using HttpClientHandler = core::HttpClientHandler;

    template <class TKey, class TValue>
    using Multimap = core::Multimap<TKey, TValue>;
    using RequestOptions = core::RequestOptions;
    using FileParameter = core::FileParameter;
    using WebRequestPathBuilder = core::WebRequestPathBuilder;
    using IApiResponse = core::IApiResponse;
    template <class T>
    using ApiResponse = core::ApiResponse<T>;
    using OpenAPIDateConverter = core::OpenAPIDateConverter;
};

}  // namespace rest::core

// The client templates that every endpoint of a library instantiates, made once per library: its
// header declares them with REST_CLIENT_TEMPLATES(extern, Lib), its Library.cpp instantiates them
// with REST_CLIENT_TEMPLATES(, Lib).
#define REST_CLIENT_TEMPLATES(prefix, Lib)                                  \
    prefix template class ::rest::core::Configuration<Lib>;                 \
    prefix template class ::rest::core::GlobalConfiguration<Lib>;           \
    prefix template class ::rest::core::ExceptionFactory<Lib>;              \
    prefix template class ::rest::core::ApiException<Lib>;                  \
    prefix template class ::rest::core::ClientUtils<Lib>;                   \
    prefix template class ::rest::core::CustomJsonCodec<Lib>;               \
    prefix template class ::rest::core::ISynchronousClient<Lib>;            \
    prefix template class ::rest::core::IAsynchronousClient<Lib>;           \
    prefix template class ::rest::core::ApiClient<Lib>;                     \
    prefix template class ::rest::core::ApiEndpoint<Lib>
