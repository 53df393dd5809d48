#include "Inflate.h"

#include <array>
#include <utility>

#include "rtl/Exception.h"

namespace forms {
namespace {

[[noreturn]] void Damaged(const char* what) { throw rtl::Exception(rtl::AnsiString("damaged compressed data: ") + what); }

// The stream's bits, least significant first within each byte (RFC 1951, 3.1.1).
class TBitReader {
public:
    explicit TBitReader(std::string_view data) : data_(data) {}

    std::uint32_t Bits(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(Bit()) << i;
        return value;
    }
    int Bit() {
        if (byte_ >= data_.size()) Damaged("the data ends early");
        const int bit = (static_cast<unsigned char>(data_[byte_]) >> bit_) & 1;
        if (++bit_ == 8) {
            bit_ = 0;
            ++byte_;
        }
        return bit;
    }
    // Skips to the next byte boundary (a stored block's data starts there).
    void AlignToByte() {
        if (bit_ != 0) {
            bit_ = 0;
            ++byte_;
        }
    }
    std::uint8_t Byte() {
        if (bit_ != 0 || byte_ >= data_.size()) Damaged("the data ends early");
        return static_cast<std::uint8_t>(data_[byte_++]);
    }
    std::size_t Position() const { return byte_; }

private:
    std::string_view data_;
    std::size_t byte_ = 0;
    int bit_ = 0;
};

constexpr int MaxCodeLength = 15;

// A canonical Huffman code (RFC 1951, 3.2.2) given by each symbol's code length: how many codes
// each length has, and the symbols in code order. Decoding walks the lengths, comparing the bits
// read so far with the first code of each length.
class THuffman {
public:
    THuffman(const std::uint8_t* lengths, int symbolCount) {
        for (int s = 0; s < symbolCount; ++s) ++counts_[lengths[s]];
        counts_[0] = 0;
        // A code with more codes of some length than that length holds is no prefix code.
        int left = 1;
        for (int length = 1; length <= MaxCodeLength; ++length) {
            left = left * 2 - counts_[length];
            if (left < 0) Damaged("an over-subscribed code");
        }
        std::array<int, MaxCodeLength + 2> offsets{};
        for (int length = 1; length <= MaxCodeLength; ++length) offsets[length + 1] = offsets[length] + counts_[length];
        for (int s = 0; s < symbolCount; ++s) {
            if (lengths[s] != 0) symbols_[offsets[lengths[s]]++] = static_cast<std::uint16_t>(s);
        }
    }

