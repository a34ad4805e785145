#include "records/json_depth.h"

namespace zuno::rec {

bool nestingWithin(QByteArrayView text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    const char *p = text.data();
    const char *const end = p + text.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p; // the escaped character, a quote or a backslash among them
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            // A stray closer makes the text invalid; the parser reports that.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace zuno::rec
