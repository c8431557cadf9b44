#pragma once

#include "headwrightsettings.h"

#include <QString>

#include <stdexcept>

// The project record <-> a file on disk.

// No more than this is read of a file. What can be typed into the window saves
// as less than 5 KB.
inline constexpr qint64 maxProjectFileSize = 256 * 1024;

// A file that cannot be created, written or opened, with the words for the user.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(const QString &message);
    QString message() const;
};

// Writes the whole file, or throws ProjectFileError and leaves the disk as it was.
void writeProjectFile(const QString &path, const THeadwrightSettings &settings);

struct ProjectFileContents {
    THeadwrightSettings settings; // as far as it could be read
    bool complete = false; // false for a damaged, foreign or oversized file
};

// Throws ProjectFileError when the file cannot be opened.
ProjectFileContents readProjectFile(const QString &path);
