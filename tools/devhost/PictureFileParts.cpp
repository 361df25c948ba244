/*
 * Reads from the raw bytes of a JPEG or TIFF what is needed to show it: the orientation, the kind
 * of JPEG compression, and the JPEG streams inside a TIFF. CTiffDirectory does the lookups for all
 * of these through a ReadBytes callback, which reads either the file or, for a JPEG, the Exif
 * block as if it were a file. Lookups report absence by -1 or an empty list; ReadOrientation turns
 * that into 1, whereas ReadJpegTiff throws once the file has proved to be JPEG-compressed and a
 * needed value is missing. TurnUpright applies an orientation to the decoded pixels.
 */
#include "devhost/PictureFileParts.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace devhost {
namespace {

constexpr int kOrientationTag = 274;

// Bounds-checked reads from the file, in the byte order of its TIFF header.
class CReader {
public:
    explicit CReader(std::span<const std::uint8_t> bytes, bool isBigEndian = false)
        : m_bytes(bytes), m_isBigEndian(isBigEndian) {}

    // Compares without adding offset and size, so that a huge offset, such as a converted -1,
    // cannot wrap around and pass.
    bool Has(std::uint64_t offset, std::size_t size) const {
        return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
    }
    int Read16(std::uint64_t offset) const {
        if (!Has(offset, 2)) return -1;
        const int a = m_bytes[offset], b = m_bytes[offset + 1];
        return m_isBigEndian ? a << 8 | b : b << 8 | a;
    }
    // Built from two 16-bit halves whose places depend on the byte order; if either is out of
    // range the result is -1, which no real 32-bit value can equal in 64 bits.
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

bool IsBigEndian(const CReader& header) {
    return header.Holds(0, "MM");
}
bool IsTiff(const CReader& header) {
    return (header.Holds(0, "II") || IsBigEndian(header)) &&
           CReader(header.From(0, 4), IsBigEndian(header)).Read16(2) == 42;
}

// The first directory of a TIFF file, wherever it lies, read as far as it is asked.
class CTiffDirectory {
public:
    // Any early return leaves m_count at 0 and m_entries empty, so a file that is no TIFF acts
    // like a directory without tags.
    explicit CTiffDirectory(const ReadBytes& read) : m_read(read) {
        const std::vector<std::uint8_t> header = read(0, 8);
        if (!IsTiff(CReader(header))) return;
        m_isBigEndian = IsBigEndian(CReader(header));
        const std::int64_t directory = CReader(header, m_isBigEndian).Read32(4);
        if (directory < 8) return;
        // Read16 gives -1 when the count itself is cut off; as a size that would become enormous,
        // hence the floor of 0.
        m_count = std::max(CReader(read(directory, 2), m_isBigEndian).Read16(0), 0);
        m_entries = read(directory + 2, 12 * static_cast<std::size_t>(m_count));
    }

    // The shorts or longs of a tag; none without it, or when the file ends before them.
    std::vector<std::uint64_t> GetNumbers(int tag) const {
        const auto [type, count, values] = Find(tag);
        const int size = type == kShortType ? 2 : type == kLongType ? 4 : 0;
        std::vector<std::uint64_t> numbers;
        // A missing tag has type 0 and so size 0. The limit keeps a damaged count from asking for
        // more than 64 MB.
        if (size == 0 || count > kMaxValues) return numbers;
        const std::vector<std::uint8_t> bytes = Fetch(count * size, values);
        const CReader in(bytes, m_isBigEndian);
        // Stops where the fetched bytes end, so the list may be shorter than the entry's count.
        // Callers that need a certain number of values have to compare sizes.
        for (std::size_t i = 0; i < count && in.Has(i * size, size); ++i)
            numbers.push_back(size == 2 ? in.Read16(i * size) : in.Read32(i * size));
        return numbers;
    }
    // The one short or long of a tag; -1 without it.
    std::int64_t GetNumber(int tag) const {
        // A tag with several values also gives -1, not its first value.
        const std::vector<std::uint64_t> numbers = GetNumbers(tag);
        return numbers.size() == 1 ? static_cast<std::int64_t>(numbers[0]) : -1;
    }
    // The bytes of a tag of bytes or undefined ones.
    std::vector<std::uint8_t> GetBytes(int tag) const {
        constexpr int kByteType = 1, kUndefinedType = 7;
        const auto [type, count, values] = Find(tag);
        if ((type != kByteType && type != kUndefinedType) || count > kMaxValues) return {};
        return Fetch(count, values);
    }

private:
    static constexpr int kShortType = 3, kLongType = 4;
    static constexpr std::size_t kMaxValues = 1 << 24;

    struct Entry {
        int type = 0;
        std::size_t count = 0;
        // A position within m_entries, not in the file; Fetch decides whether the values or their
        // file offset lie there.
        std::size_t values = 0;  // of the entry's value field
    };

