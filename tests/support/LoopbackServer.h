#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx::test {

// A web server on 127.0.0.1, on a port of the system's choosing. While it exists, it is the update server of
// the loopback module; of two, the one made last.
class CLoopbackServer {
public:
    // What becomes of a connection once the reply has been sent.
    enum class Then { Close, Stall };

    // Sends `reply`, as it stands, for every request.
    explicit CLoopbackServer(std::string reply, Then then = Then::Close);
    ~CLoopbackServer();

    // A whole HTTP response.
    static std::string Page(const std::string& body, const std::string& status = "200 OK");

    int GetPort() const { return m_port; }
    // Replies wait from Hold until Resume.
    void Hold() { m_held = true; }
    void Resume() { m_held = false; }

    // The request line and the headers of each so far.
    std::vector<std::string> GetRequests() const;

private:
    using Socket = std::uintptr_t;

    void Serve();
    bool WaitForInput(Socket socket) const;
    std::string ReadRequest(Socket client) const;

    const std::string m_reply;
    const Then m_then;
    Socket m_listener;
    int m_port = 0;
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

}  // namespace vx::test
