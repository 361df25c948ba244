#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "e2e/WindowTest.h"
#include "platform/Clock.h"
#include "support/HostDocuments.h"
#include "support/Imports.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"

#include <psapi.h>
#include <wininet.h>

namespace vx::test {
namespace {

using namespace std::chrono_literals;
using Server = CLoopbackServer;

constexpr wchar_t kChecking[] = L"Checking for updates...";
constexpr wchar_t kFailed[] = L"An error occurred while trying to connect to the server!";
constexpr wchar_t kUpToDate[] = L"No updates are available for Vellumatrix Plug-in";
constexpr wchar_t kAvailable[] = L"Update is available for Vellumatrix Plug-in";

int GetHour() {
    return static_cast<int>(GetCurrentTimeSeconds() / 3600);
}

bool IsShowing(const wchar_t* title) {
    return FindWindowW(nullptr, title) != nullptr;
}

// For any function that fails by answering 0.
std::uintptr_t Refuse() {
    return 0;
}

std::wstring ReadText(HWND window) {
    wchar_t text[200] = L"";
    GetWindowTextW(window, text, std::size(text));
    return text;
}

bool HasHeader(const std::string& request, const std::string& name) {
    return request.find("\r\n" + name + ":") != std::string::npos;
}

// The host's memory, as the host sees it: its private bytes and its working set, sampled every millisecond
// from a thread of the watch's own.
class CMemoryWatch {
public:
    CMemoryWatch() : m_start(Measure()), m_most(m_start), m_thread([this] { Watch(); }) {}
    ~CMemoryWatch() { Stop(); }

    void Stop() {
        m_stopping = true;
        if (m_thread.joinable()) m_thread.join();
    }
    // The most that either has grown since the start, in bytes.
    std::size_t GetGrowth() {
        Stop();
        return std::max(m_most.PrivateUsage - m_start.PrivateUsage,
                        m_most.WorkingSetSize - m_start.WorkingSetSize);
    }

private:
    static PROCESS_MEMORY_COUNTERS_EX Measure() {
        PROCESS_MEMORY_COUNTERS_EX counters{};
        GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters);
        return counters;
    }
    void Watch() {
        while (!m_stopping) {
            const PROCESS_MEMORY_COUNTERS_EX now = Measure();
            m_most.PrivateUsage = std::max(m_most.PrivateUsage, now.PrivateUsage);
            m_most.WorkingSetSize = std::max(m_most.WorkingSetSize, now.WorkingSetSize);
            std::this_thread::sleep_for(1ms);
        }
    }

