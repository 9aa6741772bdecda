// Words in the player's language, looked up in the translations built into the program.
#include "translation.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Where each library puts its translations, as <library>_<language>.qm.
const QString folder = QStringLiteral(":/i18n");

// What every library has for one locale: its translation into the locale's language, then the
// English one, which holds the English plural forms and stands in for a text left untranslated.
struct Catalogues {
    QLocale locale;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// Every library's translations for the locale, each library's own language first.
Catalogues load(const QLocale& locale) {
    Catalogues c{locale, {}};
    QStringList libraries;
    // Every file there is a translation; a name filter would cost a regular expression.
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        libraries << file.left(file.indexOf(u'_'));
    libraries.removeDuplicates();
    for (const QString& library : std::as_const(libraries)) {
        const QString english = folder + u'/' + library + QStringLiteral("_en.qm");
        auto own = std::make_unique<QTranslator>();
        const bool inEnglish =
            own->load(locale, library, QStringLiteral("_"), folder) && own->filePath() == english;
        if (!own->isEmpty()) c.translators.push_back(std::move(own));
        if (inEnglish) continue;
        auto fallback = std::make_unique<QTranslator>();
        if (fallback->load(english)) c.translators.push_back(std::move(fallback));
    }
    return c;
}

QString lookUp(const char* context, const char* text, const char* disambiguation, int n) {
    static std::optional<Catalogues> catalogues;
    const QLocale locale;
    if (!catalogues || catalogues->locale != locale) {
        catalogues = load(locale);
        FollowLocaleInQt();
    }
    for (const auto& t : catalogues->translators) {
        const QString found = t->translate(context, text, disambiguation, n);
        if (!found.isNull()) return found;
    }
    return QString::fromUtf8(text);
}

} // namespace

std::string Translate(const char* context, const char* text) {
    return lookUp(context, text, nullptr, -1).toStdString();
}

std::string Translate(const char* context, const char* text, const char* disambiguation, int n) {
    return lookUp(context, text, disambiguation, n)
        .replace(QStringLiteral("%n"), QString::number(n))
        .toStdString();
}

void FollowLocaleInQt() {
    // Qt's translation and the locale it was chosen for.
    struct QtCatalogue {
        QLocale locale;
        std::unique_ptr<QTranslator> translator;
    };
    static std::optional<QtCatalogue> qt;
    const QLocale locale;
    if (!QCoreApplication::instance() || (qt && qt->locale == locale)) return;
    // Set before a translation is installed: with none set, Qt takes the direction of every
    // window from its translation's QT_LAYOUT_DIRECTION.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (qt && qt->translator) QCoreApplication::removeTranslator(qt->translator.get());
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator.get());
    else
        translator.reset();
    qt = QtCatalogue{locale, std::move(translator)};
}

std::string Arg(const std::string& text, std::initializer_list<int> numbers) {
    QString filled = QString::fromStdString(text);
    for (const int number : numbers)
        filled = filled.arg(number);
    return filled.toStdString();
}

std::string Arg(const std::string& text, std::initializer_list<std::string> texts) {
    const std::vector<std::string> fill(texts);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t place = next >= '1' && next <= '9' ? next - '0' : 0;
        if (text[i] == '%' && place >= 1 && place <= fill.size()) {
            filled += fill[place - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
