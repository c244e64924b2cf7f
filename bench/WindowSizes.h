#pragma once

#include <benchmark/benchmark.h>

// A frame's cost in the windows players play in most: 1280x720, 1920x1080
// and 2560x1440, passed to the benchmark as its width and height
// (state.range(0), state.range(1)). Time is the frame's wall-clock time, in
// milliseconds; CPU counts every drawing thread, the work a frame takes,
// which other load on a shared machine sways less.
//
//   BENCHMARK(SoftwareHillFrame)->Apply(AtEveryWindowSize);
inline void AtEveryWindowSize(benchmark::internal::Benchmark* frame) {
  frame->Args({1280, 720})
      ->Args({1920, 1080})
      ->Args({2560, 1440})
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
}
