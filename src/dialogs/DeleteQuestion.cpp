#include "dialogs/DeleteQuestion.h"

#include <algorithm>

#include "model/Texts.h"

namespace vx {
namespace {

constexpr std::size_t kMostNames = 4;

std::wstring QuoteName(const CPreset& preset) {
    return L'\'' + preset.GetName() + L'\'';
}

std::wstring AskAbout(const std::wstring& what) {
    return text::kDeleteQuestion + what + L'?';
}

}  // namespace

std::wstring GetDeleteSelectedQuestion(const CPreset& selected) {
    return AskAbout(text::kDeleteSelectedPreset + QuoteName(selected));
}

std::wstring GetDeleteCheckedQuestion(std::span<const CPreset> checked) {
    if (checked.size() == 1) return AskAbout(text::kDeleteCheckedPreset + QuoteName(checked.front()));

    std::wstring question = AskAbout(std::to_wstring(checked.size()) + text::kDeleteCheckedPresets) + L'\n';
    for (const CPreset& preset : checked.first(std::min(checked.size(), kMostNames)))
        question += L'\n' + QuoteName(preset);
    if (checked.size() > kMostNames) question += L"\n...";
    return question;
}

}  // namespace vx
