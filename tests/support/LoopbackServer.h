#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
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

    // What it sends for every request: `start` as it stands, then `spaces` spaces and `end`. The spaces are
    // made as the client takes them, so that a reply of any size costs the server nothing.
    struct Reply {
        Reply(std::string text) : start(std::move(text)) {}  // NOLINT(google-explicit-constructor)
        std::string start;
        std::uint64_t spaces = 0;
        std::string end;
        bool holdsTheRest = false;  // sends what follows `start` only after Resume
    };

    explicit CLoopbackServer(Reply reply, Then then = Then::Close);
    ~CLoopbackServer();

    // A whole HTTP response.
    static std::string Page(const std::string& body, const std::string& status = "200 OK");
    // A page of `spaces` spaces between `first` and `last`, on a connection that may be kept.
    static Reply LongPage(const std::string& first, std::uint64_t spaces, const std::string& last);

    int GetPort() const { return m_port; }
    // Replies wait from Hold until Resume.
    void Hold() { m_held = true; }
    void Resume() { m_held = m_restHeld = false; }

    // The request line and the headers of each so far.
    std::vector<std::string> GetRequests() const;
    // Of the latest reply, once the server has stopped sending it.
    struct ReplyEnd {
        std::chrono::steady_clock::time_point time;  // when the system took the last byte, or refused one
        bool isWhole = false;                        // or else the client left first
    };
    std::optional<ReplyEnd> GetReplyEnd() const;

private:
    using Socket = std::uintptr_t;

    void Serve();
    bool WaitForInput(Socket socket) const;
    std::string ReadRequest(Socket client) const;
    bool SendReply(Socket client) const;
    bool Send(Socket client, const char* data, std::uint64_t size) const;

    const Reply m_reply;
    const Then m_then;
    Socket m_listener;
    int m_port = 0;
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_restHeld;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::optional<ReplyEnd> m_replyEnd;
    std::thread m_thread;
};

}  // namespace vx::test