    const PROCESS_MEMORY_COUNTERS_EX m_start;
    PROCESS_MEMORY_COUNTERS_EX m_most;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

constexpr std::size_t kMegabyte = 1 << 20;
// What the module may need beside the picture.
constexpr std::size_t kModuleMemory = 256 * kMegabyte;

// The request of the module, with the system's defaults for redirections and signing in: what the system's
// internet library does with a reply when left to itself.
void GetAsTheSystemWould(int port) {
    const HINTERNET session = InternetOpenW(L"test", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    const HINTERNET connection = InternetConnectW(session, L"127.0.0.1", static_cast<INTERNET_PORT>(port),
                                                  L"", L"", INTERNET_SERVICE_HTTP, 0, 0);
    const HINTERNET request =
        HttpOpenRequestW(connection, L"GET", L"checkforupdates/", nullptr, nullptr, nullptr,
                         INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_RELOAD |
                             INTERNET_FLAG_NO_CACHE_WRITE,
                         0);
    HttpSendRequestW(request, nullptr, 0, nullptr, 0);
    for (const HINTERNET handle : {request, connection, session}) InternetCloseHandle(handle);
}

// The only tests in which a check runs. They load the copy of the module whose server is 127.0.0.1.
class Update : public CWindowTest {
protected:
    std::filesystem::path GetModulePath() const override { return GetLoopbackModulePath(); }

    // Through the host's about box.
    void RunUpdateDialog(const std::function<void(CWindowDriver&, HWND dialog)>& script) {
        CWindowDriver::Run([&] { RunAbout(); },
                           [&](CWindowDriver& user) {
                               const HWND about = user.WaitForWindow(L"About Vellumatrix");
                               user.Click(user.Find(about, L"Check for Updates"));
                               script(user, user.WaitForWindow(L"Update"));
                           });
    }

    static void WaitForRequest(CWindowDriver& user, const Server& server) {
        user.WaitUntil("the server is asked", [&] { return !server.GetRequests().empty(); });
    }

    // A thread of the check may hold the module for longer than the host does.
    bool WaitForUnloading() const {
        return PumpUntil([&] { return !GetModuleHandleW(GetModulePath().c_str()); });
    }
};

TEST_F(Update, TheDialogFollowsTheCheckToEveryKindOfAnswer) {
    const struct {
        const char* what;
        std::string reply;
        const wchar_t* status;
    } cases[] = {
        {"the same build", Server::Page("2330"), kUpToDate},
        {"an error page with a number", Server::Page("Error 4040", "404 Not Found"), kFailed},
        {"garbage", Server::Page(std::string("<\0\xFF>", 4)), kFailed},
        {"a number cut short", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n24", kFailed},
        {"a hang-up", "", kFailed},
        {"a newer build, far into a long page", Server::Page(std::string(100'000, ' ') + "2400"), kAvailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isNewer = c.status == kAvailable;
        Server server(c.reply);
        server.Hold();
        RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
            user.Find(dialog, L"The update information has not been checked");
            user.Find(dialog, L"Current version: 2.3.3 (build 2330)");
            const HWND button = user.Find(dialog, L"Check now");
            user.Click(button);
            user.Find(dialog, kChecking);
            EXPECT_FALSE(IsWindowVisible(button));

            server.Resume();
            user.Find(dialog, c.status);
            if (isNewer) {
                user.Find(dialog, L"New version: 2.4 (build 2400)");
                user.Find(dialog, L"Download");
            } else {
                EXPECT_FALSE(IsWindowVisible(button));
            }
        });
        EXPECT_NEAR(ReadPreferences().GetValue(pref::kLastUpdateCheck), isNewer ? GetHour() : 0, 1);

        const std::string request = server.GetRequests().at(0);
        EXPECT_TRUE(request.starts_with("GET /checkforupdates/?v=2330&e=7&p=W&pi=0 HTTP/1.1\r\n")) << request;
        EXPECT_NE(request.find("User-Agent: OrvandelleAutoUpdateAgent\r\n"), std::string::npos) << request;
    }
}

// Anyone on the way could send the request elsewhere, and a server of the intranet could have the system
// sign in as the user. Each reply carries a newer build, which must not count. The host's own request shows
// first that the system would follow and sign in if the module let it.
TEST_F(Update, TheCheckAsksTheOneServerAndSignsInNowhere) {
    const struct {
        const char* what;
        std::string status;
        std::string header;  // a %d stands for the port of another server
    } cases[] = {
        {"a redirection", "302 Found", "Location: http://127.0.0.1:%d/checkforupdates/?v=2330"},
        {"a permanent one", "301 Moved Permanently", "Location: http://127.0.0.1:%d/"},
        {"one to see another", "303 See Other", "Location: http://127.0.0.1:%d/"},
        {"one that keeps the method", "307 Temporary Redirect", "Location: http://127.0.0.1:%d/"},
        {"a challenge to sign in with NTLM", "401 Unauthorized", "WWW-Authenticate: NTLM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The body ends where the server hangs up. The system cannot read such a body to its end before it
        // asks again, so it asks on a new connection. After a body of a known length it reuses the connection
        // if the server has not closed it yet, as on a busy machine, and the server never reads the request
        // that signs in.
        const auto makeReply = [&](int port) {
            char header[200];
            std::snprintf(header, sizeof header, c.header.c_str(), port);
            return "HTTP/1.1 " + c.status + "\r\n" + header + "\r\nConnection: close\r\n\r\n2400";
        };
        const auto isFollowed = [](const Server& server, const Server& elsewhere) {
            const std::vector<std::string> requests = server.GetRequests();
            return !elsewhere.GetRequests().empty() ||
                   std::ranges::any_of(requests,
                                       [](const std::string& r) { return HasHeader(r, "Authorization"); });
        };
        {
            const Server elsewhere(Server::Page("2400"));
            const Server server(makeReply(elsewhere.GetPort()));
            GetAsTheSystemWould(server.GetPort());
            EXPECT_TRUE(isFollowed(server, elsewhere)) << "the system would not have followed by itself";
        }

        const Server elsewhere(Server::Page("2400"));
        Server server(makeReply(elsewhere.GetPort()));
        server.Hold();
        CMemoryWatch run;
        RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
            user.Click(user.Find(dialog, L"Check now"));
            const HWND status = user.Find(dialog, kChecking);
            server.Resume();
            user.WaitUntil("the check to end", [&] { return ReadText(status) != kChecking; });
            EXPECT_EQ(ReadText(status), kFailed);
        });
        EXPECT_LT(run.GetGrowth(), kModuleMemory);
        EXPECT_EQ(server.GetRequests().size(), 1U);
        EXPECT_FALSE(isFollowed(server, elsewhere)) << server.GetRequests().back();
    }
}

// A reply of any size costs the host no more than a piece of it. The version may stand anywhere in it, and
// once it has been read, the check waits for nothing more and hangs up. (Wine's internet library reads the
// rest of the body before it closes a request, as long as the rest keeps coming without a pause.)
TEST_F(Update, AHugeReplyIsReadAsItComesAndLeftOnceTheVersionIsKnown) {
    Server::Reply atTheStart = Server::LongPage("2400 ", 40'000'000, "");
    atTheStart.holdsTheRest = true;
    const struct {
        const char* what;
        Server::Reply reply;
    } cases[] = {
        {"the version at the end", Server::LongPage("", 400'000'000, "2400")},
        {"the version at the start", atTheStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Server server(c.reply);
        CMemoryWatch run;
        std::optional<CMemoryWatch> check;
        std::chrono::steady_clock::time_point shown;
        RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
            const HWND button = user.Find(dialog, L"Check now");
            check.emplace();
            user.Click(button);
            user.Find(dialog, kAvailable);
            shown = std::chrono::steady_clock::now();
            check->Stop();
            server.Resume();
            user.WaitUntil("the server to stop sending", [&] { return server.GetReplyEnd().has_value(); });
        });
        EXPECT_LT(check->GetGrowth(), 16 * kMegabyte);
        EXPECT_LT(run.GetGrowth(), kModuleMemory);
        const Server::ReplyEnd end = server.GetReplyEnd().value();
        if (c.reply.holdsTheRest) {
            EXPECT_FALSE(end.isWhole) << "the check has not hung up";
        } else {
            EXPECT_TRUE(end.isWhole);
            EXPECT_LT(shown - end.time, 1s);
        }
    }
}

TEST_F(Update, DownloadHandsThePageToTheBrowser) {
    const std::filesystem::path note = GetSettingsPath() / "address.txt";
    const std::wstring browser = L"cmd /c echo %1 >\"" + note.wstring() + L'"';
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"http\\shell");
    ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", REG_SZ, browser.c_str(), 0),
              ERROR_SUCCESS);

