#include "support/LoopbackServer.h"

#include <winsock2.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "support/LoopbackPort.h"

namespace vx::test {
namespace {

constexpr std::chrono::microseconds kPollInterval{10'000};

}  // namespace

CLoopbackServer::CLoopbackServer(Reply reply, Then then)
    : m_reply(std::move(reply)), m_then(then), m_restHeld(m_reply.holdsTheRest) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    m_listener = socket(AF_INET, SOCK_STREAM, 0);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) ||
        getsockname(m_listener, generic, &size))
        throw std::runtime_error("Cannot listen on 127.0.0.1.");

    m_port = ntohs(address.sin_port);
    SetEnvironmentVariableW(kLoopbackPortVariable, std::to_wstring(m_port).c_str());
    m_thread = std::thread([this] { Serve(); });
}

CLoopbackServer::~CLoopbackServer() {
    SetEnvironmentVariableW(kLoopbackPortVariable, nullptr);
    m_stopping = true;
    m_thread.join();
    closesocket(m_listener);
    WSACleanup();
}

std::string CLoopbackServer::Page(const std::string& body, const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

CLoopbackServer::Reply CLoopbackServer::LongPage(const std::string& first, std::uint64_t spaces,
                                                 const std::string& last) {
    const std::uint64_t size = first.size() + spaces + last.size();
    Reply reply("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n" + first);
    reply.spaces = spaces;
    reply.end = last;
    return reply;
}

std::vector<std::string> CLoopbackServer::GetRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::optional<CLoopbackServer::ReplyEnd> CLoopbackServer::GetReplyEnd() const {
    const std::lock_guard lock(m_mutex);
    return m_replyEnd;
}

void CLoopbackServer::Serve() {
    std::vector<Socket> stalled;
    while (WaitForInput(m_listener)) {
        const Socket client = accept(m_listener, nullptr, nullptr);
        std::string request = ReadRequest(client);
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(std::move(request));
            m_replyEnd.reset();
        }
        while (m_held && !m_stopping) std::this_thread::sleep_for(kPollInterval);
        const bool isWhole = SendReply(client);
        {
            const std::lock_guard lock(m_mutex);
            m_replyEnd = {std::chrono::steady_clock::now(), isWhole};
        }
        if (m_then == Then::Stall)
            stalled.push_back(client);
        else
            closesocket(client);
    }
    for (const Socket client : stalled) closesocket(client);
}

// False when the server stops first.
bool CLoopbackServer::WaitForInput(Socket socket) const {
    while (!m_stopping) {
        fd_set sockets{1, {socket}};
        timeval timeout{0, static_cast<long>(kPollInterval.count())};
        if (select(0, &sockets, nullptr, nullptr, &timeout) > 0) return true;
    }
    return false;
}

bool CLoopbackServer::SendReply(Socket client) const {
    static const std::array<char, 65536> spaces = [] {
        std::array<char, 65536> piece;
        piece.fill(' ');
        return piece;
    }();
    if (!Send(client, m_reply.start.data(), m_reply.start.size())) return false;
    while (m_restHeld && !m_stopping) std::this_thread::sleep_for(kPollInterval);
    for (std::uint64_t left = m_reply.spaces; left > 0;) {
        const std::uint64_t count = std::min<std::uint64_t>(left, spaces.size());
        if (!Send(client, spaces.data(), count)) return false;
        left -= count;
    }
    return Send(client, m_reply.end.data(), m_reply.end.size());
}

// False when the client has gone, or the server stops first.
bool CLoopbackServer::Send(Socket client, const char* data, std::uint64_t size) const {
    while (size > 0 && !m_stopping) {
        fd_set sockets{1, {client}};
        timeval timeout{0, static_cast<long>(kPollInterval.count())};
        const int ready = select(0, nullptr, &sockets, nullptr, &timeout);
        if (ready < 0) return false;
        if (ready == 0) continue;
        const int count = send(client, data, static_cast<int>(std::min<std::uint64_t>(size, 65536)), 0);
        if (count <= 0) return false;
        data += count;
        size -= count;
    }
    return size == 0;
}

std::string CLoopbackServer::ReadRequest(Socket client) const {
    std::string request;
    while (!request.ends_with("\r\n\r\n") && WaitForInput(client)) {
        char piece[1024];
        const int count = recv(client, piece, sizeof piece, 0);
        if (count <= 0) break;
        request.append(piece, count);
    }
    return request;
}

}  // namespace vx::test
