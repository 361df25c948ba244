/*
 * Drives the module's entry point through whole host runs and checks the result, the recorded
 * values and the picture. A callback takes the place of the window: its return value, or what it
 * throws, decides how the run ends. RunWithWindow sets it and asks for the dialog. A picture that
 * one run changes stays changed for the next run of the same test.
 */
#include "host/Selectors.h"

#include <gtest/gtest.h>

#include <new>

#include "devhost/Host.h"
#include "devhost/Lab.h"
#include "host/HostError.h"
#include "support/HostDocuments.h"
#include "support/WindowlessModule.h"

namespace vx::test {
namespace {

class Selectors : public testing::Test, public CWindowlessModule {
protected:
    devhost::Report RunWithWindow(Window window) {
        m_window = std::move(window);
        devhost::Report report =
            devhost::RunFilter({.entry = Entry}, m_document, {.playInfo = abi::PlayInfo::ShowDialog});
        EXPECT_EQ(report.violations, std::vector<std::string>());
        return report;
    }

    // Must stay before m_document, which is copied from it when the fixture is built.
    const devhost::Document m_original = MakeSkin({64, 48});
    devhost::Document m_document = m_original;
};

TEST_F(Selectors, PrepareGivesBackMemoryAndContinueEndsTheRequests) {
    const auto entry = [](abi::Selector selector, void* block, std::intptr_t* data, abi::OSErr* result) {
        auto& record = *static_cast<abi::FilterRecord*>(block);
        // Start is handled here and not passed on, so Entry sees only the other selectors.
        if (selector == abi::Selector::Start) {
            EXPECT_EQ(record.maxSpace, 0);
            EXPECT_EQ(record.bufferSpace, 0);
            record.inRect = record.outRect = {0, 0, 1, 1};  // makes the host call continue
            return;
        }
        // 77 is a mark: if Entry writes any other value to the result, even kNoError, the host is
        // given kParameterError.
        abi::OSErr untouched = 77;
        Entry(selector, block, data, &untouched);
        *result = untouched == 77 ? abi::kNoError : abi::kParameterError;
    };
    const devhost::Report report = devhost::RunFilter({.entry = entry}, m_document);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(report.violations, std::vector<std::string>());
}

TEST_F(Selectors, OkRecordsTheValuesAndFiltersOnlyTheCurrentLayer) {
    // The new layer has to come first, while m_document is still equal to the original; the second
    // run changes it.
    for (const OutputTarget output : {OutputTarget::NewLayer, OutputTarget::CurrentLayer}) {
        const devhost::Report report = RunWithWindow([&](CApplication& application) {
            application.GetSession().GetValueList().SetValue(param::kOutput, output);
            return true;
        });
        EXPECT_EQ(report.result, 0);
        ASSERT_TRUE(report.recorded);
        EXPECT_EQ(report.recorded->front(),
                  (devhost::DescriptorEntry{param::kOutput, static_cast<int>(output)}));
        EXPECT_EQ(m_document == m_original, output == OutputTarget::NewLayer);
    }
}

// Without the window the analysis reads single rows, and these are longer than one call of the host converts.
TEST_F(Selectors, AVeryWideLabPictureComesOutTheSameWithAndWithoutTheWindow) {
    m_document = MakeSkin({12'000, 41});
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 11'000; ++x) m_document.colors[2].Set(x, y, 255);
    devhost::ToggleLab(m_document);
    // Copied after the change to Lab, so both runs start from identical pixels.
    devhost::Document silent = m_document;

    EXPECT_EQ(devhost::RunFilter({.entry = Entry}, silent).result, 0);
    EXPECT_EQ(RunWithWindow([](CApplication&) { return true; }).result, 0);
    EXPECT_TRUE(silent == m_document);
}

TEST_F(Selectors, WhateverEndsTheRunBecomesAResult) {
    // No exception may leave Entry: bad_alloc and CHostError become codes of their own, and the
    // thrown int becomes kBadFilterParameters. The lambdas that only throw name their return type,
    // which would otherwise be void.
    const struct {
        Window window;
        abi::OSErr expected;
    } cases[] = {
        {[](CApplication&) { return false; }, abi::kUserCancelled},
        {[](CApplication&) -> bool { throw std::bad_alloc(); }, abi::kOutOfMemory},
        {[](CApplication&) -> bool { throw CHostError(abi::kHostInsufficient); }, abi::kHostInsufficient},
        {[](CApplication&) -> bool { throw 1; }, abi::kBadFilterParameters},
    };
    for (const auto& c : cases) {
        const devhost::Report report = RunWithWindow(c.window);
        EXPECT_EQ(report.result, c.expected);
        EXPECT_FALSE(report.recorded);
    }
}

TEST_F(Selectors, TheAboutCallHasAnEmptyPicture) {
    // Stays empty if the window is never called, and so tells that case from a picture of size
    // zero.
    std::optional<Size> seen;
    m_window = [&](CApplication& application) {
        seen = application.GetDataProvider().GetSize();
        return true;
    };
    const devhost::Report report = devhost::RunAbout({.entry = Entry});
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(report.violations, std::vector<std::string>());
    EXPECT_EQ(seen, Size{});
}

}  // namespace
}  // namespace vx::test
