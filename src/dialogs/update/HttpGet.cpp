#include "dialogs/update/HttpGet.h"

#include <wininet.h>

#include <algorithm>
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
constexpr std::size_t kPieceSize = 40960;         // the most of a body that is held at once
constexpr std::size_t kMaxBodySize = 0x18FFFFFF;  // the most that is read of one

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
    CExchange(HttpRequest request, BodyReader reader)
        : m_request(std::move(request)), m_reader(std::move(reader)) {}

    void Run() {
        GuardBoundary("an HTTP request", [this] { Supervise(); });
        m_finished = true;
    }
    void End() {
        m_wanted = false;
        m_ended.Set();
    }

    bool IsFinished() const { return m_finished; }
    bool Succeeded() const { return m_succeeded; }

private:
    void Supervise();
    void Transfer(HINTERNET request);

    const HttpRequest m_request;
    const BodyReader m_reader;
    CEvent m_ended;
    std::atomic<bool> m_wanted = true;
    std::atomic<bool> m_finished = false;
    bool m_succeeded = false;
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

    // The outcome is known before the request is closed. Closing may take long: the library may read the
    // rest of the body first, to keep the connection for another request.
    const auto transferAndEnd = [this, handle = request.get()] {
        GuardBoundary("an HTTP transfer", [&] { Transfer(handle); });
        m_finished = true;
        End();
    };
    if (transfer.Start(transferAndEnd)) m_ended.Wait(kTransferLimitMs);
    End();
}

void CHttpGet::CExchange::Transfer(HINTERNET request) {
    if (!m_wanted || !HttpSendRequestW(request, nullptr, 0, nullptr, 0)) return;
    if (!m_wanted || QueryNumber(request, HTTP_QUERY_STATUS_CODE) != HTTP_STATUS_OK) return;
    const DWORD announcedSize = QueryNumber(request, HTTP_QUERY_CONTENT_LENGTH);

    // Each piece is handed on and forgotten, so that a reply of any length costs one piece. A piece is what
    // has come, since a read waits until it has filled its buffer.
    std::array<char, kPieceSize> piece;
    std::size_t size = 0;
    for (;;) {
        DWORD count = 0;
        if (!m_wanted || !InternetQueryDataAvailable(request, &count, 0, 0)) return;
        if (count == 0) break;
        count = std::min<DWORD>(count, kPieceSize);
        if (!m_wanted || !InternetReadFile(request, piece.data(), count, &count)) return;
        if (count == 0) break;
        size += count;
        if (size > kMaxBodySize) return;
        if (!m_reader({piece.data(), count})) {
            m_succeeded = true;
            return;
        }
    }
    m_succeeded = size >= announcedSize;
}

CHttpGet::CHttpGet(HttpRequest request, BodyReader reader)
    : m_exchange(std::make_shared<CExchange>(std::move(request), std::move(reader))),
      m_thread(StartUntetheredThread([exchange = m_exchange] { exchange->Run(); })) {}

CHttpGet::~CHttpGet() {
    m_exchange->End();
    if (m_thread) WaitForSingleObject(m_thread.get(), kFarewellMs);
}

bool CHttpGet::IsFinished() const {
    return !m_thread || m_exchange->IsFinished();
}

bool CHttpGet::Succeeded() const {
    return IsFinished() && m_exchange->Succeeded();
}

}  // namespace vx
