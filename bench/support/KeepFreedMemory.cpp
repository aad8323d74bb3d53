// The benchmarks run with the memory settings the program starts with.
#include "platform/MemoryTuning.h"

namespace {
const bool kept = (platform::KeepFreedMemory(), true);
} // namespace
