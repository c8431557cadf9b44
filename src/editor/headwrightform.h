#pragma once

#include <QWidget>

class Platform;

class TfrmHeadwright : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHeadwright(Platform &platform, QWidget *parent = nullptr);

private:
    Platform &m_platform;
};
