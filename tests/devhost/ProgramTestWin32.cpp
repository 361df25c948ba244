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

// A grey TIFF of 3 x 2 pixels, 10 20 30 over 40 50 60, tagged with this orientation and compression (1,
// none, makes those the pixels).
std::string MakeTaggedTiff(int orientation, int compression = 1) {
    std::string file("II*\0\x0E\0\0\0", 8);
    file += std::string("\x0A\x14\x1E\x28\x32\x3C", 6);
    const int entries[][2] = {{256, 3}, {257, 2},           {258, 8}, {259, compression}, {262, 1},
                              {273, 8}, {274, orientation}, {277, 1}, {278, 2},           {279, 6}};
    const auto put16 = [&](int value) { file += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    put16(std::size(entries));
    for (const auto& [tag, value] : entries) {
        put16(tag), put16(3), put16(1), put16(0);  // one short
        put16(value), put16(0);
    }
    return file + std::string(4, '\0');  // no further directory
}

// The grey rows of a picture, as text.
std::string ShowRows(const Document& document) {
    std::string rows;
    const CChannel& grey = document.colors[0];
    for (int y = 0; y < grey.GetSize().height; ++y) {
        for (int x = 0; x < grey.GetSize().width; ++x) rows += std::to_string(grey.Get(x, y)) + " ";
        rows += "/ ";
    }
    return rows;
}

TEST(PictureFile, TurnsAPhotoUprightByItsOrientationTagAndLeavesTheFileAlone) {
    const vx::CTemporaryFolder folder;
    const char* const upright[] = {
        "10 20 30 / 40 50 60 / ",   "30 20 10 / 60 50 40 / ",   "60 50 40 / 30 20 10 / ",
        "40 50 60 / 10 20 30 / ",   "10 40 / 20 50 / 30 60 / ", "40 10 / 50 20 / 60 30 / ",
        "60 30 / 50 20 / 40 10 / ", "30 60 / 20 50 / 10 40 / ",
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string tiff = MakeTaggedTiff(orientation);
        folder.Write("tagged.tif", tiff);
        EXPECT_EQ(ShowRows(ReadPicture(folder.GetPath("tagged.tif"))), upright[orientation - 1])
            << orientation;
        EXPECT_EQ(folder.Read("tagged.tif"), tiff);
    }

    // A phone's JPEG, 16 x 8, dark on the left, stored with orientation 6 in a big-endian Exif block after
    // the JFIF one: upright it is 8 x 16, dark at the top.
    Document stored = Document::Blank(ColorModel::Rgb, {16, 8}, 8);
    for (CChannel& color : stored.colors)
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x) color.Set(x, y, 255);
    WritePicture(folder.GetPath("plain.jpg"), stored);
    std::string jpeg = folder.Read("plain.jpg");
    const std::string exif(
        "\xFF\xE1\0\x22"
        "Exif\0\0"
        "MM\0*\0\0\0\x08"
        "\0\x01"
        "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
        "\0\0\0\0",
        36);
    const std::size_t afterJfif =
        jpeg[3] == '\xE0' ? 4 + (std::uint8_t(jpeg[4]) << 8 | std::uint8_t(jpeg[5])) : 2;
    jpeg.insert(afterJfif, exif);
    folder.Write("phone.jpg", jpeg);
    const Document shown = ReadPicture(folder.GetPath("phone.jpg"));
    ASSERT_EQ(shown.GetSize(), (Size{8, 16}));
    EXPECT_LT(shown.colors[1].Get(4, 2), 40);
    EXPECT_GT(shown.colors[1].Get(4, 13), 215);
}

TEST(Program, RefusesBadInputInOneLineAndNeverOverwritesThePicture) {
    const vx::CTemporaryFolder folder;
    WritePicture(folder.GetPath("deep.png"), MakePattern(ColorModel::Rgb, 16, false));
    folder.Write("text.jpg", "not a picture");
    folder.Write("jpeg.tif", MakeTaggedTiff(1, 7));
    const std::string picture = folder.Read("deep.png");

    const struct {
        const wchar_t* arguments;
        const char* complaint;
    } cases[] = {
        {L"", "no picture given"},
        {L"missing.jpg", "cannot read missing.jpg: there is no such file"},
        {L"text.jpg", "cannot read text.jpg: it is damaged"},
        {L"jpeg.tif", "cannot read jpeg.tif: its TIFF pixels are JPEG-compressed"},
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
