#include "opener.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

#include <QProcess>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

// QDesktopServices runs xdg-open too, but reports success as soon as it has started.
OpenResult openOnDesktop(const QUrl &url)
{
    constexpr int failureWaitMs = 1000;

    // It may live as long as the browser, so it gets no pipe that ends with us
    // and no share in the signals of our terminal.
    auto opener = std::make_unique<QProcess>();
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->setChildProcessModifier([] { ::setsid(); });
    opener->start(u"xdg-open"_s, {url.toString(QUrl::FullyEncoded)});
    if (!opener->waitForStarted())
        return OpenResult::NoApplication;

    if (!opener->waitForFinished(failureWaitMs)) {
        // Destroying a QProcess kills its process, so this one has no owner.
        QProcess *running = opener.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return OpenResult::Opened;
    }
    if (opener->exitStatus() == QProcess::CrashExit)
        return OpenResult::Failed;
    switch (opener->exitCode()) {
    case 0: return OpenResult::Opened;
    case 2: return OpenResult::NotFound;
    case 3: return OpenResult::NoApplication;
    case 5: return OpenResult::AccessDenied;
    default: return OpenResult::Failed;
    }
}

#else

#include <QDesktopServices>

OpenResult openOnDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url) ? OpenResult::Opened : OpenResult::NoApplication;
}

#endif
