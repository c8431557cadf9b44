#pragma once

#include "platform.h"

// Opens the address in the desktop's application for it. Waits a second at most
// to learn of a failure; what it starts may outlive the program.
OpenResult openOnDesktop(const QUrl &url);
