#pragma once

#include <QTabWidget>

// A tab widget whose tabs all have the same size and show no focus mark.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);
};
