#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/UniqueHandle.h"

namespace vx {

struct HttpRequest {
    std::wstring host;
    int port = 0;
    std::wstring object;  // the path and query
    std::wstring userAgent;
};

// One HTTP GET in the background, through the system's proxy. Its owner's thread makes no call to the
// internet library, so no server, proxy or name lookup can hold it up. It asks the one server only: it
// follows no redirection and answers no request to sign in.
class CHttpGet {
public:
    // Starts at once. One that cannot start has finished, and failed.
    explicit CHttpGet(HttpRequest request);
    // Breaks the transfer off and waits a moment for its threads. If the system keeps them longer, they end
    // on their own: they use nothing of the owner's, and keep the module loaded until then.
    ~CHttpGet();
    CHttpGet(const CHttpGet&) = delete;
    CHttpGet& operator=(const CHttpGet&) = delete;

    bool IsFinished() const;
    // Once it has finished. None after a failure, for a body that was cut short, and for any status but 200.
    const std::optional<std::string>& GetBody() const;

private:
    class CExchange;

    std::shared_ptr<CExchange> m_exchange;
    UniqueKernelHandle m_thread;
};

}  // namespace vx
