/*
 * Points the update check at a plain HTTP server on this machine, at the port that a test names in
 * an environment variable.
 */
#include <iterator>

#include "LoopbackPort.h"
#include "dialogs/update/UpdateServer.h"
#include "model/Strings.h"
#include "platform/Win32.h"

namespace vx {

UpdateServer GetUpdateServer() {
    wchar_t port[8] = L"9";  // nothing listens there
    // Without the variable the call fails and port 9 stands.
    GetEnvironmentVariableW(test::kLoopbackPortVariable, port, std::size(port));
    return {.host = L"127.0.0.1",
            .port = ParseDecimal(port),
            .downloadPage = L"http://127.0.0.1:" + std::wstring(port) + L"/download.aspx"};
}

}  // namespace vx
