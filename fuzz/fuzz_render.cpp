// Rendering arbitrary text onto the recording surface.
#include "core/surface/recording_surface.h"
#include "render_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvik::RecordingSurface surface;
  tarvik::fuzzing::RenderInput(data, size, surface, [&] { surface.ClearCalls(); });
  return 0;
}
