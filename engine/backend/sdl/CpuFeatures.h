#pragma once

namespace Orlek::Engine {

/// Whether the processor runs the AVX2 loops the renderer keeps beside its SSE2 ones. Asked on
/// first use rather than while statics are made, when the compiler's feature table may not be
/// filled in yet.
inline bool HasAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

}  // namespace Orlek::Engine
