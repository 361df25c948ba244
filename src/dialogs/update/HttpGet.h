#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/UniqueHandle.h"

namespace vx {

struct HttpRequest {
    std::wstring host;
    int port = 0;
    std::wstring object;  // the path and query
    std::wstring userAgent;
};

// Takes the body piece by piece, on a thread of the transfer, and answers false once it has read enough. It
// may outlive the owner of the request, so it holds what it needs.
using BodyReader = std::function<bool(std::string_view piece)>;

// One HTTP GET in the background, through the system's proxy. Its owner's thread makes no call to the
// internet library, so no server, proxy or name lookup can hold it up. It asks the one server only: it
// follows no redirection and answers no request to sign in.
class CHttpGet {
public:
    // Starts at once. One that cannot start has finished, and failed.
    CHttpGet(HttpRequest request, BodyReader reader);
    // Breaks the transfer off and waits a moment for its threads. If the system keeps them longer, they end
    // on their own: they use nothing of the owner's, and keep the module loaded until then.
    ~CHttpGet();
    CHttpGet(const CHttpGet&) = delete;
    CHttpGet& operator=(const CHttpGet&) = delete;

    bool IsFinished() const;
    // Once it has finished: the status was 200, and the reader had the whole body or as much as it wanted.
    bool Succeeded() const;

private:
    class CExchange;

    std::shared_ptr<CExchange> m_exchange;
    UniqueKernelHandle m_thread;
};

}  // namespace vx
