// Usage: bench MODULE PICTURE WHAT THREADS [ID=VALUE ...]
//
// PICTURE is a line "width height depth" and then the host's samples, plane after plane. WHAT is
//     module    the start call of the built module
//     fast      the same call with the time of each stage, on one thread
//     plain     the same again with the plain stages
//     window    the built module with its window, and how soon the preview follows a slider
//     drag-fast, drag-actual, drag-accurate
//               the same, and how the preview keeps up with a slider that is dragged: at the zoom that the
//               window opens with in Fast Preview, at 100 %, and at that zoom in Accurate
// Prints one figure a line, after its name and a tab. Run it in a throw-away Wine prefix: it replaces the
// user's settings.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/ProductTables.h"
#include "bench/LinkedModule.h"
#include "bench/PreviewDrag.h"
#include "bench/PreviewLatency.h"
#include "bench/StageClock.h"
#include "devhost/ModuleFile.h"
#include "model/Preferences.h"
#include "platform/Files.h"
#include "platform/Win32.h"

#include <psapi.h>

namespace bench {
namespace {

using namespace vx;

void Print(const std::string& name, double figure) {
    std::printf("%s\t%.10g\n", name.c_str(), figure);
}

std::span<std::uint8_t> BytesOf(devhost::CChannel& channel) {
    const Size size = channel.GetSize();
    return {channel.Address(0, 0), std::size_t{1} * size.width * size.height * channel.GetSampleBytes()};
}

devhost::Document ReadDocument(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Size size;
    int depth = 0;
    if (!(file >> size.width >> size.height >> depth).ignore()) throw std::runtime_error("no such picture");
    auto document = devhost::Document::Blank(devhost::ColorModel::Rgb, size, depth);
    for (devhost::CChannel& channel : document.colors)
        file.read(reinterpret_cast<char*>(BytesOf(channel).data()), std::ssize(BytesOf(channel)));
    if (!file) throw std::runtime_error("the picture is cut short");
    return document;
}

std::uint32_t Fingerprint(devhost::Document& document) {
    std::uint32_t hash = 2166136261;
    for (devhost::CChannel& channel : document.colors)
        for (const std::uint8_t byte : BytesOf(channel)) hash = (hash ^ byte) * 16777619;
    return hash;
}

// A user who has accepted the agreement and never run the filter.
void PrepareSettings(int threads, PreviewMode mode) {
    const CSettingsFolder folder(GetUserDataFolder());
    std::filesystem::remove(std::filesystem::path(folder.GetPath()) / kLastUsedFileName);
    CPreferences preferences(folder);
    DefinePreferences(preferences);
    preferences.SetValue(pref::kLicenseAccepted, true);
    preferences.SetValue(pref::kCheckForUpdates, false);
    preferences.SetValue(pref::kThreadCount, threads);
    preferences.SetValue(pref::kPreviewMode, static_cast<int>(mode));
    if (!preferences.WritePreferences()) throw std::runtime_error("cannot write the preferences");
}

devhost::Descriptor ParseValues(std::span<char*> arguments) {
    devhost::Descriptor values;
    for (const std::string text : arguments) {
        const char id[5] = {text.at(0), text.at(1), text.at(2), text.at(3)};
        PutValue(values, FourCC(id), std::stoi(text.substr(5)));
    }
    return values;
}

PROCESS_MEMORY_COUNTERS MemoryNow() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

void TimeStartCall(const devhost::Module& module, devhost::Document& document, devhost::Options options) {
    std::size_t hostBytes = 0;  // the host has made its copies of the picture when it hands over the record
    options.adjustRecord = [&](abi::FilterRecord&) { hostBytes = MemoryNow().WorkingSetSize; };
    const devhost::Report report = RunFilter(module, document, options);
    if (report.result != abi::kNoError || !report.violations.empty())
        throw std::runtime_error("the run failed");

    Print("seconds", report.startSeconds);
    Print("peak bytes", static_cast<double>(MemoryNow().PeakWorkingSetSize - hostBytes));
    Print("fingerprint", Fingerprint(document));
}

std::optional<DragView> ParseDragView(const std::string& what) {
    if (what == "drag-fast") return DragView::FitFast;
    if (what == "drag-actual") return DragView::ActualSize;
    if (what == "drag-accurate") return DragView::FitAccurate;
    return std::nullopt;
}

void Run(std::span<char*> arguments) {
    if (arguments.size() < 4)
        throw std::runtime_error("usage: bench MODULE PICTURE WHAT THREADS [ID=VALUE ...]");
    devhost::Document document = ReadDocument(arguments[1]);
    const std::string what = arguments[2];
    const int threads = std::stoi(arguments[3]);
    devhost::Options options = {.descriptor = ParseValues(arguments.subspan(4))};
    PrepareSettings(threads, what == "drag-accurate" ? PreviewMode::Accurate : PreviewMode::Fast);

    if (what == "module") {
        TimeStartCall(devhost::CModuleFile(arguments[0]).GetModule(), document, options);
    } else if (what == "window") {
        options.playInfo = abi::PlayInfo::ShowDialog;
        const auto run = [&](const devhost::Module& module) { TimeStartCall(module, document, options); };
        Print("preview seconds", MeasurePreviewLatency(devhost::CModuleFile(arguments[0]).GetModule(), run));
    } else if (const std::optional<DragView> view = ParseDragView(what)) {
        options.playInfo = abi::PlayInfo::ShowDialog;
        const auto run = [&](const devhost::Module& module) { TimeStartCall(module, document, options); };
        const DragFigures drag = MeasureDrag(devhost::CModuleFile(arguments[0]).GetModule(), *view, run);
        Print("longest gap seconds", drag.longestGap);
        Print("release to last seconds", drag.releaseToLast);
        Print("pictures", drag.pictures);
        Print("final picture shown", drag.finalShown ? 1 : 0);
    } else if ((what == "fast" || what == "plain") && threads == 1) {
        const CStageClock clock(what == "fast" ? ChooseKernels() : Kernels());
        TimeStartCall(LinkedModule(clock.GetKernels()), document, options);
        for (const auto& [stage, seconds] : clock.GetSeconds()) Print("stage " + stage, seconds);
    } else {
        throw std::runtime_error("cannot measure that");
    }
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    try {
        bench::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
