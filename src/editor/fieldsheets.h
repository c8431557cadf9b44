#pragma once

#include "fieldtable.h"

#include <QWidget>

#include <array>

class CounterLabel;
class FieldEdit;
class QComboBox;

// A row of the field table and its controls: an edit field with its counter,
// or a drop-down list.
struct Field {
    const FieldSpec *spec = nullptr;
    FieldEdit *edit = nullptr;
    CounterLabel *counter = nullptr;
    QComboBox *list = nullptr;

    QWidget *control() const;
    // What was typed or picked; never the hint.
    QString text() const;
};

using Fields = std::array<Field, fieldTable.size()>;

// Fills the two sheets, which own the controls. The result is in table order.
Fields buildSheets(QWidget *mainSheet, QWidget *httpEquivSheet);

// The fields' controls as Tab visits them: sheet by sheet, row by row.
QWidgetList inTabOrder(Fields fields);
