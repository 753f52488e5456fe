// The path is a compile definition of this source only, so no other unit's command line
// names the tree and a second checkout's build can share their cached objects.
#include "platform/SourceDir.h"

namespace platform {

const char* SourceDir() {
    return VH_SOURCE_DIR;
}

} // namespace platform
