#include "headwrightform.h"
#include "qtplatform.h"
#include "stringtable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtPlatform platform;
    platform.setApplicationTitle(StringTable::rsAppName.toString());

    TfrmHeadwright frmHeadwright(platform);
    platform.setMainWindow(&frmHeadwright);
    frmHeadwright.show();
    return application.exec();
}
