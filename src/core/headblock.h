#pragma once

#include "fieldtable.h"

#include <QString>

#include <span>

// Escapes the HTML specials & " < > of a field value and trims the control
// characters and spaces (codes 0 to 32) from both of its ends.
void EncodeValue(QString &value);

// The icon type for a favicon path, by its ending; empty when none matches.
QString iconType(QStringView value);

// The head block for the fields' values, one value per row of fieldTable
// (an edit field's text, empty while it shows its placeholder; a combo box's
// selected item). Lines are joined by CR LF and framed by the start and end
// comment lines; no line at all gives the empty text.
QString generateHeadBlock(std::span<const QString> values);
