/*
 * Reads a JPEG, PNG or TIFF into a Document and writes one back through the Windows Imaging
 * Component. Both directions pick a Layout from a short table, then move one row at a time between
 * the codec and the channels that ListSamples puts in that layout's order. ReadPicture lets the
 * component decode first, takes a TIFF apart only when that fails, and then turns the pixels
 * upright. WritePicture checks name and pixels, and tries out the byte order of 16-bit samples in
 * memory, before it opens the file. Failed steps throw std::runtime_error with a short reason.
 */
#include "devhost/PictureFile.h"

#include <cwctype>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "devhost/PictureFileParts.h"

#include "platform/Win32.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace devhost {
namespace {

using Microsoft::WRL::ComPtr;

constexpr int kMaxSide = 32767;  // the filter record's rectangles are 16 bits wide
constexpr const char* kWriteFailure = "the encoder failed, or the disk is full";

// A pixel format in which we exchange pixels with the codecs.
struct Layout {
    const GUID& format;
    int depth;
    int colors;
    bool alpha;
    bool blueFirst;

    // The flag counts as 0 or 1: three colours with alpha at 16 bits give (3 + 1) * 16 / 8 = 8
    // bytes.
    int GetPixelBytes() const { return (colors + alpha) * depth / 8; }
};

// The plainest first.
const Layout kLayouts[] = {
    {GUID_WICPixelFormat8bppGray, 8, 1, false, false}, {GUID_WICPixelFormat16bppGray, 16, 1, false, false},
    {GUID_WICPixelFormat24bppBGR, 8, 3, false, true},  {GUID_WICPixelFormat48bppRGB, 16, 3, false, false},
    {GUID_WICPixelFormat32bppBGRA, 8, 3, true, true},  {GUID_WICPixelFormat64bppRGBA, 16, 3, true, false},
};

// Takes the first entry with enough colours, so the table's order matters: grey with alpha has no
// entry of its own and gets the colour one with alpha. The result is dereferenced unchecked, so
// depth must be 8 or 16 and colors at most 3.
const Layout& FindLayout(int depth, int colors, bool alpha) {
    return *std::ranges::find_if(kLayouts, [&](const Layout& layout) {
        return layout.depth == depth && layout.colors >= colors && layout.alpha == alpha;
    });
}

// Throws the type that ReadPicture catches before it tries a TIFF by itself; another type would
// bypass that second attempt.
void Check(HRESULT result, const char* failure) {
    if (FAILED(result)) throw std::runtime_error(failure);
}

// COM and the imaging factory, for one scope.
class CImaging {
public:
    CImaging() {
        Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(&m_factory)),
              "the Windows Imaging Component is missing");
    }

    IWICImagingFactory* operator->() const { return m_factory.Get(); }

    ComPtr<IWICStream> OpenFile(const std::filesystem::path& path, DWORD access) const {
        ComPtr<IWICStream> stream;
        Check(m_factory->CreateStream(&stream), "it cannot be opened");
        Check(stream->InitializeFromFilename(path.c_str(), access), "it cannot be opened");
        return stream;
    }

private:
    struct Apartment {
        // Kept because a successful entry, S_FALSE for a thread already entered included, must be
        // paired with CoUninitialize, and a failed one must not.
        const HRESULT entered = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ~Apartment() {
            if (SUCCEEDED(entered)) CoUninitialize();
        }
    } m_apartment;
    // Declared after the apartment: members are built in order and destroyed in reverse, so COM is
    // entered before the constructor's body creates the factory and left after the factory is
    // released. Objects made through the factory must likewise be gone before this one.
    ComPtr<IWICImagingFactory> m_factory;
};

// The channels behind a pixel's samples, in the layout's order. Grey fills all three colours.
template <typename DocumentType>
auto ListSamples(DocumentType& document, const Layout& layout) {
    // The pointers are const for a const document. They lead into the document itself, so it must
    // not be moved or given other channels while they are in use.
    std::vector<decltype(&document.colors[0])> channels;
    channels.reserve(layout.colors + 1);
    // With blue first, i = 0, 1, 2 gives channels 2, 1, 0. For a grey document the remainder turns
    // each index into 0, so its one channel is listed three times.
    for (int i = 0; i < layout.colors; ++i)
        channels.push_back(&document.colors[(layout.blueFirst ? 2 - i : i) % document.colors.size()]);
    if (layout.alpha) channels.push_back(&document.transparency.value());
    return channels;
}