    // The first entry with the tag wins. Without one, the type 0 of an empty Entry matches none of
    // the types that the getters accept.
    Entry Find(int tag) const {
        const CReader entries(m_entries, m_isBigEndian);
        for (int i = 0; i < m_count; ++i) {
            const std::size_t entry = 12 * static_cast<std::size_t>(i);
            if (entries.Read16(entry) != tag) continue;
            const std::int64_t count = entries.Read32(entry + 4);
            return {entries.Read16(entry + 2), static_cast<std::size_t>(std::max<std::int64_t>(count, 0)),
                    entry + 8};
        }
        return {};
    }
    // Values of up to four bytes lie in the entry, and others where it points.
    std::vector<std::uint8_t> Fetch(std::size_t size, std::size_t values) const {
        const CReader entries(m_entries, m_isBigEndian);
        // Two shorts take 4 bytes and lie in the entry itself; three take 6, so the field then
        // holds their offset, counted from the start of what m_read reads.
        if (size <= 4) {
            const std::span<const std::uint8_t> inside = entries.From(values, size);
            return {inside.begin(), inside.end()};
        }
        const std::int64_t offset = entries.Read32(values);
        return offset < 0 ? std::vector<std::uint8_t>{} : m_read(offset, size);
    }

    // Kept by reference, so the callback has to outlive the directory: Fetch still calls it after
    // construction.
    const ReadBytes& m_read;
    bool m_isBigEndian = false;
    int m_count = 0;
    std::vector<std::uint8_t> m_entries;
};

// The body of a JPEG's Exif block, which is a TIFF file of its own; empty without one.
std::span<const std::uint8_t> FindExif(std::span<const std::uint8_t> jpeg) {
    // The result is a view into jpeg, valid only as long as the caller keeps those bytes.
    constexpr int kExifBlock = 0xE1, kStartOfScan = 0xDA, kEnd = 0xD9;
    const CReader in(jpeg, true);
    std::size_t at = 2;  // past the start marker
    while (in.Has(at, 4) && jpeg[at] == 0xFF) {
        const int marker = jpeg[at + 1];
        if (marker == 0xFF) {  // fill
            ++at;
            continue;
        }
        // Past the start of scan come compressed bytes, which no longer form blocks with a length.
        if (marker == kStartOfScan || marker == kEnd) break;
        const std::size_t length = in.Read16(at + 2);  // with itself, without the marker
        if (length < 2 || !in.Has(at + 2, length)) break;
        if (marker == kExifBlock && in.Holds(at + 4, std::string_view("Exif\0\0", 6)))
            return in.From(at + 10, length - 8);
        // The length includes its own two bytes but not the marker's. A block at 20 with length 16
        // ends before 38, and an Exif body in it would be the 8 bytes from 30 on.
        at += 2 + length;
    }
    return {};
}

constexpr int kCompressionTag = 259;

}  // namespace

int ReadOrientation(const ReadBytes& read) {
    constexpr std::size_t kJpegHead = 1 << 18;  // the Exif block, at most 64 KB, with those before it
    const std::vector<std::uint8_t> head = read(0, kJpegHead);
    const bool isJpeg = CReader(head).Holds(0, "\xFF\xD8");
    const std::span<const std::uint8_t> exif = isJpeg ? FindExif(head) : std::span<const std::uint8_t>{};
    // Offsets inside an Exif block count from its own TIFF header, so this reader starts at the
    // body and not at the start of the file. Without a block it returns nothing, and the
    // orientation becomes 1.
    const ReadBytes readExif = [&](std::uint64_t offset, std::size_t size) {
        const std::span<const std::uint8_t> bytes = CReader(exif).From(offset, size);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    // Both choices are const objects of the same type, so the directory refers to one of them and
    // not to a copy.
    const std::int64_t value = CTiffDirectory(isJpeg ? readExif : read).GetNumber(kOrientationTag);
    return 1 <= value && value <= 8 ? static_cast<int>(value) : 1;
}

bool IsOldJpegTiff(const ReadBytes& read) {
    constexpr int kOldJpeg = 6;
    return CTiffDirectory(read).GetNumber(kCompressionTag) == kOldJpeg;
}

// Each strip or tile is an image of its own in JPEG, whose tables may lie in the directory: the stream that
// a JPEG decoder takes is then those tables, and the strip after its start marker.
std::optional<JpegTiff> ReadJpegTiff(const ReadBytes& read) {
    constexpr int kJpeg = 7;
    constexpr int kWidthTag = 256, kHeightTag = 257, kPlanarTag = 284, kTablesTag = 347;
    constexpr int kStripOffsetsTag = 273, kRowsPerStripTag = 278, kStripBytesTag = 279;
    constexpr int kTileWidthTag = 322, kTileHeightTag = 323, kTileOffsetsTag = 324, kTileBytesTag = 325;
    constexpr std::uint64_t kMaxPieceBytes = std::uint64_t{1} << 30;
    const CTiffDirectory directory(read);
    // Other compressions, and files that are no TIFF, are no error here; the exceptions below are
    // for files that are JPEG-compressed and still cannot be used.
    if (directory.GetNumber(kCompressionTag) != kJpeg) return std::nullopt;

    const auto damaged = [] { return std::runtime_error("its TIFF directory is damaged"); };
    // A missing size stays -1 and is refused below, while a huge one is cut to 1048576 so that it
    // fits an int.
    const Size size{static_cast<int>(std::clamp<std::int64_t>(directory.GetNumber(kWidthTag), -1, 1 << 20)),
                    static_cast<int>(std::clamp<std::int64_t>(directory.GetNumber(kHeightTag), -1, 1 << 20))};
    if (size.width <= 0 || size.height <= 0) throw damaged();
    // The pieces are taken to hold all colours together. A missing tag gives -1 and passes as that
    // usual layout.
    if (directory.GetNumber(kPlanarTag) == 2)
        throw std::runtime_error("its TIFF keeps each colour in planes of its own");

    const bool isTiled = !directory.GetNumbers(kTileOffsetsTag).empty();
    const std::int64_t rows = directory.GetNumber(kRowsPerStripTag);
    // Strips are handled as tiles as wide as the picture. Without a number of rows one strip
    // covers the full height, a number above the height is cut to it, and 0 is refused below.
    const Size piece{
        static_cast<int>(isTiled ? directory.GetNumber(kTileWidthTag) : size.width),
        static_cast<int>(isTiled ? directory.GetNumber(kTileHeightTag)
                                 : std::clamp<std::int64_t>(rows < 0 ? size.height : rows, 0, size.height))};
    const std::vector<std::uint64_t> offsets =
        directory.GetNumbers(isTiled ? kTileOffsetsTag : kStripOffsetsTag);
    const std::vector<std::uint64_t> lengths = directory.GetNumbers(isTiled ? kTileBytesTag : kStripBytesTag);
    if (piece.width <= 0 || piece.height <= 0) throw damaged();
    // Rounds up so that a partly filled last piece counts: a width of 1000 with tiles of 256 gives
    // 1255 / 256 = 4.
    const std::size_t across = (size.width + piece.width - 1) / piece.width;
    const std::size_t down = (size.height + piece.height - 1) / piece.height;
    // Makes the indexing in the loop below valid. Longer lists are accepted and their surplus is
    // ignored.
    if (offsets.size() < across * down || lengths.size() < across * down) throw damaged();

    std::vector<std::uint8_t> tables = directory.GetBytes(kTablesTag);
    if (tables.size() >= 4) tables.resize(tables.size() - 2);  // without its end marker
    JpegTiff tiff{size, {}};
    for (std::size_t i = 0; i < across * down; ++i) {
        // Checked before reading, so that a damaged length does not lead to a giant allocation.
        if (lengths[i] > kMaxPieceBytes) throw damaged();
        std::vector<std::uint8_t> data = read(offsets[i], lengths[i]);
        if (data.size() != lengths[i]) throw std::runtime_error("it is cut short");
        if (!tables.empty() && data.size() >= 2) {
            std::vector<std::uint8_t> stream = tables;
            // Skips the strip's own start marker of two bytes, since the tables already begin with
            // one. Tables of 574 bytes and a strip of 10000 join to 572 + 9998 = 10570.
            stream.insert(stream.end(), data.begin() + 2, data.end());
            data = std::move(stream);
        }
        // Pieces run row by row: with 4 across and tiles of 256 x 256, piece 5 lies at (256, 256).
        // A tile at the right or bottom edge may reach beyond the size, so whoever places it has
        // to crop.
        tiff.pieces.push_back(
            {{static_cast<int>(i % across) * piece.width, static_cast<int>(i / across) * piece.height},
             std::move(data)});
    }
    return tiff;
}

void TurnUpright(Document& document, int orientation) {
    // Orientation 1 is already upright, and unknown values leave the document untouched.
    if (orientation <= 1 || orientation > 8) return;
    const Size stored = document.GetSize();
    // From 5 on the picture lies on its side, so width and height trade places.
    const bool isSwapped = orientation >= 5;
    const Size upright = isSwapped ? Size{stored.height, stored.width} : stored;
    // The stored pixel shown at (x, y) of the upright picture.
    const auto source = [&](int x, int y) -> Point {
        const int right = stored.width - 1, bottom = stored.height - 1;
        // Answers where a target pixel comes from, not where a stored one goes. With orientation 8
        // and a stored picture of 4 x 3, upright (0, 0) comes from (3, 0) and (0, 3) from (0, 0).
        // The swapped size keeps each result inside the stored picture.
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
        // Filled separately and moved in at the end, because the old pixels are read in a
        // different order from that in which the new ones are written.
        CChannel turned(upright, channel.GetDepth());
        for (int y = 0; y < upright.height; ++y)
            for (int x = 0; x < upright.width; ++x) {
                const Point from = source(x, y);
                turned.Set(x, y, channel.Get(from.x, from.y));
            }
        channel = std::move(turned);
    };
    for (CChannel& color : document.colors) turn(color);
    // The transparency has to turn along with the colours, or it would cover the wrong pixels.
    if (document.transparency) turn(*document.transparency);
}

}  // namespace devhost
