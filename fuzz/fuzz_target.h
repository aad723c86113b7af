#pragma once

#include "reader_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Defines the libFuzzer entry point of one reader check: a broken check aborts with its reason.
#define QUENNEL_FUZZ_TARGET(check)                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)                              \
    {                                                                                                           \
        const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));           \
        if (const char *broken = quennel::readerChecks::check(bytes)) {                                        \
            std::fprintf(stderr, "check failed: %s\n", broken);                                           \
            std::abort();                                                                                       \
        }                                                                                                       \
        return 0;                                                                                               \
    }
