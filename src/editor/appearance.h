#pragma once

#include <QFont>

// Gives the whole application one look on every desktop: its style, its icon,
// its fallback font and a light palette. Call it before the first window is made.
void applyAppearance();

// The main window's font. Its size is in pixels, like the layout that it must fit.
QFont windowFont();
