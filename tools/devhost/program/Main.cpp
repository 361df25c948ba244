/*
 * Runs a filter module on a picture from the command line and turns the outcome into an exit
 * status. Run() loads the module, opens the picture with its selection, settles the output path,
 * runs the filter and judges its report before a picture is written. The same document goes into
 * the run and then into the output file. Failures travel as exceptions: WithFile() adds the file's
 * name to them, and wmain() prints them and returns 1.
 */
#include <cstdio>
#include <stdexcept>

#include <io.h>

#include "devhost/Lab.h"
#include "devhost/ModuleFile.h"
#include "devhost/PictureFile.h"
#include "devhost/program/CommandLine.h"

namespace devhost {
namespace {

namespace fs = std::filesystem;

// kDone has to stay zero, since Run() tests a status as a condition.
enum ExitStatus { kDone = 0, kFailed = 1, kCancelled = 2 };

// Runs a step that concerns a file, and names the file if it fails.
template <typename Step>
auto WithFile(const char* verb, const fs::path& path, Step step) {
    // The errors that std::filesystem throws derive from std::runtime_error too, so they also get
    // the file's name.
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("cannot ") + verb + " " + ToUtf8(path.native()) + ": " +
                                 error.what());
    }
}

fs::path FindDefaultModule() {
    std::wstring program(32768, L'\0');
    // The call returns the length without the terminator, so resizing cuts the buffer to the path
    // itself.
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    const fs::path folder = fs::path(program).parent_path();
    const fs::path beside = folder / L"Vellumatrix.8bf";
    // The second place is not checked here; if the module is not there either, loading it fails
    // with this path in the message.
    return fs::exists(beside) ? beside : folder.parent_path() / beside.filename();
}

CChannel ReadSelection(const fs::path& path, Size size) {
    const Document mask = ReadPicture(path);
    if (mask.GetSize() != size) throw std::runtime_error("it differs from the picture in size");
    const CChannel& brightness = mask.colors[mask.colors.size() / 2];  // grey, or green
    CChannel selection(size, 8);
    // Scales to 0..255, rounding down: with a maximum of 1000, a sample of 500 gives 127.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            selection.Set(x, y, brightness.Get(x, y) * 255 / brightness.GetMax());
    return selection;
}

Document OpenDocument(const CommandLine& line) {
    Document document = WithFile("read", line.picture, [&] { return ReadPicture(line.picture); });
    const Size size = document.GetSize();
    if ((line.layer || line.protectTransparency) && !document.transparency)
        document.transparency.emplace(size, document.GetDepth(), document.colors[0].GetMax());
    document.protectTransparency = line.protectTransparency;

    if (line.selectedArea) document.Select(*line.selectedArea);
    if (!line.selectionMask.empty())
        document.selection =
            WithFile("read", line.selectionMask, [&] { return ReadSelection(line.selectionMask, size); });
    if (document.GetSelectionBounds().IsEmpty()) throw std::runtime_error("nothing is selected");

    if (line.lab && document.model != ColorModel::Rgb)
        throw std::runtime_error("--lab needs a colour picture");
    if (line.lab) ToggleLab(document);
    return document;
}

// Settled before the run, so that nobody tunes a picture that cannot be saved.
fs::path ChooseOutput(const CommandLine& line, const Document& document) {
    fs::path output = line.output;
    if (output.empty())
        output = line.picture.parent_path() / (line.picture.stem().native() + L"-retouched.png");
    WithFile("write", output, [&] {
        std::error_code missing;
        // This overload reports an error through `missing` and returns false, so an output that
        // does not exist yet, or an empty mask path, raises no objection.
        if (fs::equivalent(output, line.picture, missing) ||
            fs::equivalent(output, line.selectionMask, missing))
            throw std::runtime_error("it is an input of this run");
        // A bare name such as out.png has an empty parent, which is no directory, so the path is
        // made absolute first.
        if (!fs::is_directory(fs::absolute(output).parent_path()))
            throw std::runtime_error("there is no such folder");
        CheckPictureFormat(output, document);
    });
    return output;
}

ExitStatus Judge(const Report& report) {
    for (const std::string& violation : report.violations)
        std::fprintf(stderr, "devhost: the module broke a rule: %s\n", violation.c_str());
    // Cancelling is judged before the other results, so it gives 2 even if a rule was broken.
    if (report.result == abi::kUserCancelled) {
        std::fputs("Cancelled; nothing was written.\n", stderr);
        return kCancelled;
    }
    if (report.result != abi::kNoError)
        std::fprintf(stderr, "devhost: the module failed with error %d\n", report.result);
    // A broken rule fails the run even when the module reported success.
    return report.result == abi::kNoError && report.violations.empty() ? kDone : kFailed;
}

// On a terminal the percentage counts up in place; elsewhere, as in a log, each step that moves it is a line.
auto MakeProgress() {
    // The closure remembers the last percentage. In a log, 1 and 2 of 300 both give 0, so only the
    // first is printed, which the start value of -1 lets through.
    return [isTerminal = _isatty(_fileno(stderr)) != 0, shown = -1](int done, int total) mutable {
        const int percent = 100 * done / total;
        if (done <= 0 || (!isTerminal && percent == shown)) return;
        shown = percent;
        if (isTerminal)
            std::fprintf(stderr, "\rFiltering: %3d%%%s", percent, done == total ? "\n" : "");
        else
            std::fprintf(stderr, "Filtering: %3d%%\n", percent);
    };
}

// The module leaves it to its host to make a new layer or document. Ours says so instead.
void NoteOutputChoice(const Report& report) {
    const DescriptorValue* choice = report.recorded ? FindValue(*report.recorded, FourCC("pdOu")) : nullptr;
    if (choice && *choice != DescriptorValue(0))
        std::fputs("The output is a new layer or document, so the module wrote no pixels.\n", stderr);
}

ExitStatus Run(const CommandLine& line) {
    if (line.help) {
        std::fputs(kUsage, stdout);
        return kDone;
    }
    const fs::path modulePath = line.module.empty() ? FindDefaultModule() : line.module;
    const CModuleFile file = WithFile("load", modulePath, [&] { return CModuleFile(modulePath); });
    // The about box needs no picture, so this returns before one is opened.
    if (line.about) return Judge(RunAbout(file.GetModule()));

    Document document = OpenDocument(line);
    const fs::path output = ChooseOutput(line, document);
    Options options{.playInfo = line.silent ? abi::PlayInfo::Silent : abi::PlayInfo::ShowDialog,
                    .onProgress = MakeProgress()};
    if (!line.values.empty()) options.descriptor = line.values;
    const Report report = RunFilter(file.GetModule(), document, options);
    // Any status but kDone ends the run here, with no picture written.
    if (const ExitStatus status = Judge(report)) return status;

    NoteOutputChoice(report);
    // A second toggle undoes the one in OpenDocument(), so it has to come before the picture is
    // written.
    if (line.lab) ToggleLab(document);
    WithFile("write", output, [&] { WritePicture(output, document); });
    std::printf("Wrote %s\n", ToUtf8(output.native()).c_str());
    return kDone;
}

}  // namespace
}  // namespace devhost

int wmain(int count, wchar_t** arguments) {
    try {
        return devhost::Run(devhost::ParseCommandLine({arguments + 1, arguments + count}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "devhost: %s\n", error.what());
        return devhost::kFailed;
    }
}
