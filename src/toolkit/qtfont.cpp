// Turns a designer font into the closest installed Qt font.
#include "qtfont.h"

#include "twips.h"

#include <QStringList>

QFont toQFont(const Font& font) {
    QFont f;
    // MS Sans Serif is rarely installed outside Windows; DejaVu Sans is on every Debian desktop
    // and keeps the wide spacing the captions were laid out for.
    f.setFamilies({QString::fromStdString(font.name), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(twips::pointsToPixels(font.size));
    f.setBold(font.bold);
    return f;
}
