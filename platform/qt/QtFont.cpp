#include "QtFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "QtText.h"
#include "forms/MulDiv.h"
#include "forms/Names.h"
#include "forms/TIntRange.h"

namespace qt {
namespace {

// The face the alias "sans-serif" finds, by its own name, found once from the first font asked
// for by the alias (alias); empty where Qt names none. Fonts are made on the application's thread
// only.
QString SansSerifFace(const QFont& alias) {
    static QString face;
    if (face.isEmpty()) face = QFontInfo(alias).family();
    return face;
}

} // namespace

// Font mapping. "MS Sans Serif" is a Windows bitmap face that Linux desktops do not have; it
// maps to the desktop's sans-serif face (the one the fontconfig alias "sans-serif" finds, with
// Qt's sans-serif style hint, named in the font returned by its own family). Other names are
// asked for as they are, with the same fallback.
//
// Size: a negative Height is the character height in pixels; MS Sans Serif draws a character
// height of 14 on lines 16 pixels high (the window's design at 120 pixels per inch), so the
// face is sized to the pixel size near |Height| whose line height comes closest to
// |Height| * 16 / 14, preferring the size nearest |Height|. At 120 pixels per inch this gives
// the text height 16 wherever the face has such a size. A positive Height is the line height
// itself.
//
// Width: the desktop's sans-serif faces are wider than MS Sans Serif, whose average character is
// 3/7 of its character height (6 pixels at the design's 14), and the window's controls are sized
// for those widths: the caption "X --    координата    -- Y" would not fit its static text. So
// the face is condensed (QFont's stretch, emulated where the face has no narrower cut) to that
// average width, by no more than 70 %.
QFont MapFont(const forms::TFont& font) {
    QFont qfont;
    const bool msSansSerif = forms::SameName(font.Name.View(), "MS Sans Serif");
    qfont.setFamily(msSansSerif ? QStringLiteral("sans-serif") : ToQString(font.Name));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setBold((font.Style & forms::fsBold) != 0);
    qfont.setItalic((font.Style & forms::fsItalic) != 0);
    qfont.setUnderline((font.Style & forms::fsUnderline) != 0);
    qfont.setStrikeOut((font.Style & forms::fsStrikeOut) != 0);

    // A height the reader would refuse (code may set any) is drawn at the nearest it accepts.
    const int height = forms::FontHeightRange.Clamp(font.DrawnHeight());
    const int charHeight = std::abs(height);
    const int target = height < 0 ? forms::MulDiv(charHeight, 16, 14) : charHeight;
    // The line height grows with the pixel size almost in proportion: one measurement finds
    // where it meets the target, and only the sizes next to that are measured exactly (each
    // size measured loads a font engine, which start-up pays for).
    qfont.setPixelSize(charHeight);
    const double perPixel = QFontMetricsF(qfont).height() / charHeight;
    // From here on the face the alias found is asked for by its own name: Qt finds it at once
    // for every size and script, where the alias would send each script's first request through
    // fontconfig's search for substitutes again.
    if (msSansSerif) {
        if (const QString face = SansSerifFace(qfont); !face.isEmpty()) qfont.setFamily(face);
    }
    const int low = std::max(1, charHeight - 4);
    const int high = charHeight + 2;
    const int guess = std::clamp(static_cast<int>(std::lround(target / perPixel)), low, high);
    // The candidates, nearest the character height first (of two as near, the smaller): the
    // first to come closest to the target is the best, and once one meets it exactly the rest
    // cannot be better and are not measured (at the design's sizes that is usually the
    // character height itself, measured already).
    int candidates[3];
    int count = 0;
    for (int px = std::max(low, guess - 1); px <= std::min(high, guess + 1); ++px) candidates[count++] = px;
    std::stable_sort(candidates, candidates + count,
                     [&](int a, int b) { return std::abs(a - charHeight) < std::abs(b - charHeight); });
    int best = charHeight;
    int bestError = -1;
    for (int i = 0; i < count && bestError != 0; ++i) {
        qfont.setPixelSize(candidates[i]);
        const int error = std::abs(QFontMetrics(qfont).height() - target);
        if (bestError < 0 || error < bestError) {
            best = candidates[i];
            bestError = error;
        }
    }
    qfont.setPixelSize(best);
    if (msSansSerif) {
        const double average = QFontMetricsF(qfont).averageCharWidth();
        const double wanted = charHeight * 3.0 / 7.0;
        if (average > wanted) qfont.setStretch(std::max(70, static_cast<int>(100 * wanted / average)));
    }
    return qfont;
}

QFont SansSerifFont(int pixelSize, bool bold) {
    QFont qfont(QStringLiteral("sans-serif"));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setBold(bold);
    qfont.setPixelSize(pixelSize);
    // Found at this size, unless a form's font was mapped first and found it.
    if (const QString face = SansSerifFace(qfont); !face.isEmpty()) qfont.setFamily(face);
    return qfont;
}

} // namespace qt
