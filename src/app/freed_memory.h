// Memory the window no longer holds, given back to the system.
#pragma once

namespace tarvik {

// A listing is built on a thread that then ends; what that thread allocated and the window later
// frees stays with the allocator's pool for that thread, in pieces between blocks still held, and
// the window's size would grow with every listing. This gives such pieces back. It takes a few
// milliseconds, so it belongs after work that freed much, not in a loop.
void ReturnFreedMemory();

}  // namespace tarvik
