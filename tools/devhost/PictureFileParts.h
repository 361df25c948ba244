#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "devhost/Document.h"

// What our host reads of a picture's file by itself, where the imaging component does not: the orientation
// tag, and the pieces of a TIFF compressed with JPEG.
//
// A photo editor shows a photo upright by its orientation tag, as a camera or phone wrote it, and so does
// our host: the module gets the picture upright, and the result is written upright and untagged.

namespace devhost {

// Up to `size` bytes of the file from `offset` on: fewer at its end.
using ReadBytes = std::function<std::vector<std::uint8_t>(std::uint64_t offset, std::size_t size)>;

// The orientation tag of a JPEG's Exif block or of a TIFF's first directory, which may lie anywhere in the
// file: 1 (upright, as stored) to 8. 1 where there is none, it is out of range, or the file ends before it.
int ReadOrientation(const ReadBytes& read);

// A TIFF whose pixels are compressed with JPEG, which Wine's imaging component cannot decode, taken apart:
// each strip or tile is a whole JPEG stream, tables and all, to be decoded on its own and put in its place.
struct JpegPiece {
    Point at;
    std::vector<std::uint8_t> stream;
};
struct JpegTiff {
    Size size;
    std::vector<JpegPiece> pieces;  // in rows
};
// None unless the file is such a TIFF; throws when it says so but does not hold together.
std::optional<JpegTiff> ReadJpegTiff(const ReadBytes& read);
// Whether the file is a TIFF compressed with the first, withdrawn form of JPEG, which nothing here decodes.
bool IsOldJpegTiff(const ReadBytes& read);

// Turns a picture stored with that orientation upright: 2 to 4 mirror or turn it by 180 degrees, 5 to 8
// swap its width and height (6 turns it by 90 degrees clockwise). Colours and transparency alike.
void TurnUpright(Document& document, int orientation);

}  // namespace devhost
