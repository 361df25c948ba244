/*
 * Checks the picture reader and writer and the command-line program against files made on the spot
 * in a temporary folder. The reader is tried on pictures that WritePicture has just written and on
 * TIFF and JPEG bytes assembled by hand, which gives control over orientation, compression and
 * strips. Those layouts rest on counted offsets, so a change to one part has to be carried through
 * to the offsets that point past it. The last test starts the program through the command shell
 * and judges it by exit status, error text and the untouched input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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
        // The counter runs on from channel to channel. At 8 bits 4099 % 255 = 19, so the first
        // channel starts 0, 19, 38 and the second, at sample 35, with 155. The remainder never
        // reaches the maximum, which is why that is set separately below.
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
            // The last colour is either the single gray channel or the third of three equal ones,
            // so the check holds for both kinds of encoder.
            EXPECT_TRUE(ReadPicture(folder.GetPath(name)).colors.back() == gray.colors[0]) << name << depth;
        }
    }
}

// A grey TIFF of 3 x 2 pixels, 10 20 30 over 40 50 60, tagged with this orientation and compression (1,
// none, makes those the pixels).
std::string MakeTaggedTiff(int orientation, int compression = 1) {
    // The directory starts at 0x0E = 14, after 8 bytes of header and 6 of pixels. The explicit
    // lengths are needed because the string would otherwise end at the first zero byte.
    std::string file("II*\0\x0E\0\0\0", 8);
    file += std::string("\x0A\x14\x1E\x28\x32\x3C", 6);
    // Pairs of tag and value, in the ascending order of tags that TIFF asks for. Tags 273 and 279
    // place the one strip at offset 8 with 6 bytes, just where the pixels went.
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
    // Indexed by orientation - 1. From orientation 5 on, width and height change places, so 3 x 2
    // pixels come out as three rows of two.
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
    // After the 2 marker bytes come 0x22 = 34 bytes: 2 for the length itself, 6 for the Exif name
    // and 26 of TIFF (8 header, 2 count, 12 entry, 4 end). The literal is split before Exif
    // because the hex escape in front would otherwise take in the E as a digit.
    const std::string exif(
        "\xFF\xE1\0\x22"
        "Exif\0\0"
        "MM\0*\0\0\0\x08"
        "\0\x01"
        "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
        "\0\0\0\0",
        36);
    // A JFIF segment starts at offset 2 and its length leaves out the 2 marker bytes, so it ends
    // at 4 + length. Without one, the block goes right behind the start marker. The casts keep
    // bytes above 127 from turning negative.
    const std::size_t afterJfif =
        jpeg[3] == '\xE0' ? 4 + (std::uint8_t(jpeg[4]) << 8 | std::uint8_t(jpeg[5])) : 2;
    jpeg.insert(afterJfif, exif);
    folder.Write("phone.jpg", jpeg);
    const Document shown = ReadPicture(folder.GetPath("phone.jpg"));
    ASSERT_EQ(shown.GetSize(), (Size{8, 16}));
    // One row well inside each half; the margins allow for the losses of JPEG.
    EXPECT_LT(shown.colors[1].Get(4, 2), 40);
    EXPECT_GT(shown.colors[1].Get(4, 13), 215);
}

// The segments of a JPEG before its scan, split by whether they hold quantisation tables.
struct JpegParts {
    std::string tables;  // as a stream of their own, between start and end markers
    std::string rest;    // the stream without them
};

JpegParts TakeQuantisationTables(const std::string& jpeg) {
    JpegParts parts{"\xFF\xD8", "\xFF\xD8"};
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at + 1] != '\xDA') {  // up to the start of the scan
        // The length is big-endian and counts its own two bytes but not the marker's, hence 2 +
        // length for a whole segment.
        const std::size_t length = std::uint8_t(jpeg[at + 2]) << 8 | std::uint8_t(jpeg[at + 3]);
        (jpeg[at + 1] == '\xDB' ? parts.tables : parts.rest) += jpeg.substr(at, 2 + length);
        at += 2 + length;
    }
    // Scan data carries no length to step over, so everything from the scan marker on, the end
    // marker included, is taken as it is.
    parts.rest += jpeg.substr(at);
    parts.tables += "\xFF\xD9";
    return parts;
}

// A TIFF compressed with JPEG, as a camera or an editor writes it: a whole JPEG stream in each strip, the
// tables that the strips share perhaps in the directory.
std::string MakeJpegTiff(Size size, int rowsPerStrip, const std::vector<std::string>& strips,
                         const std::string& tables) {
    std::string file("II*\0\x08\0\0\0", 8);
    const auto put16 = [&](std::string& to, int value) {
        to += {static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    const auto put32 = [&](std::string& to, std::size_t value) {
        put16(to, static_cast<int>(value & 0xFFFF)), put16(to, static_cast<int>(value >> 16));
    };
    const int entries = tables.empty() ? 9 : 10;
    // Header, entry count, entries and closing offset: 8 + 2 + 12 x 9 + 4 = 122 without shared
    // tables, 134 with them. With two strips and no tables the first stream then starts at 122 +
    // 16 = 138.
    const std::size_t arrays = 8 + 2 + 12 * entries + 4;  // where the strips' offsets and lengths go
    const std::size_t first = arrays + 8 * strips.size() + tables.size();
    std::string offsets, lengths;
    // The step adds the length of the strip just listed before it moves on, so in each pass at is
    // the start of strip i.
    for (std::size_t i = 0, at = first; i < strips.size(); at += strips[i++].size())
        put32(offsets, at), put32(lengths, strips[i].size());

    put16(file, entries);
    // Little-endian order puts a short in the first two bytes of the field, so writing the value
    // as 32 bits suits shorts and longs alike.
    const auto entry = [&](int tag, int type, std::size_t count, std::size_t value) {
        put16(file, tag), put16(file, type), put32(file, count), put32(file, value);
    };
    entry(256, 3, 1, size.width);
    entry(257, 3, 1, size.height);
    entry(258, 3, 1, 8);
    entry(259, 3, 1, 7);  // JPEG
    entry(262, 3, 1, 6);  // YCbCr, as the streams hold it
    // The entry holds the place of the offsets, not the offsets themselves. That fits two strips
    // or more; a single offset would belong in the field itself.
    entry(273, 4, strips.size(), arrays);
    entry(277, 3, 1, 3);
    entry(278, 3, 1, rowsPerStrip);
    entry(279, 4, strips.size(), arrays + 4 * strips.size());
    if (!tables.empty()) entry(347, 7, tables.size(), arrays + 8 * strips.size());
    put32(file, 0);  // no further directory
    // The order has to match the sums above: offsets, lengths, tables, then the streams.
    file += offsets + lengths + tables;
    for (const std::string& strip : strips) file += strip;
    return file;
}

TEST(PictureFile, ReadsATiffCompressedWithJpegStripByStrip) {
    const vx::CTemporaryFolder folder;
    const auto pattern = [](int seed) {
        Document document = Document::Blank(ColorModel::Rgb, {24, 16}, 8);
        for (int channel = 0; channel < 3; ++channel)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 24; ++x)
                    document.colors[channel].Set(x, y, (seed + 9 * x + 13 * y * channel) % 256);
        return document;
    };
    WritePicture(folder.GetPath("top.jpg"), pattern(0));
    WritePicture(folder.GetPath("bottom.jpg"), pattern(100));
    const std::string top = folder.Read("top.jpg"), bottom = folder.Read("bottom.jpg");

    // The two JPEG pictures one above the other, the second cut to 12 of its 16 rows.
    const Size size{24, 28};
    // The expected rows come from reading the two JPEG files themselves, so the losses of
    // compression are the same on both sides and the comparison can be exact.
    Document expected = Document::Blank(ColorModel::Rgb, size, 8);
    const Document upper = ReadPicture(folder.GetPath("top.jpg")),
                   lower = ReadPicture(folder.GetPath("bottom.jpg"));
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                expected.colors[channel].Set(x, y, (y < 16 ? upper : lower).colors[channel].Get(x, y % 16));

    const JpegParts topParts = TakeQuantisationTables(top), bottomParts = TakeQuantisationTables(bottom);
    ASSERT_EQ(topParts.tables, bottomParts.tables) << "the strips could not share their tables";
    const struct {
        const char* what;
        std::vector<std::string> strips;
        std::string tables;
    } cases[] = {{"whole streams", {top, bottom}, ""},
                 {"tables in the directory", {topParts.rest, bottomParts.rest}, topParts.tables}};
    for (const auto& c : cases) {
        folder.Write("jpeg.tif", MakeJpegTiff(size, 16, c.strips, c.tables));
        EXPECT_TRUE(ReadPicture(folder.GetPath("jpeg.tif")) == expected) << c.what;
    }
}

TEST(Program, RefusesBadInputInOneLineAndNeverOverwritesThePicture) {
    const vx::CTemporaryFolder folder;
    // 16 bits rule out JPEG output, and 7 x 5 pixels leave a selection at 50,50 outside the
    // picture; two of the cases below depend on this.
    WritePicture(folder.GetPath("deep.png"), MakePattern(ColorModel::Rgb, 16, false));
    folder.Write("text.jpg", "not a picture");
    folder.Write("old-jpeg.tif", MakeTaggedTiff(1, 6));
    const std::string picture = folder.Read("deep.png");

    const struct {
        const wchar_t* arguments;
        const char* complaint;
    } cases[] = {
        {L"", "no picture given"},
        {L"missing.jpg", "cannot read missing.jpg: there is no such file"},
        {L"text.jpg", "cannot read text.jpg: it is damaged"},
        {L"old-jpeg.tif",
         "cannot read old-jpeg.tif: its TIFF pixels are compressed with the old, withdrawn form"},
        {L"deep.png --fast", "unknown option --fast"},
        {L"deep.png stvB=much", "stvB=much needs a whole number"},
        {L"deep.png --select 50,50,5,5", "nothing is selected"},
        {L"deep.png --module text.jpg", "cannot load text.jpg"},
        {L"deep.png --output out.jpg", "JPEG holds neither 16 bits nor transparency"},
        {L"deep.png --output .\\DEEP.png", "it is an input of this run"},
    };
    const std::wstring program = std::filesystem::path("Z:" DEVHOST_PATH).make_preferred();
    for (const auto& c : cases) {
        // The /d lets cd change the drive too. The program then runs in the folder, so the bare
        // names in the arguments and errors.txt refer to files there; each run replaces
        // errors.txt.
        const std::wstring command = L"cd /d \"" + folder.GetPath() + L"\" && \"" + program +
                                     L"\" --silent " + c.arguments + L" 2>errors.txt";
        EXPECT_EQ(_wsystem(command.c_str()), 1) << c.complaint;
        const std::string errors = folder.Read("errors.txt");
        EXPECT_NE(errors.find(c.complaint), std::string::npos) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    // Compared after the last case, which names the input as the output under another spelling of
    // its path.
    EXPECT_EQ(folder.Read("deep.png"), picture);
}

}  // namespace
}  // namespace devhost
