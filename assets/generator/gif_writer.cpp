// A small GIF89a writer: Qt reads GIF but cannot write it. The palette is the picture's own colours
// when there are few enough, otherwise a median-cut reduction to 255; one palette slot is kept for
// transparency when the picture has transparent pixels. The image data is LZW-compressed.
#include "content.h"

#include <QHash>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Content {
namespace {

// One distinct opaque colour and how many pixels carry it; the count weights both the median cut
// and the averaged palette colours.
struct ColourCount {
    QRgb colour;
    int count;
};

// Channel 0 is red, 1 is green and any other value is blue.
int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// Splits the colour cloud into boxes, always cutting the box with the widest channel range at its
// weighted median, and returns each box's weighted average.
std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours)
{
    // A half-open range [begin, end) of the colour vector; the boxes always partition it, so
    // sorting inside one box leaves the others intact.
    struct Box {
        size_t begin, end;
    };
    // Returns the channel with the largest spread and writes that spread to range; ties keep the
    // earlier channel because the comparison is strict.
    auto widest = [&](const Box& box, int* range) {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, channel(colours[i].colour, ch));
                hi = std::max(hi, channel(colours[i].colour, ch));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    // Stops at maxColours boxes, or earlier when no box of two or more colours has a spread above
    // zero, which leaves bestBox at -1.
    while (static_cast<int>(boxes.size()) < maxColours) {
        int bestBox = -1, bestRange = 0, bestChannel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int range = 0;
            const int ch = widest(boxes[b], &range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = static_cast<int>(b);
                bestChannel = ch;
            }
        }
        if (bestBox < 0)
            break;
        Box box = boxes[bestBox];
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [&](const ColourCount& a, const ColourCount& b) {
                      return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
                  });
        long total = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        long seen = 0;
        // Weighted median: counts are added in channel order until at least half the box's pixels
        // are seen. With counts 1, 1 and 10 the total is 12, the loop ends without reaching half
        // and cuts before the last colour, giving boxes of two and one colours.
        size_t cut = box.begin + 1;
        // Stopping at end - 1 keeps the cut below end, so neither half is ever empty.
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (seen * 2 >= total)
                break;
        }
        // The box keeps its lower half in place and its upper half becomes a new box at the end.
        boxes[bestBox] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            r += qRed(colours[i].colour) * double(colours[i].count);
            g += qGreen(colours[i].colour) * double(colours[i].count);
            b += qBlue(colours[i].colour) * double(colours[i].count);
            n += colours[i].count;
        }
        // n is never zero, as every box is non-empty and every count is at least 1; the average is
        // rounded to the nearest integer.
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return palette;
}

// Picks the palette entry with the smallest weighted squared distance, green counting most and
// blue least; equal distances keep the lower index.
int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                   db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Packs codes least significant bit first; after each write fewer than 8 bits stay pending, so a
// 12-bit code always fits the 32-bit buffer.
class BitWriter {
public:
    void write(int code, int bits)
    {
        buffer_ |= static_cast<uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.append(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero bits.
        if (count_ > 0)
            bytes_.append(static_cast<char>(buffer_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    uint32_t buffer_ = 0;
    int count_ = 0;
};

// Indices must not be empty, as the first one is read unguarded. Codes start one bit wider than
// minCodeSize; with minCodeSize 2, clear is 4, end is 5, new entries start at 6 and codes are 3
// bits until entry 8 is assigned, then 4.
QByteArray compress(const std::vector<uint8_t>& indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitWriter out;
    std::unordered_map<uint32_t, int> table;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode;  // the highest code in use
    out.write(clearCode, codeSize);
    int prefix = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        // The key is the prefix code (at most 4095) shifted past the 8-bit index it is extended
        // by.
        const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        // The longest string already in the table is emitted and, extended by the current index,
        // becomes the next entry.
        out.write(prefix, codeSize);
        table.emplace(key, ++lastCode);
        if (lastCode >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
        // The clear code goes out at the current width, 12 bits, before the width is reset.
        if (lastCode == 4095) {  // the table is full: start a fresh one
            out.write(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = indices[i];
    }
    out.write(prefix, codeSize);
    // The reader adds one more table entry after the last code, which may widen its codes.
    if (lastCode + 1 >= (1 << codeSize) && codeSize < 12)
        ++codeSize;
    out.write(endCode, codeSize);
    return out.finish();
}

// GIF stores its 16-bit fields little-endian.
void putShort(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

QByteArray encodeGif(const QImage& source)
{
    // ARGB32 lets each scan line be read directly as QRgb values.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QHash<QRgb, int> counts;
    bool transparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128)
                transparent = true;
            else
                ++counts[line[x] | 0xFF000000u];
        }
    }
    std::vector<ColourCount> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // Sorting makes the palette independent of the hash's iteration order, so the same picture
    // gives the same file.
    std::sort(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.colour < b.colour; });
    const int room = transparent ? 255 : 256;
    std::vector<QRgb> palette;
    if (static_cast<int>(colours.size()) <= room)
        for (const ColourCount& c : colours)
            palette.push_back(c.colour);
    else
        palette = medianCut(colours, room);
    // A picture with no opaque pixel still gets one palette entry.
    if (palette.empty())
        palette.push_back(qRgb(0, 0, 0));
    // The transparent slot is the one right after the colours, so it is at most 255.
    const int transparentIndex = transparent ? static_cast<int>(palette.size()) : -1;
    const int used = static_cast<int>(palette.size()) + (transparent ? 1 : 0);
    // The smallest width whose table holds every slot: 201 slots give 8 bits, 3 slots give 2.
    int bits = 1;
    while ((1 << bits) < used)
        ++bits;

    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    // Caches the nearest entry per distinct colour so each colour is searched once.
    QHash<QRgb, int> lookup;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int index = transparentIndex;
            if (qAlpha(line[x]) >= 128) {
                const QRgb c = line[x] | 0xFF000000u;
                auto it = lookup.find(c);
                if (it == lookup.end())
                    it = lookup.insert(c, nearest(palette, c));
                index = it.value();
            }
            indices[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(index);
        }
    }

    QByteArray out("GIF89a");
    putShort(out, w);
    putShort(out, h);
    // High bit flags a global table; colour resolution sits in bits 4 to 6 and the low three bits
    // give a table of 2 to the power bits entries.
    out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global colour table
    out.append('\0');  // background colour index
    out.append('\0');  // square pixels
    // Unused slots up to the table size are padded with black.
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    if (transparent) {
        out.append("\x21\xF9\x04\x01\x00\x00", 6);  // graphic control: transparent colour, no delay
        out.append(static_cast<char>(transparentIndex));
        out.append('\0');
    }
    out.append('\x2C');  // image descriptor: the whole screen, no local palette, not interlaced
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, w);
    putShort(out, h);
    out.append('\0');
    // GIF requires a minimum code size of at least 2.
    const int minCodeSize = std::max(2, bits);
    out.append(static_cast<char>(minCodeSize));
    const QByteArray data = compress(indices, minCodeSize);
    // Compressed data goes out in sub-blocks of at most 255 bytes, each led by its length.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(static_cast<char>(n));
        out.append(data.mid(at, n));
    }
    // A zero-length sub-block ends the image data; 0x3B is the file trailer.
    out.append('\0');
    out.append('\x3B');
    return out;
}

} // namespace Content
