#include "platform/CaseMapping.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace vx {
namespace {

// A locale of its own, so that the process's stays as it was.
class CUnicodeLocale {
public:
    CUnicodeLocale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
        // Without it the classic locale still lowers A to Z.
        if (!m_locale) m_locale = newlocale(LC_CTYPE_MASK, "C", nullptr);
    }
    CUnicodeLocale(const CUnicodeLocale&) = delete;
    CUnicodeLocale& operator=(const CUnicodeLocale&) = delete;
    ~CUnicodeLocale() { freelocale(m_locale); }

    locale_t Get() const { return m_locale; }

private:
    locale_t m_locale;
};

}  // namespace

std::wstring LowerCase(std::wstring_view text) {
    static const CUnicodeLocale locale;
    std::wstring lower(text);
    std::ranges::transform(lower, lower.begin(), [](wchar_t c) {
        return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale.Get()));
    });
    return lower;
}

}  // namespace vx
