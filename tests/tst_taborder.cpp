// Where Tab and Shift+Tab go among the stops of a ring, from where the stops stand alone: no
// window, no widget, only places.
#include "taborder.h"

#include <QTest>

namespace {

// Stops written as "L top,left" for a label and "C top,left" for a control, space apart.
std::vector<TabOrder::Stop> parse(const QString& text) {
    std::vector<TabOrder::Stop> stops;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        const QStringList place = words[i + 1].split(u',');
        stops.push_back({words[i] == u"L", place[0].toFloat(), place[1].toFloat()});
    }
    return stops;
}

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT

  private slots:
    void next_data();
    void next();
};

void TestTabOrder::next_data() {
    QTest::addColumn<QString>("stops");
    QTest::addColumn<int>("current"); // -1: none of them
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected"); // -1: nowhere to go

    const QString board = QStringLiteral("L 120,120 L 2280,120 L 2280,1200 L 1200,2280");
    QTest::newRow("labels go as a page is read") << board << 0 << true << 3;
    QTest::newRow("then the next row") << board << 3 << true << 1;
    QTest::newRow("left to right within a row") << board << 1 << true << 2;
    QTest::newRow("Shift+Tab goes back") << board << 2 << false << 1;
    QTest::newRow("Tab wraps round from the last") << board << 2 << true << 0;
    QTest::newRow("Shift+Tab wraps round from the first") << board << 0 << false << 2;
    QTest::newRow("from none, Tab goes to the first") << board << -1 << true << 0;
    QTest::newRow("from none, Shift+Tab goes to the last") << board << -1 << false << 2;
    QTest::newRow("a label that moved is taken where it stands now")
        << QStringLiteral("L 3360,120 L 120,120 L 1200,120") << 1 << true << 2;
    QTest::newRow("labels that stand level keep the order made")
        << QStringLiteral("L 120,120 L 120,120 L 120,120") << 1 << true << 2;
    const QString mixed = QStringLiteral("C 0,0 L 3360,1200 C 168,248 L 120,120");
    QTest::newRow("controls come after every label, wherever they stand")
        << mixed << 1 << true << 0;
    QTest::newRow("controls go as a page is read") << mixed << 0 << true << 2;
    QTest::newRow("the last control wraps round to the first label") << mixed << 2 << true << 3;
    QTest::newRow("Shift+Tab from the first label goes to the last control")
        << mixed << 3 << false << 2;
    QTest::newRow("one stop goes round to itself") << QStringLiteral("C 5,5") << 0 << true << 0;
    QTest::newRow("no stops, nowhere to go") << QString() << -1 << true << -1;
}

void TestTabOrder::next() {
    QFETCH(QString, stops);
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    const std::optional<std::size_t> from =
        current < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(current));
    const std::optional<std::size_t> next = TabOrder::next(parse(stops), from, forward);
    QCOMPARE(next ? static_cast<int>(*next) : -1, expected);
}

QTEST_APPLESS_MAIN(TestTabOrder)
#include "tst_taborder.moc"