    const Server server(Server::Page("2400"));
    RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
        user.Click(user.Find(dialog, L"Check now"));
        user.Click(user.Find(dialog, L"Download"));
        user.WaitUntil("the browser has the address", [&] {
            std::string address;
            std::ifstream(note) >> address;
            return address.starts_with("http://127.0.0.1:") && address.ends_with("/download.aspx");
        });
    });
}

TEST_F(Update, WithoutAServerTheCheckFails) {
    RunUpdateDialog([](CWindowDriver& user, HWND dialog) {
        user.Click(user.Find(dialog, L"Check now"));
        user.Find(dialog, kFailed);
    });
}

TEST_F(Update, ACheckThatCannotStartFailsAndLetsGoOfTheModule) {
    const Server server(Server::Page("2330"));
    for (const char* refused : {"SetTimer", "GetModuleHandleExW", "CreateThread", "InternetOpenW",
                                "InternetConnectW", "HttpOpenRequestW", "_beginthreadex"}) {
        SCOPED_TRACE(refused);
        m_module.emplace(GetModulePath());
        const std::vector<Import> imports = ListImports(GetModuleHandleW(GetModulePath().c_str()));
        const auto import = std::ranges::find(imports, refused, &Import::name);
        ASSERT_NE(import, imports.end());

        RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
            const HWND button = user.Find(dialog, L"Check now");
            import->Redirect(reinterpret_cast<void*>(&Refuse));
            user.Click(button);
            user.Find(dialog, kFailed);
        });
        m_module.reset();
        ASSERT_TRUE(WaitForUnloading());
    }
    EXPECT_TRUE(server.GetRequests().empty());
}

