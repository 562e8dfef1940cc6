#pragma once
// A property a fuzz driver checks on every input: when it does not hold, the
// driver stops the process, which libFuzzer records as a finding and the
// corpus replay as a failed test.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(ACondition)                                                                               \
    do {                                                                                                     \
        if (!(ACondition)) {                                                                                 \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #ACondition);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
