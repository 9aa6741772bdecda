// Writes the window's design as the end-to-end cases read it, a Python module: taken from the
// game's own objects, made on the offscreen platform, rather than from its source text.
#include "application.h"
#include "boardnumbers.h"
#include "form1.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where a windowed control stands: the control it is in, and its place in twips within that.
std::string place(const WindowedControl& control, const char* parent) {
    return "(\"" + std::string(parent) + "\", " + std::to_string(int(control.Left())) + ", " +
           std::to_string(int(control.Top())) + ", " + std::to_string(int(control.Width())) + ", " +
           std::to_string(int(control.Height())) + ")";
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication application(argc, argv);
    ApplyClassicLook();
    if (argc != 2) {
        std::fprintf(stderr, "usage: designdump BOARD_PY\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    Form1 form;
    QWidget* client = form.host();
    const Label& bigSquare = form.Label1[0];

    std::fprintf(out,
                 "\"\"\"The window's design, printed by designdump from the game's own objects\n"
                 "for the end-to-end cases.\"\"\"\n");
    // The grid's numbers, as the game is built with them.
    std::fprintf(out, "BOARD_MARGIN = %d\nCELL_PITCH = %d\nCOLUMNS = %d\nROWS = %d\n", BoardMargin,
                 CellPitch, Columns, Rows);
    // Twips in a pixel at a scale of 1: a label's width in both.
    std::fprintf(out, "TWIPS_PER_PIXEL = %g\n",
                 double(bigSquare.Width()) / bigSquare.area().width());
    const float perPixel = bigSquare.Width() / float(bigSquare.area().width());
    // The frame around the client area, in pixels.
    std::fprintf(out, "BORDER = %d\n", client->x());
    std::fprintf(out, "FORM = (%d, %d, %d, %d)\n", int(client->width() * perPixel + 0.5f),
                 int(client->height() * perPixel + 0.5f), int(form.Left()), int(form.Top()));
    const std::vector<std::pair<const char*, const WindowedControl*>> controls{
        {"Frame1", &form.Frame1},     {"Command4", &form.Command4}, {"Command3", &form.Command3},
        {"Command2", &form.Command2}, {"Text1", &form.Text1},       {"Command1", &form.Command1}};
    std::fprintf(out, "CONTROLS = {\n");
    for (const auto& [name, control] : controls) {
        const bool inFrame = control->widget()->parentWidget() == form.Frame1.widget();
        std::fprintf(out, "    \"%s\": %s,\n", name,
                     place(*control, inFrame ? "Frame1" : "Form").c_str());
    }
    std::fprintf(out, "}\nPIECES = [\n");
    for (int i = 0; i < form.Label1.Count(); ++i) {
        const Label& piece = form.Label1[i];
        std::fprintf(out, "    (%d, %d, %d, %d),\n", int(piece.Left()), int(piece.Top()),
                     int(piece.Width()), int(piece.Height()));
    }
    std::fprintf(out, "]\n");
    // The colours of a piece, and of the big square once it stands in the goal.
    std::fprintf(out, "PIECE_COLOUR = %d\n", int(bigSquare.BackColor()));
    form.Label1[0].Move(cellLeft(0), cellTop(3));
    form.ShowCount();
    std::fprintf(out, "GOAL_COLOUR = %d\n", int(bigSquare.BackColor()));
    return std::fclose(out) == 0 ? 0 : 1;
}
