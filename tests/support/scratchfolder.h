/*
 * Gives a test a folder that is deleted with the object, and maps plain names to paths inside it.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A temporary folder whose files are written and read by name.
struct ScratchFolder {
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        // A missing file reads as empty, just like one with no bytes; files() tells the two apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