// Files run to 65535 where the host runs to 32768.
int FromFile16(std::uint32_t sample) {
    // Rounds to the nearest. The largest sum, 65535 * 32768 + 32767 = 2147483647, still fits. Both
    // 1 and 2 become 1, so some file values share a host value.
    return static_cast<int>((sample * abi::kMaxSample16 + 32767) / 65535);
}

std::uint32_t ToFile16(std::uint32_t sample) {
    // Rounds as well: 1 becomes (65535 + 16384) / 32768 = 2, which FromFile16 takes back to 1. The
    // cap is for samples above 32768, whose result would not fit into 16 bits.
    return std::min((sample * 65535 + abi::kMaxSample16 / 2) / abi::kMaxSample16, 65535U);
}

// A format in the table is used as it stands. One that is not there is judged by its bits,
// channels and transparency, and gets three colours even if it is grey.
const Layout& ChooseReadLayout(const CImaging& imaging, IWICBitmapSource& source) {
    constexpr const char* kFailure = "its pixel format is unknown";
    WICPixelFormatGUID format;
    Check(source.GetPixelFormat(&format), kFailure);
    for (const Layout& layout : kLayouts)
        if (layout.format == format) return layout;

    ComPtr<IWICComponentInfo> component;
    ComPtr<IWICPixelFormatInfo2> info;
    UINT bits = 0;
    UINT channels = 0;
    BOOL alpha = FALSE;
    Check(imaging->CreateComponentInfo(format, &component), kFailure);
    Check(component->QueryInterface(IID_PPV_ARGS(&info)), kFailure);
    Check(info->GetBitsPerPixel(&bits), kFailure);
    Check(info->GetChannelCount(&channels), kFailure);
    Check(info->SupportsTransparency(&alpha), kFailure);

    ComPtr<IWICPalette> palette;
    // A palette picture keeps its transparency in the palette's entries, so the palette's answer
    // replaces the format's. Without a palette CopyPalette fails and the format's answer stays.
    if (SUCCEEDED(imaging->CreatePalette(&palette)) && SUCCEEDED(source.CopyPalette(palette.Get())))
        palette->HasAlpha(&alpha);
    // More than 8 bits a channel on average call for depth 16: 48 bits in 3 channels exceed 24,
    // while 32 bits in 4 channels do not exceed 32 and stay at depth 8.
    return FindLayout(bits > 8 * channels ? 16 : 8, 3, alpha != FALSE);
}

// Goes by the file's name alone, in capitals or not, while reading goes by content.
// CheckPictureFormat relies on the throw to refuse other endings.
const GUID& FindContainer(const std::filesystem::path& path) {
    std::wstring extension = path.extension();
    for (wchar_t& letter : extension) letter = static_cast<wchar_t>(std::towlower(letter));
    if (extension == L".jpg" || extension == L".jpeg") return GUID_ContainerFormatJpeg;
    if (extension == L".png") return GUID_ContainerFormatPng;
    if (extension == L".tif" || extension == L".tiff") return GUID_ContainerFormatTiff;
    throw std::runtime_error("its name must end in .jpg, .png or .tif");
}

// Agrees on a layout with the encoder, which may lack a grey one.
const Layout& ChooseWriteLayout(IWICBitmapFrameEncode& frame, const Document& document) {
    for (const int colors : {static_cast<int>(document.colors.size()), 3}) {
        const Layout& layout = FindLayout(document.GetDepth(), colors, document.transparency.has_value());
        WICPixelFormatGUID format = layout.format;
        // SetPixelFormat can succeed and yet put another format, the nearest it has, into
        // `format`, so both must be tested. The second round offers a grey document as three equal
        // colours. Depth and transparency are the same in both rounds, so neither is dropped
        // silently.
        if (SUCCEEDED(frame.SetPixelFormat(&format)) && format == layout.format) return layout;
    }
    throw std::runtime_error("its format cannot hold these pixels");
}

ComPtr<IWICBitmapSource> ConvertToLayout(ComPtr<IWICBitmapSource> source, const Layout& layout) {
    constexpr const char* kFailure = "its pixel format is not supported";
    WICPixelFormatGUID format;
    Check(source->GetPixelFormat(&format), kFailure);
    ComPtr<IWICBitmapSource> converted;
    // Wine expands a palette to 32 bits only.
    if (format != layout.format && layout.depth == 8) {
        // The detour has 8 bits a sample, so 16-bit layouts must skip it, and it has alpha, so a
        // palette's transparency survives. `source` then holds the intermediate picture, which
        // lets `converted` be released and filled anew below.
        Check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, source.Get(), &converted), kFailure);
        source = converted;
    }
    Check(WICConvertBitmapSource(layout.format, source.Get(), converted.ReleaseAndGetAddressOf()), kFailure);
    return converted;
}

