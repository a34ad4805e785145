#pragma once

namespace zuno::qtmedia {

// Gives the memory of media players that have gone back to the system, shortly after (once for
// all the players that go in the meantime). Their decoders run on threads of their own, whose
// allocations the C library keeps in per-thread pools that stay resident after they are freed:
// without this every video page that came and went left a few megabytes behind.
void releaseFreedMediaMemory();

} // namespace zuno::qtmedia