TEST_F(Update, OnlyOKStoresTheAutomaticCheck) {
    for (const std::wstring_view button : {L"Cancel", L"OK"}) {
        RunUpdateDialog([&](CWindowDriver& user, HWND dialog) {
            user.Click(user.Find(dialog, L"Automatically check for updates"));
            user.Click(user.Find(dialog, button));
            user.WaitForClose(dialog);
        });
        EXPECT_EQ(ReadPreferences().IsOn(pref::kCheckForUpdates), button == L"OK");
    }
}

// The two pauses give a fault the time to show, three ticks of the checker; no pass depends on them.
TEST_F(Update, AScheduledCheckReportsOnceAndNotOverAnotherDialog) {
    StorePreference(pref::kCheckForUpdates, true);
    Server server(Server::Page("2340"));
    server.Hold();
    Accepted([&](MainWindow main) {
        CWindowDriver& user = main.user;
        main.Click(L"About");
        const HWND about = user.WaitForWindow(L"About Vellumatrix");
        WaitForRequest(user, server);
        server.Resume();
        std::this_thread::sleep_for(1500ms);
        EXPECT_FALSE(IsShowing(L"Update"));
        user.Click(user.Find(about, L"OK"));

        const HWND dialog = user.WaitForWindow(L"Update");
        user.Find(dialog, L"New version: 2.3.4 (build 2340)");
        EXPECT_NEAR(ReadPreferences().GetValue(pref::kLastUpdateCheck), GetHour(), 1);
        user.Click(user.Find(dialog, L"Cancel"));
        user.WaitForClose(dialog);
        std::this_thread::sleep_for(1500ms);
        EXPECT_FALSE(IsShowing(L"Update"));
    });
    EXPECT_EQ(server.GetRequests().size(), 1U);
}

TEST_F(Update, SwitchedOffTheWindowAsksNobodyAndStillRemovesTheReplacedModule) {
    const std::filesystem::path replaced = GetModulePath() += ".old";
    ASSERT_TRUE(std::ofstream(replaced) << "an earlier build");
    const Server server(Server::Page("2340"));
    Accepted([](MainWindow main) {
        main.Click(L"About");
        main.user.Click(main.user.Find(main.user.WaitForWindow(L"About Vellumatrix"), L"Check for Updates"));
        const HWND dialog = main.user.WaitForWindow(L"Update");
        main.user.Find(dialog, L"The update information has not been checked");
        main.user.Click(main.user.Find(dialog, L"Cancel"));
    });
    EXPECT_TRUE(server.GetRequests().empty());
    EXPECT_FALSE(std::filesystem::exists(replaced));
}

TEST_F(Update, ASilentServerHoldsUpNeitherTheHostNorTheNextRunNorUnloading) {
    StorePreference(pref::kCheckForUpdates, true);
    for (const std::string reply : {"", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n24"}) {
        SCOPED_TRACE(reply);
        m_module.emplace(GetModulePath());
        {
            const Server server(reply, Server::Then::Stall);
            devhost::Document document = MakeSkin({120, 90});
            std::chrono::steady_clock::time_point cancelled;
            RunWindow(document, [&](MainWindow main) {
                WaitForRequest(main.user, server);
                cancelled = std::chrono::steady_clock::now();
                main.PressCancel();
            });
            EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 15s) << "the network's limit is 30 s";
            m_module.reset();

            // The first check may still be waiting.
            const Server answering(Server::Page("2330"));
            m_module.emplace(GetModulePath());
            RunUpdateDialog([](CWindowDriver& user, HWND dialog) {
                user.Click(user.Find(dialog, L"Check now"));
                user.Find(dialog, kUpToDate);
            });
            m_module.reset();
        }
        EXPECT_TRUE(WaitForUnloading());
    }
}

}  // namespace
}  // namespace vx::test
