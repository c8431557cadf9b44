#pragma once

#include <QTabWidget>

// A tab widget whose tabs all have the same width.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);
};
