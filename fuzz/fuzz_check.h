#pragma once

#include <cstdio>
#include <cstdlib>

namespace zuno::fuzz {

// A broken promise of the code under test: libFuzzer keeps the input that broke it.
inline void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

} // namespace zuno::fuzz
