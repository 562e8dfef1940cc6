#pragma once
// Checks on local files before they are attached or imported. They never
// raise: a file that cannot be opened gives the failure result silently,
// any other failure is logged.
#include <QString>
#include <cstdint>

// The size in bytes; -1 when the file cannot be opened for reading.
std::int64_t FileSize(const QString &AFileName);
// An existing file (links followed, not a directory) that opens for reading,
// is not empty and whose first min(size, 128) bytes read in full.
bool IsFileReadable(const QString &AFileName);
