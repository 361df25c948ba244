/*
 * Fills in the update server from build-time macros, with port 80.
 */
#include "dialogs/update/UpdateServer.h"

namespace vx {

UpdateServer GetUpdateServer() {
    return {.host = VX_UPDATE_HOST, .port = 80, .downloadPage = VX_DOWNLOAD_PAGE};
}

}  // namespace vx