// Decodes the first frame only, with its pixels as stored; the orientation is left to ReadPicture.
// The component may read from the stream as late as CopyPixels, so the stream must last through
// the whole call.
Document Decode(const CImaging& imaging, IStream& stream) {
    constexpr const char* kFailure = "it is damaged, or no JPEG, PNG or TIFF picture";
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    Check(imaging->CreateDecoderFromStream(&stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder),
          kFailure);
    Check(decoder->GetFrame(0, &frame), kFailure);
    Check(frame->GetSize(&width, &height), kFailure);
    // Checked before the Document is made, so an oversized picture takes no memory for its pixels,
    // and the casts to int below cannot overflow.
    if (std::max(width, height) > kMaxSide) throw std::runtime_error("it has more than 32,767 pixels a side");

    const Layout& layout = ChooseReadLayout(imaging, *frame.Get());
    const ComPtr<IWICBitmapSource> source = ConvertToLayout(frame.Get(), layout);
    const Size size{static_cast<int>(width), static_cast<int>(height)};
    Document document =
        Document::Blank(layout.colors == 1 ? ColorModel::Gray : ColorModel::Rgb, size, layout.depth);
    // Must come before ListSamples, which takes the address of this channel and throws if an alpha
    // layout finds none.
    if (layout.alpha) document.transparency.emplace(size, layout.depth);
    const auto channels = ListSamples(document, layout);

    const UINT rowBytes = width * layout.GetPixelBytes();
    std::vector<BYTE> row(rowBytes);
    for (int y = 0; y < size.height; ++y) {
        const WICRect line{0, y, size.width, 1};
        Check(source->CopyPixels(&line, rowBytes, rowBytes, row.data()), kFailure);
        const BYTE* in = row.data();
        for (int x = 0; x < size.width; ++x) {
            // The channels are listed in the order of the samples, so `in` moves on by one sample
            // for each. Samples of 16 bits come low byte first: 34 12 is 0x1234.
            for (CChannel* channel : channels) {
                channel->Set(x, y, layout.depth == 8 ? in[0] : FromFile16(in[0] | in[1] << 8));
                in += layout.depth / 8;
            }
        }
    }
    return document;
}

// The component expects these calls in this order: size and pixel format are settled before the
// first row, and the rows follow from the top down.
void Encode(const CImaging& imaging, const Document& document, const GUID& container, bool highByteFirst,
            IStream& stream) {
    const Size size = document.GetSize();
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(imaging->CreateEncoder(container, nullptr, &encoder), kWriteFailure);
    Check(encoder->Initialize(&stream, WICBitmapEncoderNoCache), kWriteFailure);
    Check(encoder->CreateNewFrame(&frame, nullptr), kWriteFailure);
    Check(frame->Initialize(nullptr), kWriteFailure);
    Check(frame->SetSize(size.width, size.height), kWriteFailure);

    const Layout& layout = ChooseWriteLayout(*frame.Get(), document);
    const auto channels = ListSamples(document, layout);
    const UINT rowBytes = size.width * layout.GetPixelBytes();
    std::vector<BYTE> row(rowBytes);
    for (int y = 0; y < size.height; ++y) {
        BYTE* out = row.data();
        for (int x = 0; x < size.width; ++x) {
            for (const CChannel* channel : channels) {
                if (layout.depth == 8) {
                    *out++ = static_cast<BYTE>(channel->Get(x, y));
                    continue;
                }
                // 0x1234 goes out as 12 34 with highByteFirst and as 34 12 without; the cast to
                // BYTE keeps the low eight bits of what it is given.
                const std::uint32_t sample = ToFile16(channel->Get(x, y));
                *out++ = static_cast<BYTE>(highByteFirst ? sample >> 8 : sample);
                *out++ = static_cast<BYTE>(highByteFirst ? sample : sample >> 8);
            }
        }
        Check(frame->WritePixels(1, rowBytes, rowBytes, row.data()), kWriteFailure);
    }
    // The frame must be committed before the encoder, whose commit completes the file. Data held
    // back until now may be written here, so a full disk can first show in these results.
    Check(frame->Commit(), kWriteFailure);
    Check(encoder->Commit(), kWriteFailure);
}

