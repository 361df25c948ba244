/*
 * Finds the orientation of a JPEG or TIFF in its raw bytes and rearranges a document's pixels to
 * match. File access goes through a ReadBytes callback: the head of a JPEG is fetched at once and
 * searched for its Exif block, while a TIFF is read in three steps, header, entry count and
 * entries. CReader answers -1 for numbers outside its bytes, and the parsing leans on that, so
 * damaged or foreign input ends as orientation 1 and not as an error.
 */
#include "devhost/Orientation.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace devhost {
namespace {

constexpr int kOrientationTag = 274;
constexpr int kShortType = 3;

// Bounds-checked reads from the file, in the byte order of its TIFF header.
class CReader {
public:
    explicit CReader(std::span<const std::uint8_t> bytes, bool isBigEndian = false)
        : m_bytes(bytes), m_isBigEndian(isBigEndian) {}

    // Subtracts, because offset + size could wrap around. A -1 handed on as an offset turns into a
    // huge number and fails here as well.
    bool Has(std::uint64_t offset, std::size_t size) const {
        return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
    }
    int Read16(std::uint64_t offset) const {
        if (!Has(offset, 2)) return -1;
        const int a = m_bytes[offset], b = m_bytes[offset + 1];
        return m_isBigEndian ? a << 8 | b : b << 8 | a;
    }
    // 64 bits wide, so that the largest unsigned value stays apart from -1. The little-endian
    // bytes 08 00 00 00 give low = 8 and high = 0, thus 8.
    std::int64_t Read32(std::uint64_t offset) const {
        const int high = Read16(offset + (m_isBigEndian ? 0 : 2)),
                  low = Read16(offset + (m_isBigEndian ? 2 : 0));
        return high < 0 || low < 0 ? -1 : std::int64_t{high} << 16 | low;
    }
    bool Holds(std::size_t offset, std::string_view text) const {
        return Has(offset, text.size()) &&
               std::equal(text.begin(), text.end(), m_bytes.begin() + offset,
                          [](char a, std::uint8_t b) { return a == static_cast<char>(b); });
    }
    // As many of `size` bytes from `offset` on as there are.
    std::span<const std::uint8_t> From(std::uint64_t offset, std::size_t size) const {
        if (!Has(offset, 0)) return {};
        return m_bytes.subspan(offset, std::min<std::uint64_t>(size, m_bytes.size() - offset));
    }

private:
    std::span<const std::uint8_t> m_bytes;
    bool m_isBigEndian;
};

// The value of a tag that holds one short, among a directory's entries of 12 bytes each; -1 without one.
int FindShort(const CReader& entries, int count, int tag) {
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 12 * static_cast<std::size_t>(i);
        if (entries.Read16(entry) != tag) continue;
        // An entry has its tag at 0, type at 2, count at 4 and value at 8. A single short fills
        // the first two bytes of the value field in either byte order, so Read16 fits both.
        const bool isOne = entries.Read16(entry + 2) == kShortType && entries.Read32(entry + 4) == 1;
        return isOne ? entries.Read16(entry + 8) : -1;
    }
    return -1;
}

int FindOrientation(const CReader& entries, int count) {
    const int value = FindShort(entries, count, kOrientationTag);
    return 1 <= value && value <= 8 ? value : 1;
}

bool IsBigEndian(const CReader& header) {
    return header.Holds(0, "MM");
}
bool IsTiff(const CReader& header) {
    return (header.Holds(0, "II") || IsBigEndian(header)) &&
           CReader(header.From(0, 4), IsBigEndian(header)).Read16(2) == 42;
}

// A TIFF header and what follows it, complete: the body of a JPEG's Exif block.
int ReadTiffOrientation(std::span<const std::uint8_t> tiff) {
    const CReader in(tiff, IsBigEndian(CReader(tiff)));
    if (!IsTiff(CReader(tiff))) return 1;
    const std::int64_t directory = in.Read32(4);
    // A directory of -1 may go into this read, which then gives -1 too; the next line catches
    // both.
    const int count = in.Read16(directory);
    if (directory < 8 || count < 0) return 1;
    return FindOrientation(CReader(in.From(directory + 2, tiff.size()), IsBigEndian(in)), count);
}

