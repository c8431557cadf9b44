#pragma once

#include <QLabel>

// Shows how much room a field has left. It grows to the left, so its right edge
// stays where it was put.
class CounterLabel : public QLabel {
    Q_OBJECT
public:
    // The suffix is the words after the number.
    explicit CounterLabel(QString suffix, QWidget *parent = nullptr);

    void setCount(int count);

private:
    void setWarning(bool warning);

    QString m_suffix;
};
