#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace devhost {

// Rows lent to the module, with guard bytes before, between and after them.
class CGuardedBuffer {
public:
    void Lend(std::size_t usedRowBytes, int rows) {
        m_usedRowBytes = usedRowBytes;
        m_rows = rows;
        m_lent = true;
        // Every other buffer starts elsewhere, so a pointer kept from the last request gives wrong pixels.
        m_start = m_start == kGuardBytes ? 2 * kGuardBytes : kGuardBytes;
        m_bytes.resize(std::max(m_bytes.size(), m_start + GetRowBytes() * rows));
        for (int y = 0; y <= rows; ++y) std::fill_n(Row(y) - kGuardBytes, kGuardBytes, kGuard);
    }

    std::uint8_t* Row(int y) { return m_bytes.data() + m_start + y * GetRowBytes(); }
    std::size_t GetRowBytes() const { return m_usedRowBytes + kGuardBytes; }

    // Ends the loan; false when a guard was overwritten.
    bool TakeBack() {
        if (!std::exchange(m_lent, false)) return true;
        for (int y = 0; y <= m_rows; ++y)
            if (std::count(Row(y) - kGuardBytes, Row(y), kGuard) != kGuardBytes) return false;
        return true;
    }

private:
    static constexpr int kGuardBytes = 12;
    static constexpr std::uint8_t kGuard = 0xA5;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_start = 0;
    std::size_t m_usedRowBytes = 0;
    int m_rows = 0;
    bool m_lent = false;
};

}  // namespace devhost