    int Decode(TBitReader& in) const {
        int code = 0;  // the bits read, as a code of the current length
        int first = 0; // the first code of the current length
        int index = 0; // where the symbols of the current length start
        for (int length = 1; length <= MaxCodeLength; ++length) {
            code |= in.Bit();
            const int count = counts_[length];
            if (code - first < count) return symbols_[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        Damaged("a code that is not in the table");
    }

private:
    std::array<int, MaxCodeLength + 1> counts_{};
    std::array<std::uint16_t, 320> symbols_{};
};

// The lengths' base values and extra bits, and the distances' (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> DistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                        33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> DistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class TInflater {
public:
    TInflater(std::string_view data, std::size_t expectedSize) : in_(data), limit_(expectedSize) { out_.reserve(expectedSize); }

    std::vector<std::uint8_t> Run() {
        bool last = false;
        while (!last) {
            last = in_.Bit() != 0;
            switch (in_.Bits(2)) {
            case 0: Stored(); break;
            case 1: Fixed(); break;
            case 2: Dynamic(); break;
            default: Damaged("a block of an unknown type");
            }
        }
        in_.AlignToByte();
        return std::move(out_);
    }
    std::size_t Position() const { return in_.Position(); }

private:
    void Put(std::uint8_t byte) {
        if (out_.size() >= limit_) Damaged("more data than the image holds");
        out_.push_back(byte);
    }

    void Stored() {
        in_.AlignToByte();
        const std::uint32_t length = in_.Byte() | static_cast<std::uint32_t>(in_.Byte()) << 8;
        const std::uint32_t complement = in_.Byte() | static_cast<std::uint32_t>(in_.Byte()) << 8;
        if ((length ^ 0xFFFF) != complement) Damaged("a stored block's length does not match its complement");
        for (std::uint32_t i = 0; i < length; ++i) Put(in_.Byte());
    }

    void Fixed() {
        std::array<std::uint8_t, 288> lengths{};
        for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        std::array<std::uint8_t, 30> distances{};
        distances.fill(5);
        Codes(THuffman(lengths.data(), 288), THuffman(distances.data(), 30));
    }

    void Dynamic() {
        const int literalCount = static_cast<int>(in_.Bits(5)) + 257;
        const int distanceCount = static_cast<int>(in_.Bits(5)) + 1;
        const int lengthCodeCount = static_cast<int>(in_.Bits(4)) + 4;
        if (literalCount > 286 || distanceCount > 30) Damaged("too many codes");
        static constexpr std::array<std::uint8_t, 19> Order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthLengths{};
        for (int i = 0; i < lengthCodeCount; ++i) lengthLengths[Order[i]] = static_cast<std::uint8_t>(in_.Bits(3));
        const THuffman lengthCode(lengthLengths.data(), 19);

        std::array<std::uint8_t, 286 + 30> lengths{};
        int filled = 0;
        while (filled < literalCount + distanceCount) {
            const int symbol = lengthCode.Decode(in_);
            int repeat = 0;
            std::uint8_t value = 0;
            if (symbol < 16) {
                lengths[filled++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == 16) {
                if (filled == 0) Damaged("a repeat with nothing before it");
                value = lengths[filled - 1];
                repeat = 3 + static_cast<int>(in_.Bits(2));
            } else if (symbol == 17) {
                repeat = 3 + static_cast<int>(in_.Bits(3));
            } else {
                repeat = 11 + static_cast<int>(in_.Bits(7));
            }
            if (filled + repeat > literalCount + distanceCount) Damaged("code lengths beyond the codes");
            for (int i = 0; i < repeat; ++i) lengths[filled++] = value;
        }
        if (lengths[256] == 0) Damaged("no end-of-block code");
        Codes(THuffman(lengths.data(), literalCount), THuffman(lengths.data() + literalCount, distanceCount));
    }

    void Codes(const THuffman& literals, const THuffman& distances) {
        for (;;) {
            const int symbol = literals.Decode(in_);
            if (symbol < 256) {
                Put(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) return;
            const int lengthIndex = symbol - 257;
            if (lengthIndex >= 29) Damaged("a length code out of range");
            const std::size_t length = LengthBase[lengthIndex] + in_.Bits(LengthExtra[lengthIndex]);
            const int distanceIndex = distances.Decode(in_);
            if (distanceIndex >= 30) Damaged("a distance code out of range");
            const std::size_t distance = DistanceBase[distanceIndex] + in_.Bits(DistanceExtra[distanceIndex]);
            if (distance > out_.size()) Damaged("a distance before the start of the data");
            for (std::size_t i = 0; i < length; ++i) Put(out_[out_.size() - distance]);
        }
    }

    TBitReader in_;
    std::size_t limit_;
    std::vector<std::uint8_t> out_;
};

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

} // namespace

std::vector<std::uint8_t> ZlibDecompress(std::string_view stream, std::size_t expectedSize) {
    if (stream.size() < 2) Damaged("the data ends early");
    const auto cmf = static_cast<unsigned char>(stream[0]);
    const auto flg = static_cast<unsigned char>(stream[1]);
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7) Damaged("not deflate data");
    if ((cmf * 256 + flg) % 31 != 0) Damaged("a damaged header");
    if ((flg & 0x20) != 0) Damaged("a preset dictionary");
    const std::string_view deflate = stream.substr(2);
    TInflater inflater(deflate, expectedSize);
    std::vector<std::uint8_t> out = inflater.Run();
    if (out.size() != expectedSize) Damaged("less data than the image holds");
    // The checksum follows the last block, most significant byte first.
    const std::string_view rest = deflate.substr(inflater.Position());
    if (rest.size() < 4) Damaged("the data ends early");
    std::uint32_t stored = 0;
    for (const char c : rest.substr(0, 4)) stored = stored << 8 | static_cast<unsigned char>(c);
    if (stored != Adler32(out)) Damaged("a checksum that does not match");
    return out;
}

} // namespace forms
