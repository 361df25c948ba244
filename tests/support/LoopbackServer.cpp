#include "support/LoopbackServer.h"

#include <winsock2.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "support/LoopbackPort.h"

namespace vx::test {
namespace {

constexpr std::chrono::microseconds kPollInterval{10'000};

}  // namespace

CLoopbackServer::CLoopbackServer(std::string reply, Then then) : m_reply(std::move(reply)), m_then(then) {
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

std::vector<std::string> CLoopbackServer::GetRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void CLoopbackServer::Serve() {
    std::vector<Socket> stalled;
    while (WaitForInput(m_listener)) {
        const Socket client = accept(m_listener, nullptr, nullptr);
        std::string request = ReadRequest(client);
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(std::move(request));
        }
        while (m_held && !m_stopping) std::this_thread::sleep_for(kPollInterval);
        send(client, m_reply.data(), static_cast<int>(m_reply.size()), 0);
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
