// The window as it first shows: every control at its design place, the pieces at home.
#include "boardnumbers.h"
#include "gamefixture.h"
#include "qtfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <string>

class TestLayout : public QObject {
    Q_OBJECT

  private slots:
    void controlGeometry_data();
    void controlGeometry();
    void startState();
    void freeCells();
    void windowHasNoTitleBarAndFixedSize();
    void frameBevelsAreEvenAtEveryScale();
    void captionFont_data();
    void captionFont();
    void captionDrawnByQt_data();
    void captionDrawnByQt();
};

void TestLayout::controlGeometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRectF>("expected"); // left, top, width, height in twips

    QTest::newRow("Frame1") << "Frame1" << QRectF(360, 360, 3735, 4815);
    QTest::newRow("Command4 exit") << "Command4" << QRectF(3000, 4080, 615, 615);
    QTest::newRow("Command3 play") << "Command3" << QRectF(1560, 3600, 1215, 735);
    QTest::newRow("Command2 reset") << "Command2" << QRectF(240, 3600, 1095, 735);
    QTest::newRow("Text1") << "Text1" << QRectF(240, 240, 3255, 3015);
    QTest::newRow("Command1 ?") << "Command1" << QRectF(3720, 2520, 615, 615);
    QTest::newRow("piece 0, the big square") << "0" << QRectF(120, 120, 2055, 2055);
    QTest::newRow("piece 1") << "1" << QRectF(120, 2280, 975, 975);
    QTest::newRow("piece 2") << "2" << QRectF(1200, 2280, 975, 975);
    QTest::newRow("piece 3") << "3" << QRectF(2280, 1200, 2055, 975);
    QTest::newRow("piece 4") << "4" << QRectF(2280, 120, 2055, 975);
    QTest::newRow("piece 5") << "5" << QRectF(2280, 3360, 2055, 975);
    QTest::newRow("piece 6") << "6" << QRectF(2280, 4440, 2055, 975);
    QTest::newRow("piece 7") << "7" << QRectF(120, 3360, 975, 2055);
    QTest::newRow("piece 8") << "8" << QRectF(1200, 3360, 975, 2055);
}

void TestLayout::controlGeometry() {
    QFETCH(QString, control);
    QFETCH(QRectF, expected);
    GameFixture game;
    Form1& f = game.form;

    const QMap<QString, const WindowedControl*> windowedControls{
        {"Frame1", &f.Frame1},     {"Command4", &f.Command4}, {"Command3", &f.Command3},
        {"Command2", &f.Command2}, {"Text1", &f.Text1},       {"Command1", &f.Command1}};
    const WindowedControl* windowed = windowedControls.value(control);
    QRectF actual;
    if (windowed) {
        actual = QRectF(windowed->Left(), windowed->Top(), windowed->Width(), windowed->Height());
    } else {
        const Label& piece = f.Label1[control.toInt()];
        actual = QRectF(piece.Left(), piece.Top(), piece.Width(), piece.Height());
    }
    QCOMPARE(actual, expected);
}

void TestLayout::startState() {
    GameFixture game;
    Form1& f = game.form;
    QCOMPARE(f.gridStep, CellPitch);
    QCOMPARE(f.moveCount, std::int16_t(0));
    QCOMPARE(f.Label1[0].Caption(), countCaption(0));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(f.Label1[i].BackColor(), PieceColour);
        if (i > 0) QVERIFY(f.Label1[i].Caption().empty());
    }
    QVERIFY(!f.Frame1.Visible());
    QVERIFY(!f.Frame1.widget()->isVisible());
    QVERIFY(f.Command1.Visible());
    QVERIFY(f.Command1.widget()->isVisible());
    QCOMPARE(f.Command1.Caption(), std::string("?"));

    // "?" lies inside the free cell at column 3, row 2.
    const QRectF cell(3360, 2280, 975, 975);
    const QRectF button(f.Command1.Left(), f.Command1.Top(), f.Command1.Width(),
                        f.Command1.Height());
    QVERIFY(cell.contains(button));
}

