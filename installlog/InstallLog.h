#pragma once
// The install log's lines: Setup formats them while it installs, the uninstaller finds them again.
// A line is a marker, a value and a line feed; the text is kept with bare line feeds in memory (the
// file holds CR LF, see InstallLogFile.h).
#include "framework/Charset.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace installlog {

// The kinds of entries; their numbers are the ones both programs use.
enum class EntryKind : int { FileCopy = 0, MadeDir = 1, RegCtrl = 2, RegDbKey = 3 };

// The marker that starts an entry of the kind, trailing blank included ("File Copy: ").
const char* Marker(EntryKind kind);

// One line of the kind: marker, value, line feed.
std::string FormatEntry(EntryKind kind, const std::string& value);
// A "RegDB Key: " line: the root's code, a comma and the key's path.
std::string FormatRegKey(HKEY root, const std::string& keyPath);

// Root code of a key's root: "0" to "3" for the four named roots, "4" for every other one.
const char* RootCode(HKEY root);
// The root a code stands for when read back; any text but "0" to "3" means HKEY_CURRENT_CONFIG.
HKEY RootFromCode(const std::string& code);
// Splits a "RegDB Key: " value at its first comma; false when it has none.
bool SplitRegKey(const std::string& value, std::string& rootCode, std::string& keyPath);

// Finds the next entry of the kind at or after cursor (a plain search for the marker, not tied to line
// starts). Its value starts after the marker and ends before the next line feed or carriage return, or
// at the end of the text; cursor moves past that line end. False when there is none (or cursor is not
// inside the text).
bool FindEntry(const std::string& text, EntryKind kind, std::int32_t& cursor, std::int32_t& start,
               std::int32_t& length);
// Number of entries of the kind FindEntry finds from the start of the text.
int CountEntries(const std::string& text, EntryKind kind);

}  // namespace installlog
