#include <gtest/gtest.h>

#include <cstdlib>

#include "devhost/PictureFile.h"
#include "support/TemporaryFolder.h"

namespace devhost {
namespace {

// Every sample differs from its neighbours in place and in channel, and both ends of the range occur.
Document MakePattern(ColorModel model, int depth, bool transparency) {
    constexpr Size kSize{7, 5};
    Document document = Document::Blank(model, kSize, depth);
    int next = 0;
    const auto fill = [&](CChannel& channel) {
        for (int y = 0; y < kSize.height; ++y)
            for (int x = 0; x < kSize.width; ++x) channel.Set(x, y, 4099 * next++ % channel.GetMax());
        channel.Set(1, 1, channel.GetMax());
    };
    for (CChannel& color : document.colors) fill(color);
    if (transparency) fill(document.transparency.emplace(kSize, depth));
    return document;
}

TEST(PictureFile, KeepsDepthAndTransparency) {
    const vx::CTemporaryFolder folder;
    for (const char* name : {"picture.png", "picture.TIF"}) {
        for (const int depth : {8, 16}) {
            for (const bool transparency : {false, true}) {
                const Document written = MakePattern(ColorModel::Rgb, depth, transparency);
                WritePicture(folder.GetPath(name), written);
                EXPECT_TRUE(ReadPicture(folder.GetPath(name)) == written) << name << depth << transparency;
            }
            // An encoder without a grey format gets three equal colours.
            const Document gray = MakePattern(ColorModel::Gray, depth, false);
            WritePicture(folder.GetPath(name), gray);
            EXPECT_TRUE(ReadPicture(folder.GetPath(name)).colors.back() == gray.colors[0]) << name << depth;
        }
    }
}

TEST(Program, RefusesBadInputInOneLineAndNeverOverwritesThePicture) {
    const vx::CTemporaryFolder folder;
    WritePicture(folder.GetPath("deep.png"), MakePattern(ColorModel::Rgb, 16, false));
    folder.Write("text.jpg", "not a picture");
    const std::string picture = folder.Read("deep.png");

    const struct {
        const wchar_t* arguments;
        const char* complaint;
    } cases[] = {
        {L"", "no picture given"},
        {L"missing.jpg", "cannot read missing.jpg: there is no such file"},
        {L"text.jpg", "cannot read text.jpg: it is damaged"},
        {L"deep.png --fast", "unknown option --fast"},
        {L"deep.png stvB=much", "stvB=much needs a whole number"},
        {L"deep.png --select 50,50,5,5", "nothing is selected"},
        {L"deep.png --module text.jpg", "cannot load text.jpg"},
        {L"deep.png --output out.jpg", "JPEG holds neither 16 bits nor transparency"},
        {L"deep.png --output .\\DEEP.png", "it is an input of this run"},
    };
    const std::wstring program = std::filesystem::path("Z:" DEVHOST_PATH).make_preferred();
    for (const auto& c : cases) {
        const std::wstring command = L"cd /d \"" + folder.GetPath() + L"\" && \"" + program +
                                     L"\" --silent " + c.arguments + L" 2>errors.txt";
        EXPECT_EQ(_wsystem(command.c_str()), 1) << c.complaint;
        const std::string errors = folder.Read("errors.txt");
        EXPECT_NE(errors.find(c.complaint), std::string::npos) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    EXPECT_EQ(folder.Read("deep.png"), picture);
}

}  // namespace
}  // namespace devhost
