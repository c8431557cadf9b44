#include "headwrightform.h"

TfrmHeadwright::TfrmHeadwright(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    setFixedSize(900, 665);
}