void TestLayout::freeCells() {
    // Read off the painted window: exactly the cells at column 2 and 3 of row 2 show grey.
    GameFixture game;
    QStringList free;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (const QPointF c = cellCentre(column, row);
                game.form.Point(float(c.x()), float(c.y())) >= BlockedBelow)
                free << QStringLiteral("%1,%2").arg(column).arg(row);
    QCOMPARE(free, QStringList({"2,2", "3,2"}));
}

void TestLayout::windowHasNoTitleBarAndFixedSize() {
    GameFixture game;
    QWidget* w = game.form.window();
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // The client area is exactly 4440 by 5565 twips.
    QCOMPARE(game.form.host()->size(), QSize(296, 371));
    QVERIFY(game.form.Point(4439, 5564) != -1);
    QCOMPARE(game.form.Point(4440, 0), -1);
    QCOMPARE(game.form.Point(0, 5565), -1);
    // The design position, moved in only as far as the screen needs to hold the window whole,
    // and a window larger than the screen kept with its top-left corner on it. The offscreen
    // screen is smaller than the design position needs at the scales from 1.5 up, and never
    // smaller than the window, so both of the first two cases run here.
    const QRect room = w->screen()->availableGeometry();
    const auto inside = [](int design, int low, int high, int size) {
        return std::max(low, std::min(design, high - size + 1));
    };
    const QPoint expected(inside(3960 / 15, room.left(), room.right(), w->width()),
                          inside(3345 / 15, room.top(), room.bottom(), w->height()));
    QCOMPARE(w->frameGeometry().topLeft(), expected);
    QCOMPARE(game.form.Left(), float(expected.x() * 15));
    QCOMPARE(game.form.Top(), float(expected.y() * 15));
    QCOMPARE(w->windowIcon().pixmap(QSize(23, 28)).size(), QSize(23, 28));
}

void TestLayout::frameBevelsAreEvenAtEveryScale() {
    // Read off the window's real paint in device pixels, from each edge inwards across the
    // frame: an outer bevel, an inner bevel, then the grey face, each bevel equally wide on all
    // four sides, within the frame, with nothing outside it. The outer bevel is grey at the top
    // and left, dark grey at the bottom and right; the inner one white, then mid grey.
    GameFixture game;
    QWidget* w = game.form.window();
    const QImage image = w->grab().toImage();
    const qreal ratio = w->devicePixelRatioF();
    const QRgb face = qRgb(240, 240, 240), light = qRgb(255, 255, 255),
               shadow = qRgb(160, 160, 160), dark = qRgb(105, 105, 105);
    // How far to read: past the frame's two logical pixels into the client area's margin.
    const int depth = qCeil(2 * ratio) + 2;
    struct Side {
        const char* name;
        QPoint edge, inwards, along;
        int length;
        QRgb outer, inner;
    };
    const int right = image.width() - 1, bottom = image.height() - 1;
    const Side sides[] = {
        {"top", {0, 0}, {0, 1}, {1, 0}, image.width(), face, light},
        {"left", {0, 0}, {1, 0}, {0, 1}, image.height(), face, light},
        {"bottom", {0, bottom}, {0, -1}, {1, 0}, image.width(), dark, shadow},
        {"right", {right, 0}, {-1, 0}, {0, 1}, image.height(), dark, shadow},
    };
    int width = -1;
    for (const Side& side : sides) {
        // Along the middle half of the side, clear of the corners.
        for (int at = side.length / 4; at < side.length * 3 / 4; ++at) {
            QList<QRgb> profile;
            for (int in = 0; in < depth; ++in) {
                const QPoint p = side.edge + side.along * at + side.inwards * in;
                profile << (image.pixel(p) | 0xff000000);
            }
            int outer = 0;
            while (outer < depth && profile[outer] == side.outer)
                ++outer;
            int inner = 0;
            while (outer + inner < depth && profile[outer + inner] == side.inner)
                ++inner;
            if (side.outer == face) {
                // The outer bevel is the face's colour here: it is as wide as the inner one.
                QVERIFY2(outer >= inner, side.name);
                outer = inner;
            }
            if (width < 0) width = inner;
            const QByteArray where = QByteArray(side.name) + " at " + QByteArray::number(at);
            QVERIFY2(outer == width && inner == width, where);
            for (int in = 2 * width; in < depth; ++in)
                QVERIFY2(profile[in] == face, where + " beyond the bevels");
        }
    }
    QVERIFY(width >= 1);
    QVERIFY(2 * width <= 2 * ratio);
}

