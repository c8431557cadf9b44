#pragma once

#include <QString>

class Platform;
class QWidget;

// The folder of the running program, ending in the platform's separator.
QString GetAppFolder(Platform &platform);
QString GetModuleFolder(Platform &platform);

// Opens a document or address in the application associated with it and
// reports any failure in a box of its own.
void OpenDocument(Platform &platform, const QString &fileName, QWidget *handle);
