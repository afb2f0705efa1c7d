// KV_API marks the class interface of the foundation and XML libraries, which the DLL exports.
// A class template has KV_TEMPLATE_API on each member instead: GCC ignores a mark on the class.
// A marked class's constants are `static const` and defined in its .cpp: a constexpr one is not exported.
#pragma once

#if !defined(_WIN32)
#define KV_API
#define KV_TEMPLATE_API
#elif defined(KV_BUILDING)
#define KV_API __declspec(dllexport)
#define KV_TEMPLATE_API KV_API
#else
#define KV_API __declspec(dllimport)
#define KV_TEMPLATE_API
#endif

// GCC passes over a marked class's inline members too. With this, one is in the export table all the same.
#define KV_INLINE_API KV_TEMPLATE_API
