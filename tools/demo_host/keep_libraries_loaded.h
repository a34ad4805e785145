#pragma once

// In a build with AddressSanitizer, keeps every shared library loaded until the process ends;
// elsewhere it does nothing. At exit Qt closes the X display and Mesa unloads its GL driver,
// whose globals still hold a few blocks; LeakSanitizer reports after that, so it counts those
// blocks as leaked and cannot name the unloaded frames (it credits them to a library mapped
// nearby, often the module's). Kept loaded, the driver's blocks stay reachable and every leak
// that is reported names its real frames. Call it once the event loop has ended.
void keepLibrariesLoadedForLeakCheck();
