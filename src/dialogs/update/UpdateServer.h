#pragma once

#include <string>

namespace vx {

struct UpdateServer {
    std::wstring host;
    int port = 0;
    std::wstring downloadPage;  // a whole web address
};

// From the build settings VX_UPDATE_HOST and VX_DOWNLOAD_PAGE. It is alone in its source file, so that the
// tests can link a definition that names a server of their own.
UpdateServer GetUpdateServer();

}  // namespace vx
