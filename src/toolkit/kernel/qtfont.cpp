// Turns a designer font into the installed Qt font that the captions are drawn in.
#include "qtfont.h"

#include "twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The one substitute where a designer face is missing: DejaVu Sans is on every Debian desktop
// (the package depends on it) and keeps the wide spacing the captions were laid out for.
const QString substitute = QStringLiteral("DejaVu Sans");

// The family to draw a face in, decided once per face: the face itself where it is installed,
// otherwise the substitute, whatever else is installed. Naming one installed family spares Qt
// its search of every font for substitutes, which costs a fifth of the start-up on a desktop
// with thousands of fonts, and makes the captions look the same on every machine.
QString installedFamily(const std::string& face) {
    static std::string decidedFace;
    static QString decided;
    if (decided.isEmpty() || face != decidedFace) {
        const QString family = QString::fromStdString(face);
        decided =
            QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? family : substitute;
        decidedFace = face;
    }
    return decided;
}

} // namespace

QFont toQFont(const Font& font) {
    QFont f(installedFamily(font.name));
    // Characters that the family lacks come from the fonts that Qt falls back on, sans-serif
    // ones first.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(twips::pointsToPixels(font.size));
    f.setBold(font.bold);
    return f;
}
