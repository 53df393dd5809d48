#include "AnsiCase.h"

namespace rtl {

char AnsiLowerChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    unsigned char lower = byte;
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) {
        lower = byte + 0x20;
    } else {
        // The capitals of the upper half outside А..Я, with their small letters.
        switch (byte) {
        case 0x80: lower = 0x90; break; // Ђ ђ
        case 0x81: lower = 0x83; break; // Ѓ ѓ
        case 0x8A: lower = 0x9A; break; // Љ љ
        case 0x8C: lower = 0x9C; break; // Њ њ
        case 0x8D: lower = 0x9D; break; // Ќ ќ
        case 0x8E: lower = 0x9E; break; // Ћ ћ
        case 0x8F: lower = 0x9F; break; // Џ џ
        case 0xA1: lower = 0xA2; break; // Ў ў
        case 0xA3: lower = 0xBC; break; // Ј ј
        case 0xA5: lower = 0xB4; break; // Ґ ґ
        case 0xA8: lower = 0xB8; break; // Ё ё
        case 0xAA: lower = 0xBA; break; // Є є
        case 0xAF: lower = 0xBF; break; // Ї ї
        case 0xB2: lower = 0xB3; break; // І і
        case 0xBD: lower = 0xBE; break; // Ѕ ѕ
        default: break;
        }
    }
    return static_cast<char>(lower);
}

} // namespace rtl