int ReadJpegOrientation(std::span<const std::uint8_t> jpeg) {
    constexpr int kExifBlock = 0xE1, kStartOfScan = 0xDA, kEnd = 0xD9;
    const CReader in(jpeg, true);
    std::size_t at = 2;  // past the start marker
    while (in.Has(at, 4) && jpeg[at] == 0xFF) {
        const int marker = jpeg[at + 1];
        if (marker == 0xFF) {  // fill
            ++at;
            continue;
        }
        // Compressed data follows the start of scan, so the chain of block lengths ends there.
        if (marker == kStartOfScan || marker == kEnd) break;
        const std::size_t length = in.Read16(at + 2);  // with itself, without the marker
        if (length < 2 || !in.Has(at + 2, length)) break;
        // The size is spelled out because the view would otherwise stop at the first zero of the
        // literal.
        if (marker == kExifBlock && in.Holds(at + 4, std::string_view("Exif\0\0", 6)))
            return ReadTiffOrientation(in.From(at + 10, length - 8));
        // With at = 2 and a length of 34, the Exif body starts at 12 and has 26 bytes, and the
        // next block starts at 38.
        at += 2 + length;
    }
    return 1;
}

// The short that a tag of a TIFF file's first directory holds, wherever that lies; -1 without one.
int ReadTiffShort(const ReadBytes& read, int tag) {
    const std::vector<std::uint8_t> header = read(0, 8);
    if (!IsTiff(CReader(header))) return -1;
    const bool isBigEndian = IsBigEndian(CReader(header));
    const std::int64_t directory = CReader(header, isBigEndian).Read32(4);
    if (directory < 8) return -1;
    const int count = CReader(read(directory, 2), isBigEndian).Read16(0);
    if (count < 0) return -1;
    // The count is at most 65535, which bounds this read to 786420 bytes. Entries that are cut off
    // read as -1 and match no tag.
    const std::vector<std::uint8_t> entries = read(directory + 2, 12 * static_cast<std::size_t>(count));
    return FindShort(CReader(entries, isBigEndian), count, tag);
}

}  // namespace

int ReadOrientation(const ReadBytes& read) {
    constexpr std::size_t kJpegHead = 1 << 18;  // the Exif block, at most 64 KB, with those before it
    const std::vector<std::uint8_t> head = read(0, kJpegHead);
    if (CReader(head).Holds(0, "\xFF\xD8")) return ReadJpegOrientation(head);
    const int value = ReadTiffShort(read, kOrientationTag);
    // Covers the -1 of a missing tag as well as values outside the eight defined ones.
    return 1 <= value && value <= 8 ? value : 1;
}

bool IsJpegCompressedTiff(const ReadBytes& read) {
    constexpr int kCompressionTag = 259, kOldJpeg = 6, kJpeg = 7;
    const int compression = ReadTiffShort(read, kCompressionTag);
    return compression == kOldJpeg || compression == kJpeg;
}

void TurnUpright(Document& document, int orientation) {
    if (orientation <= 1 || orientation > 8) return;
    // Copied before any channel is replaced, so that the mapping keeps to the stored size
    // throughout.
    const Size stored = document.GetSize();
    const bool isSwapped = orientation >= 5;
    const Size upright = isSwapped ? Size{stored.height, stored.width} : stored;
    // The stored pixel shown at (x, y) of the upright picture.
    const auto source = [&](int x, int y) -> Point {
        const int right = stored.width - 1, bottom = stored.height - 1;
        // Goes from target to source, so each upright pixel is filled exactly once. With
        // orientation 6 and a stored picture of 4 x 3, upright (0, 0) comes from (0, 2), and (2,
        // 0) from (0, 0).
        switch (orientation) {
        case 2: return {right - x, y};
        case 3: return {right - x, bottom - y};
        case 4: return {x, bottom - y};
        case 5: return {y, x};
        case 6: return {y, bottom - x};
        case 7: return {right - y, bottom - x};
        default: return {right - y, x};  // 8
        }
    };
    const auto turn = [&](CChannel& channel) {
        // Turning needs a second channel: the sides may swap, and writing in place would destroy
        // pixels still to be read.
        CChannel turned(upright, channel.GetDepth());
        for (int y = 0; y < upright.height; ++y)
            for (int x = 0; x < upright.width; ++x) {
                const Point from = source(x, y);
                turned.Set(x, y, channel.Get(from.x, from.y));
            }
        channel = std::move(turned);
    };
    for (CChannel& color : document.colors) turn(color);
    if (document.transparency) turn(*document.transparency);
}

}  // namespace devhost
