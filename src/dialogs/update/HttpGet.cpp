#include "dialogs/update/HttpGet.h"

#include <wininet.h>

#include <array>
#include <atomic>
#include <utility>

#include "platform/Boundary.h"
#include "platform/Thread.h"
#include "platform/UntetheredThread.h"

namespace vx {
namespace {

using UniqueInternetHandle = TUniqueHandle<HINTERNET, InternetCloseHandle>;

constexpr DWORD kSilenceLimitMs = 30'000;
constexpr int kTransferLimitMs = 60'000;  // for a server that dribbles
constexpr DWORD kFarewellMs = 300;
constexpr std::size_t kPieceSize = 40960;
constexpr std::size_t kMaxBodySize = 0x18FFFFFF;

// The user's cookies and credentials stay at home, no stored answer is taken for the server's, and a
// redirection is an answer like any other: anyone on the way could otherwise send the request anywhere, or
// have the library sign in to a server of the intranet as the user.
constexpr DWORD kRequestFlags = INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_COOKIES |
                                INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_AUTH;

void LimitSilence(HINTERNET request) {
    DWORD limit = kSilenceLimitMs;
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionW(request, option, &limit, sizeof limit);
}

// 0 when the response does not hold it.
DWORD QueryNumber(HINTERNET request, DWORD field) {
    DWORD number = 0;
    DWORD size = sizeof number;
    return HttpQueryInfoW(request, field | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr) ? number : 0;
}

}  // namespace

// What the owner shares with two threads. One blocks in the transfer. The other holds the handles, and ends
// a transfer that is no longer wanted by closing its request, which may itself block. The library's
// asynchronous mode would spare neither: it calls back into the module until it has let go of the request.
class CHttpGet::CExchange {
public:
    explicit CExchange(HttpRequest request) : m_request(std::move(request)) {}

    void Run() {
        GuardBoundary("an HTTP request", [this] { Supervise(); });
        m_finished = true;
    }
    void End() {
        m_wanted = false;
        m_ended.Set();
    }

    bool IsFinished() const { return m_finished; }
    const std::optional<std::string>& GetBody() const { return m_body; }

private:
    void Supervise();
    void Transfer(HINTERNET request);

    const HttpRequest m_request;
    CEvent m_ended;
    std::atomic<bool> m_wanted = true;
    std::atomic<bool> m_finished = false;
    std::optional<std::string> m_body;
};

void CHttpGet::CExchange::Supervise() {
    const UniqueInternetHandle session(
        InternetOpenW(m_request.userAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return;
    const UniqueInternetHandle connection(InternetConnectW(session.get(), m_request.host.c_str(),
                                                           static_cast<INTERNET_PORT>(m_request.port), L"",
                                                           L"", INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return;

    CThread transfer;  // joined after the request has been closed
    const UniqueInternetHandle request(HttpOpenRequestW(connection.get(), L"GET", m_request.object.c_str(),
                                                        nullptr, nullptr, nullptr, kRequestFlags, 0));
    if (!request) return;
    LimitSilence(request.get());

    const auto transferAndEnd = [this, handle = request.get()] {
        GuardBoundary("an HTTP transfer", [&] { Transfer(handle); });
        End();
    };
    if (transfer.Start(transferAndEnd)) m_ended.Wait(kTransferLimitMs);
    End();
}

void CHttpGet::CExchange::Transfer(HINTERNET request) {
    if (!m_wanted || !HttpSendRequestW(request, nullptr, 0, nullptr, 0)) return;
    if (!m_wanted || QueryNumber(request, HTTP_QUERY_STATUS_CODE) != HTTP_STATUS_OK) return;
    const DWORD announcedSize = QueryNumber(request, HTTP_QUERY_CONTENT_LENGTH);

    std::string body;
    std::array<char, kPieceSize> piece;
    DWORD count = 0;
    do {
        if (!m_wanted || !InternetReadFile(request, piece.data(), kPieceSize, &count)) return;
        if (body.size() + count > kMaxBodySize) return;
        body.append(piece.data(), count);
    } while (count > 0);
    if (body.size() >= announcedSize) m_body = std::move(body);
}

CHttpGet::CHttpGet(HttpRequest request)
    : m_exchange(std::make_shared<CExchange>(std::move(request))),
      m_thread(StartUntetheredThread([exchange = m_exchange] { exchange->Run(); })) {}

CHttpGet::~CHttpGet() {
    m_exchange->End();
    if (m_thread) WaitForSingleObject(m_thread.get(), kFarewellMs);
}

bool CHttpGet::IsFinished() const {
    return !m_thread || m_exchange->IsFinished();
}

const std::optional<std::string>& CHttpGet::GetBody() const {
    return m_exchange->GetBody();
}

}  // namespace vx
