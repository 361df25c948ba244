#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace vx::test {

// What the system can refuse. On Windows only files do.
enum class Resource { Memory, Thread, File };

// Which request is refused, counted from 1 over all threads.
struct Failure {
    Resource resource;
    int number;
    bool lasts;  // every later one is refused too: the memory stays full, the drive stays away
};

// Brings a failure about while it lives. Where `counts` is given, only the requests for which it holds count.
class CScopedFailure {
public:
    explicit CScopedFailure(const Failure& failure, bool (*counts)() = nullptr)
        : m_failure(failure), m_counts(counts) {
        s_current = this;
    }
    ~CScopedFailure() { s_current = nullptr; }
    CScopedFailure(const CScopedFailure&) = delete;
    CScopedFailure& operator=(const CScopedFailure&) = delete;

    bool HasStruck() const { return m_requests >= m_failure.number; }

    // Counts one request. Any thread.
    static bool Refuses(Resource resource) {
        CScopedFailure* scope = s_current;
        if (!scope || resource != scope->m_failure.resource) return false;
        if (scope->m_counts && !scope->m_counts()) return false;
        const int number = ++scope->m_requests;
        return scope->m_failure.lasts ? number >= scope->m_failure.number : number == scope->m_failure.number;
    }

private:
    static inline CScopedFailure* s_current = nullptr;
    const Failure m_failure;
    bool (*const m_counts)();
    std::atomic<int> m_requests = 0;
};

// Makes one attempt for each request in turn, until one gets through without meeting its failure. `attempt`
// tells whether it met it.
inline void FailEachInTurn(Resource resource, bool lasts,
                           const std::function<bool(const Failure&)>& attempt) {
    int struck = 0;
    for (; !testing::Test::HasFailure(); ++struck) {
        SCOPED_TRACE(testing::Message() << "request " << struck + 1 << (lasts ? " and all after it" : ""));
        if (!attempt({resource, struck + 1, lasts})) break;
    }
    EXPECT_TRUE(struck > 0 || testing::Test::HasFailure()) << "nothing was made to fail";
}

}  // namespace vx::test
