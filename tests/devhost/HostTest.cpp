// The end-to-end tests trust the stand-in host to notice a misbehaving module. These show that it does.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "devhost/Host.h"
#include "devhost/Lab.h"

namespace devhost {
namespace {

// Runs a module whose start call is `start`.
Report RunStart(Document& document, abi::OSErr (*start)(abi::FilterRecord&), const Options& options = {}) {
    // The lambda below captures nothing and reaches the start call through this static, which each
    // run overwrites; two runs must therefore not overlap.
    static decltype(start) s_start;
    s_start = start;
    const auto entry = [](abi::Selector selector, void* block, std::intptr_t*, abi::OSErr* result) {
        auto& record = *static_cast<abi::FilterRecord*>(block);
        if (selector != abi::Selector::Start) return;
        *result = s_start(record);
        // The start call has set rectangles for its own advanceState calls. Left standing, they
        // would read as a request for a further piece.
        record.inRect = record.outRect = record.maskRect = {};
    };
    return RunFilter({.entry = entry}, document, options);
}

// Four bytes are one row of four pixels in a single plane at 8 bits. The guard-byte case relies on
// this, writing at index 4 just behind them.
abi::OSErr WhitenFirstRow(abi::FilterRecord& record) {
    record.outRect = {0, 0, 1, 4};
    // outData is used only after advanceState has succeeded, since that call serves the rectangle
    // just set.
    if (const abi::OSErr error = record.advanceState()) return error;
    std::fill_n(static_cast<std::uint8_t*>(record.outData), 4, 255);
    return abi::kNoError;
}

// The first `width` pixels of the first row at the greatest sample, in planes 0 to `planes` - 1.
abi::OSErr WhitenPlanes(abi::FilterRecord& record, int width, int planes) {
    record.outRect = {0, 0, 1, static_cast<std::int16_t>(width)};
    record.outLoPlane = 0;
    record.outHiPlane = static_cast<std::int16_t>(planes - 1);
    if (const abi::OSErr error = record.advanceState()) return error;
    // The planes lie interleaved and a single row needs no stride, so one run covers it: 3 pixels
    // in 2 planes are 6 samples.
    const int samples = width * planes;
    if (record.depth == 8)
        std::fill_n(static_cast<std::uint8_t*>(record.outData), samples, std::uint8_t{255});
    else
        std::fill_n(static_cast<std::uint16_t*>(record.outData), samples, std::uint16_t{abi::kMaxSample16});
    return abi::kNoError;
}

// An acquired suite counts as held until ReleaseSuite names it. That is left to the caller: the
// descriptor case below does it, the suite case leaves it out on purpose.
template <typename Suite>
const Suite& Acquire(const abi::FilterRecord& record) {
    const void* suite = nullptr;
    record.sSPBasic->AcquireSuite(Suite::kName, Suite::kVersion, &suite);
    return *static_cast<const Suite*>(suite);
}

// Each case breaks one rule and must yield exactly one violation whose text contains the given
// phrase, so a case has to keep the other rules.
TEST(StandInHost, NamesEachBrokenRule) {
    using Record = abi::FilterRecord;
    const struct {
        const char* violation;
        abi::OSErr (*start)(Record&);
        bool played = false;  // whether the host plays a descriptor
    } cases[] = {
        {"guard bytes",
         [](Record& record) {
             WhitenFirstRow(record);
             static_cast<std::uint8_t*>(record.outData)[4] = 0;
             return abi::kNoError;
         }},
        {"output rectangle leaves the document",
         [](Record& record) {
             record.outRect = {0, 0, 1, 5};
             return record.advanceState();
         }},
        {"output names a plane",
         [](Record& record) {
             record.outLoPlane = record.outHiPlane = 3;  // the protected transparency
             return WhitenFirstRow(record);
         }},
        {"unused slot",
         [](Record& record) {
             record.sSPBasic->unused2[0]();
             return abi::kNoError;
         }},
        {"another thread",
         [](Record& record) {
             // The join keeps the record alive for the thread and has the call made before the
             // start call returns.
             std::thread([&] { record.abortProc(); }).join();
             return abi::kNoError;
         }},
        {"1 suites never given back",
         [](Record& record) {
             Acquire<abi::AccessSuite>(record);
             return abi::kNoError;
         }},
        {"1 descriptors never given back",
         [](Record& record) {
             using Suite = abi::ActionDescriptorSuite;
             abi::DescriptorRef descriptor = nullptr;
             Acquire<Suite>(record).Make(&descriptor);
             // The suite goes back, so that the descriptor is the one thing still held and the
             // count of violations stays at one.
             record.sSPBasic->ReleaseSuite(Suite::kName, Suite::kVersion);
             return abi::kNoError;
         }},
        {"1 handles never given back",
         [](Record& record) {
             record.descriptorParameters->descriptor = nullptr;  // read, but not disposed of
             return abi::kNoError;
         },
         true},
        {"given back before",  // it stays in the record, so the host would dispose of it again
         [](Record& record) {
             record.handleProcs->dispose(record.descriptorParameters->descriptor);
             return abi::kNoError;
         },
         true},
        {"the played descriptor was left in the record",  // on a failure too
         [](Record&) { return abi::kHostInsufficient; }, true},
    };
    for (const auto& c : cases) {
        Document document = Document::Blank(ColorModel::Rgb, {4, 2}, 8);
        document.transparency.emplace(Size{4, 2}, 8);
        document.protectTransparency = true;
        const Report report =
            RunStart(document, c.start, c.played ? Options{.descriptor = Descriptor{}} : Options{});
        // An assertion that ends the test, because the next line indexes the first violation.
        ASSERT_EQ(report.violations.size(), 1U) << c.violation;
        EXPECT_NE(report.violations[0].find(c.violation), std::string::npos) << report.violations[0];
    }
}

// The about record is no filter record: a module that takes it for one writes where it may not.
TEST(StandInHost, NamesAWriteToTheAboutRecord) {
    const auto writes = [](abi::Selector, void* block, std::intptr_t*, abi::OSErr*) {
        static_cast<abi::FilterRecord*>(block)->bufferSpace = 0;
    };
    const auto reads = [](abi::Selector, void* block, std::intptr_t*, abi::OSErr* result) {
        *result = static_cast<abi::AboutRecord*>(block)->plugInRef ? abi::kNoError : abi::kParameterError;
    };
    const Report written = RunAbout({.entry = writes});
    ASSERT_EQ(written.violations.size(), 1U);
    EXPECT_NE(written.violations[0].find("the about record was written"), std::string::npos);
    // The opposite check: a module that only reads the record must not be reported.
    EXPECT_EQ(RunAbout({.entry = reads}).violations, std::vector<std::string>());
}

TEST(StandInHost, KeepsOutputOnlyOnSuccessAndBlendsItThroughTheSelection) {
    Document document = Document::Blank(ColorModel::Gray, {4, 2}, 8);
    document.Select({0, 0, 2, 1});
    // Pixel 0 stays fully selected, pixel 1 is at 51 of 255 and pixel 2 lies outside the
    // selection.
    document.selection->Set(1, 0, 51);
    const Document original = document;

    // The first row has already been whitened once when the second advanceState fails or reports a
    // cancel, so there is output that must not reach the document.
    const auto failLate = [](abi::FilterRecord& record) {
        WhitenFirstRow(record);
        return WhitenFirstRow(record);
    };
    EXPECT_EQ(RunStart(document, failLate, {.failAt = 2}).result, abi::kReadError);
    EXPECT_EQ(RunStart(document, failLate, {.cancelAt = 2}).result, abi::kUserCancelled);
    EXPECT_EQ(document, original);

    // The document is still unchanged here, so pixel 1 becomes 0 + (255 - 0) x 51 / 255 = 51.
    EXPECT_TRUE(RunStart(document, WhitenFirstRow).violations.empty());
    const CChannel& gray = document.colors[0];
    EXPECT_EQ((Samples{gray.Get(0, 0), gray.Get(1, 0), gray.Get(2, 0)}), (Samples{255, 51, 0}));
}

// As a host does that honours autoMask: at the end of the run, output = original + (result - original) x
// selection / 255 in every plane that the module may write; not at all once the module has cleared it.
TEST(StandInHost, BlendsThroughTheSelectionOnlyWhileAutoMaskIsSet) {
    const auto whiten = [](abi::FilterRecord& record) { return WhitenPlanes(record, 3, 2); };
    const auto clearAndWhiten = [](abi::FilterRecord& record) {
        record.autoMask = false;
        return WhitenPlanes(record, 3, 2);
    };
    for (const int depth : {8, 16}) {
        const int max = depth == 8 ? 255 : abi::kMaxSample16;
        for (const bool clears : {false, true}) {
            SCOPED_TRACE(testing::Message() << depth << " bits, cleared " << clears);
            Document document = Document::Blank(ColorModel::Gray, {3, 1}, depth);
            document.transparency.emplace(Size{3, 1}, depth);
            document.Select({0, 0, 3, 1});
            document.selection->Set(1, 0, 128);
            document.selection->Set(2, 0, 0);
            // The unary plus turns each lambda into a function pointer, so both arms of the
            // conditional have one type.
            EXPECT_TRUE(RunStart(document, clears ? +clearAndWhiten : +whiten).violations.empty());

            // Adding 127 rounds to the nearest: at 8 bits (255 x 128 + 127) / 255 = 32767 / 255,
            // which gives 128. The original is 0 and drops out of the formula.
            const int half = (max * 128 + 127) / 255;
            const Samples expected = clears ? Samples{max, max, max} : Samples{max, half, 0};
            for (const CChannel* plane : {&document.colors[0], &*document.transparency})
                EXPECT_EQ((Samples{plane->Get(0, 0), plane->Get(1, 0), plane->Get(2, 0)}), expected);
        }
    }
}

// Each classic getter is asked for each kind of key, and answers what it read or -1 for a refusal.
TEST(StandInHost, AStrictHostRefusesAClassicGetterOfAnotherKind) {
    // Static so that the lambda, which captures nothing, can fill it; it is cleared before each
    // run.
    static std::vector<double> s_read;
    const auto readEach = [](abi::FilterRecord& record) {
        const abi::DescriptorParameters& scripting = *record.descriptorParameters;
        const abi::ReadDescriptorProcs& procs = *scripting.readProcs;
        FourCCId keys[] = {0};
        const abi::ReadToken token = procs.open(scripting.descriptor, keys);
        FourCCId key = 0;
        FourCCId type = 0;
        std::int32_t flags = 0;
        // Each key is read four times, once by each getter; getKey moves on, the getters do not.
        // Four keys therefore leave 16 numbers.
        while (procs.getKey(token, &key, &type, &flags)) {
            std::int32_t integer = 0;
            double number = 0;
            FourCCId unit = 0;
            abi::Boolean flag = 0;
            // A getter returns an error code, and a code other than 0 is recorded as -1. None of
            // the played values is -1, so the two cannot be confused.
            s_read.push_back(procs.getInteger(token, &integer) ? -1 : integer);
            s_read.push_back(procs.getFloat(token, &number) ? -1 : number);
            s_read.push_back(procs.getUnitFloat(token, &unit, &number) ? -1 : number);
            s_read.push_back(procs.getBoolean(token, &flag) ? -1 : flag);
        }
        procs.close(token);
        // The pointer is cleared as the handle is disposed of: left there, it would be given back
        // a second time, and the host would report it.
        record.handleProcs->dispose(std::exchange(record.descriptorParameters->descriptor, nullptr));
        return abi::kNoError;
    };
    const Descriptor played{{FourCC("long"), 3},
                            {FourCC("doub"), Float{4.5}},
                            {FourCC("UntF"), Percent{6}},
                            {FourCC("bool"), true}};
    for (const bool strict : {false, true}) {
        s_read.clear();
        Document document = Document::Blank(ColorModel::Rgb, {1, 1}, 8);
        EXPECT_TRUE(
            RunStart(document, readEach, {.descriptor = played, .strictGetters = strict}).violations.empty());
        // Read in rows of four, one row for each key, in the order integer, float, unit float,
        // boolean. A lenient host converts: 4.5 answers 4, 4.5, 4.5 and 1. A strict one leaves the
        // diagonal 3, 4.5, 6 and 1.
        const std::vector<double> lenient{3, 3, 3, 1, 4, 4.5, 4.5, 1, 6, 6, 6, 1, 1, 1, 1, 1};
        const std::vector<double> refusing{3, -1, -1, -1, -1, 4.5, -1, -1, -1, -1, 6, -1, -1, -1, -1, 1};
        EXPECT_EQ(s_read, strict ? refusing : lenient);
    }
}

// At 8 bits L is scaled by 2.55 and a and b are shifted by 128. For red that is 54.29 x 2.55 =
// 138.4, 80.81 + 128 = 208.8 and 69.89 + 128 = 197.9, each then rounded.
TEST(StandInHost, ConvertsLabInTheHostsEncoding) {
    // sRGB red is L 54.29, a 80.81, b 69.89.
    EXPECT_EQ(RgbToLab({255, 0, 0}, 8), (Samples{138, 209, 198}));
    EXPECT_EQ(RgbToLab({32768, 32768, 32768}, 16), (Samples{32768, 16384, 16384}));
    EXPECT_EQ(LabToRgb({32768, 16384, 16384}, 16), (Samples{32768, 32768, 32768}));
    // L 128 of 255 is about 50.2, whose sRGB gray is 119 and not 128, since L is not proportional
    // to the sRGB sample.
    EXPECT_EQ(LabToRgb({128, 128, 128}, 8), (Samples{119, 119, 119}));
}

}  // namespace
}  // namespace devhost
