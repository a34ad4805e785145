#include "keep_libraries_loaded.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZUNO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUNO_LEAK_CHECKED 1
#endif
#endif

#ifdef ZUNO_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

void keepLibrariesLoadedForLeakCheck()
{
#ifdef ZUNO_LEAK_CHECKED
    // The names are gathered first and opened afterwards: a dlopen inside the iteration waits for
    // the loader's lock while holding the iteration's, and deadlocks with a thread (GStreamer's)
    // that loads a library at that moment.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string> *>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string &name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}
