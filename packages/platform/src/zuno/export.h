#pragma once

// Marks what the module library exports: the embedding API and the channel types a host speaks
// with. Everything else in the library is built with hidden visibility, so a host that brings
// its own copies of the libraries inside (nlohmann/json, QCoro's templates) cannot clash with
// the module's.
#if defined(_WIN32)
#define ZUNO_EXPORT
#else
#define ZUNO_EXPORT __attribute__((visibility("default")))
#endif
