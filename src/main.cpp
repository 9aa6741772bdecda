// Quervalsk: bring the big square from the upper-left corner to the lower-left one.
#include "application.h"
#include "form1.h"
#include "play.h"

int main(int argc, char** argv) {
    Application app(argc, argv, "io.github.quervalsk.Quervalsk");
    Form1 form;
    Play play(form);
    form.Show();
    return app.Run();
}
