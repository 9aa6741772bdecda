// Turns a designer font into the closest installed Qt font.
#pragma once

#include "font.h"

#include <QFont>

QFont toQFont(const Font& font);