// Wine 8's PNG encoder takes 16-bit samples with the high byte first, unlike its decoder and Windows. One
// pixel sent there and back tells which kind we have.
bool EncoderWantsHighByteFirst(const CImaging& imaging, const GUID& container) {
    // The value must have two different bytes to tell the orders apart. A sample of 1 leaves as 2,
    // bytes 02 00; an encoder that takes the high byte first stores 512, which Decode returns as
    // 256, so the documents differ.
    const Document probe{.colors = std::vector(3, CChannel({1, 1}, 16, 1))};
    ComPtr<IStream> memory;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, &memory), kWriteFailure);
    Encode(imaging, probe, container, false, *memory.Get());
    Check(memory->Seek({}, STREAM_SEEK_SET, nullptr), kWriteFailure);
    return Decode(imaging, *memory.Get()) != probe;
}

// Wine's TIFF decoder is built without JPEG, and its JPEG decoder takes each piece.
Document DecodeJpegTiff(const CImaging& imaging, const JpegTiff& tiff) {
    if (std::max(tiff.size.width, tiff.size.height) > kMaxSide)
        throw std::runtime_error("it has more than 32,767 pixels a side");
    std::optional<Document> whole;
    for (const JpegPiece& piece : tiff.pieces) {
        ComPtr<IStream> memory;
        Check(CreateStreamOnHGlobal(nullptr, TRUE, &memory), "there is no memory for it");
        Check(memory->Write(piece.stream.data(), static_cast<ULONG>(piece.stream.size()), nullptr),
              "there is no memory for it");
        Check(memory->Seek({}, STREAM_SEEK_SET, nullptr), "there is no memory for it");
        const Document part = Decode(imaging, *memory.Get());
        // The first piece decides between grey and colour for the whole picture. The remainder
        // below lets a grey piece fill the three channels of a colour picture.
        if (!whole)
            whole =
                Document::Blank(part.colors.size() == 1 ? ColorModel::Gray : ColorModel::Rgb, tiff.size, 8);
        const Size size = part.GetSize();
        for (std::size_t channel = 0; channel < whole->colors.size(); ++channel) {
            const CChannel& from = part.colors[channel % part.colors.size()];
            CChannel& to = whole->colors[channel];
            // Pieces at the right and bottom edges may reach past the picture, so the surplus is
            // cut: in a picture 100 wide, a tile of 64 at x = 64 gives 36 columns.
            for (int y = 0; y < size.height && piece.at.y + y < tiff.size.height; ++y)
                for (int x = 0; x < size.width && piece.at.x + x < tiff.size.width; ++x)
                    to.Set(piece.at.x + x, piece.at.y + y, from.Get(x, y));
        }
    }
    if (!whole) throw std::runtime_error("its TIFF directory is damaged");
    return std::move(*whole);
}

}  // namespace

Document ReadPicture(const std::filesystem::path& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        throw std::runtime_error("there is no such file");
    std::ifstream file(path, std::ios::binary);
    const ReadBytes read = [&](std::uint64_t offset, std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        // A read past the end leaves the stream's failure flag set, and later seeks would fail.
        // With the flags cleared, gcount tells how much was really read: less near the end,
        // nothing beyond it.
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        return bytes;
    };
    const CImaging imaging;
    Document document;
    try {
        document = Decode(imaging, *imaging.OpenFile(path, GENERIC_READ).Get());
    } catch (const std::runtime_error&) {
        if (IsOldJpegTiff(read))
            throw std::runtime_error(
                "its TIFF pixels are compressed with the old, withdrawn form of JPEG: save "
                "it uncompressed, with LZW or ZIP, or as a JPEG");
        // Looked at only now, so a component that can decode such a TIFF does so itself. For other
        // files the bare throw passes on the decoder's own error.
        const std::optional<JpegTiff> tiff = ReadJpegTiff(read);
        if (!tiff) throw;
        document = DecodeJpegTiff(imaging, *tiff);
    }
    // Neither way of decoding applies the tag, so this one call serves both.
    TurnUpright(document, ReadOrientation(read));
    return document;
}

// An unknown ending throws here too, whatever the document holds.
void CheckPictureFormat(const std::filesystem::path& path, const Document& document) {
    if (FindContainer(path) == GUID_ContainerFormatJpeg &&
        (document.GetDepth() != 8 || document.transparency))
        throw std::runtime_error("JPEG holds neither 16 bits nor transparency");
}

void WritePicture(const std::filesystem::path& path, const Document& document) {
    CheckPictureFormat(path, document);
    const CImaging imaging;
    const GUID& container = FindContainer(path);
    // Samples of 8 bits have no byte order, so the probe is skipped for them. It runs in memory
    // before the file is opened for writing, so if it or the check above throws, the file is left
    // alone.
    const bool highByteFirst = document.GetDepth() == 16 && EncoderWantsHighByteFirst(imaging, container);
    Encode(imaging, document, container, highByteFirst, *imaging.OpenFile(path, GENERIC_WRITE).Get());
}

}  // namespace devhost