void TestLayout::captionFont_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Command1 ?") << "Command1";
    QTest::newRow("Command2 reset") << "Command2";
    QTest::newRow("Command3 play") << "Command3";
    QTest::newRow("Command4 exit") << "Command4";
}

void TestLayout::captionFont() {
    // MS Sans Serif where it is installed, otherwise DejaVu Sans whatever else is: each font
    // names that one family and gets it, so Qt never searches the fonts for a substitute.
    QFETCH(QString, control);
    GameFixture game;
    Form1& f = game.form;
    const QMap<QString, QFont> fonts{{"Text1", f.Text1.widget()->font()},
                                     {"Command1", f.Command1.widget()->font()},
                                     {"Command2", f.Command2.widget()->font()},
                                     {"Command3", f.Command3.widget()->font()},
                                     {"Command4", f.Command4.widget()->font()}};
    const QFont font = fonts.value(control);
    const bool installed = QFontDatabase::families().contains(u"MS Sans Serif"_qs);
    // Set where the test runs with a font of that name installed.
    if (qEnvironmentVariableIsSet("QUERVALSK_MS_SANS_SERIF_INSTALLED")) QVERIFY(installed);
    const QString expected = installed ? u"MS Sans Serif"_qs : u"DejaVu Sans"_qs;
    QCOMPARE(font.families(), QStringList{expected});
    QCOMPARE(QFontInfo(font).family(), expected);
}

void TestLayout::captionDrawnByQt_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fontLacksIt");
    QTest::newRow("Chinese, which the label's font lacks") << u"東京"_qs << true;
    QTest::newRow("Arabic, joined and right to left") << u"سلام"_qs << false;
    QTest::newRow("a combining accent") << u"e\u0301te\u0301"_qs << false;
}

void TestLayout::captionDrawnByQt() {
    // A caption in any script is drawn as Qt draws a line of text in the label's font: shaped,
    // in its direction, with what the font lacks taken from another font, never as empty boxes.
    // The expected pixels come from Qt's own drawText, centred at the top of the label.
    QFETCH(QString, caption);
    QFETCH(bool, fontLacksIt);
    GameFixture game;
    Label& bigSquare = game.form.Label1[0];
    const QFont font = toQFont({"MS Sans Serif", 24, true});
    QCOMPARE(!QRawFont::fromFont(font).supportsCharacter(caption[0]), fontLacksIt);
    // Some installed font has Chinese (the checks' packages bring one), else the row would only
    // compare boxes with boxes.
    if (fontLacksIt) QVERIFY(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
    bigSquare.SetCaption(caption.toStdString());
    QCoreApplication::processEvents();

    QWidget* area = game.form.host();
    const QRect label = bigSquare.area();
    const QImage painted = area->grab(label).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = area->devicePixelRatioF();
    QImage expected(label.size() * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    const QRgb back = qRgb(PieceColour & 0xFF, (PieceColour >> 8) & 0xFF, PieceColour >> 16);
    expected.fill(back);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), label.size()), Qt::AlignHCenter | Qt::AlignTop,
                         caption);
    }
    QVERIFY(expected.pixel(0, 0) == back);
    int ink = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            ink += (painted.pixel(x, y) | 0xff000000) != back;
    QVERIFY2(ink > 0, "the caption left no ink");
    const QString diff = differences(painted, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
