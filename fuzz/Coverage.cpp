// The edge hook of g++'s -fsanitize-coverage=trace-pc, feeding libFuzzer's 8-bit counters:
// an edge is the pair of the block before and the block now, hashed into the counter table,
// as clang's inline counters would count it. Programs without libFuzzer (the unit tests of the
// sanitizer build) register nothing and only count.
#include <cstddef>
#include <cstdint>

extern "C" __attribute__((weak)) void __sanitizer_cov_8bit_counters_init(uint8_t *Start,
                                                                         uint8_t *Stop);

namespace {

constexpr size_t CounterCount = size_t(1) << 16;
alignas(64) uint8_t Counters[CounterCount];
thread_local uintptr_t Previous = 0;

struct TRegister {
  TRegister() {
    if (__sanitizer_cov_8bit_counters_init)
      __sanitizer_cov_8bit_counters_init(Counters, Counters + CounterCount);
  }
} Register;

} // namespace

extern "C" __attribute__((visibility("default"), no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_pc() {
  const auto pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  const uintptr_t block = (pc ^ (pc >> 17)) * uintptr_t(0x9E3779B97F4A7C15ull) >> 40;
  ++Counters[(block ^ Previous) & (CounterCount - 1)];
  Previous = block >> 1;
}

// g++'s trace-cmp also reports floating comparisons, which neither libFuzzer nor the sanitizer
// runtimes take: they are passed over.
extern "C" __attribute__((visibility("default"), no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((visibility("default"), no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_cmpd(double, double) {}
