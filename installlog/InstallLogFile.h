#pragma once
// The install log on disk: 8-bit text with CR LF line ends, hidden. Every failure throws
// CFileException naming the log.
#include "framework/FileException.h"

#include <cstdint>
#include <string>

namespace installlog {

// The longest log the uninstaller reads: far beyond any installation (a few hundred bytes per file),
// and well inside the 32-bit positions of the entry search.
inline constexpr std::uint64_t kLargestLogBytes = 256u * 1024u * 1024u;

// Writes the text (line feeds become CR LF) as a hidden file at path. The text goes to a temporary file
// beside it first, which replaces the log only once it is complete: a failure leaves an earlier log as
// it was, and no temporary file behind.
void WriteInstallLogFile(const std::string& path, const std::string& text);

// The temporary name WriteInstallLogFile writes to before the log is replaced.
std::string PendingLogPath(const std::string& path);

// Reads the whole log in text mode: each CR LF becomes a line feed. A log larger than
// kLargestLogBytes is refused like an unreadable one.
std::string ReadInstallLogFile(const std::string& path);

}  // namespace installlog
