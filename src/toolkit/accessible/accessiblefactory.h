// Where Qt asks this toolkit first for what a screen reader sees of a widget: the form's client
// area with its windowless labels, the window, and its frames.
#pragma once

// Installs the factory once, however often it is called.
void installAccessibleFactory();
