// The complete drawing of arbitrary text onto the recording surface.
#include "complete_input.h"
#include "core/surface/recording_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvik::RecordingSurface surface;
  tarvik::fuzzing::DrawCompleteInput(data, size, surface, [&] { surface.ClearCalls(); });
  return 0;
}
