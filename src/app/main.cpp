#include "appearance.h"
#include "headwrightform.h"
#include "qtplatform.h"
#include "stringtable.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit must fail the save, not end the program with the work in it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    applyAppearance();
    QGuiApplication::setDesktopFileName(QStringLiteral("headwright"));

    QtPlatform platform;
    platform.setApplicationTitle(StringTable::rsAppName.toString());

    TfrmHeadwright frmHeadwright(platform);
    platform.setMainWindow(&frmHeadwright);
    frmHeadwright.show();
    return application.exec();
}
