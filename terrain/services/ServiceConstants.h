#pragma once
// Texts, defaults and limits of the drawing services that are ours to choose, each with its reason.

#include <cstddef>

namespace terrain {

// Host settings and the command line ------------------------------------------------------------------------

// setTextVariable passes its text through a buffer of this many characters; a longer text is refused rather than
// cut short.
inline constexpr std::size_t kVariableTextBuffer = 1024;
// sendCommandText ends every command with the character the Enter key types, so the host runs it at once.
inline constexpr const char* kCommandTerminator = "\r";

// Texts ---------------------------------------------------------------------------------------------------------

// The width factor makeText and makeStyledText give every text: texts of the product's commands are drawn at their
// font's natural width, whatever the style last used.
inline constexpr double kNewTextWidthFactor = 1.0;
// textStyleByName gives a new style this typeface: the product's texts are Chinese, and SimSun is the face every
// Chinese Windows system has (the host draws it with its CJK font).
inline constexpr const char* kDefaultTypeface = "宋体";
// ... and this width factor: Chinese drafting standards write characters 0.7 as wide as high.
inline constexpr double kDefaultStyleWidthFactor = 0.7;
// textStyleFont answers this when the style cannot be read: the default typeface.
inline constexpr const char* kDefaultFontText = kDefaultTypeface;
// textWidth answers this when its measuring text cannot be made: no width is known.
inline constexpr double kDefaultTextWidth = 0.0;

// Coordinate systems and views -------------------------------------------------------------------------------------

// currentView gives every record this width: the host fits a view to its window by the height, so any positive
// width that is not wider than the height's window leaves the view as it was.
inline constexpr double kCurrentViewWidth = 1.0;

// Registry ---------------------------------------------------------------------------------------------------------

// Registry reads go through a buffer of 8192 bytes per root: a value is at most 4095 UTF-16 characters.
inline constexpr std::size_t kRegistryReadCharacters = 4095;
// Writes copy key path, value name and text into buffers of 4096 characters; longer ones are refused.
inline constexpr std::size_t kRegistryWriteCharacters = 4095;
// preferredFolder reads its first value through a buffer of 260 characters (the platform's longest path).
inline constexpr std::size_t kPreferredFolderCharacters = 259;

// The folder look-ups of registryFolder: a name read from a first key (the current user's, else the machine's,
// else the default), then the folder from a second key named by it (the machine's). %s stands for the name.
struct RegistryFolderLookup {
    const char* purpose;
    const char* firstKey;
    const char* nameValue;
    bool fallback; // false: the machine's value only, no default
    const char* defaultName;
    const char* secondKey;
    const char* folderValue;
};

// Variants by number. The product's folders sit under its key of the version "CurVer" names (Setup writes V8's);
// the CAD host's install folders are found as Setup finds them (the release key's "CurVer" names the product
// key holding "AcadLocation"), for the newest release of each generation the product supports.
inline constexpr RegistryFolderLookup kRegistryFolderLookups[] = {
    {"the product's install folder", "SOFTWARE\\Velmark\\enggOrvex", "CurVer", true, "V8",
     "SOFTWARE\\Velmark\\enggOrvex\\%s", "installPath"},
    {"the product's data folder", "SOFTWARE\\Velmark\\enggOrvex", "CurVer", true, "V8",
     "SOFTWARE\\Velmark\\enggOrvex\\%s", "dataPath"},
    {"the product's drawing templates", "SOFTWARE\\Velmark\\enggOrvex", "CurVer", true, "V8",
     "SOFTWARE\\Velmark\\enggOrvex\\%s", "templatePath"},
    {"the product's drawing frames", "SOFTWARE\\Velmark\\enggOrvex", "CurVer", true, "V8",
     "SOFTWARE\\Velmark\\enggOrvex\\%s", "framePath"},
    {"the CAD host R16 (2004-2006)", "SOFTWARE\\Autodesk\\AutoCAD\\R16.2", "CurVer", true, "ACAD-4001:409",
     "SOFTWARE\\Autodesk\\AutoCAD\\R16.2\\%s", "AcadLocation"},
    {"the CAD host R17 (2007-2009)", "SOFTWARE\\Autodesk\\AutoCAD\\R17.2", "CurVer", true, "ACAD-7001:804",
     "SOFTWARE\\Autodesk\\AutoCAD\\R17.2\\%s", "AcadLocation"},
    {"the CAD host R18 (2010-2012)", "SOFTWARE\\Autodesk\\AutoCAD\\R18.2", "CurVer", true, "ACAD-A001:804",
     "SOFTWARE\\Autodesk\\AutoCAD\\R18.2\\%s", "AcadLocation"},
    // R15 has no default product key: a machine without it has no such host (as Setup decides).
    {"the CAD host R15 (2002)", "SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", false, "",
     "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\%s", "AcadLocation"},
};

// preferredFolder: the product's install folder when it is recognisably the product's (its path names the
// product, in any letter case), else the install folder an installation in the 32-bit view recorded.
inline constexpr const char* kPreferredFolderKey = "SOFTWARE\\Velmark\\enggOrvex\\V8";
inline constexpr const char* kPreferredFolderValue = "installPath";
inline constexpr const char* kPreferredFolderMarker = "ORVEX";
inline constexpr const char* kPreferredFolderFallbackKey = "SOFTWARE\\Wow6432Node\\Velmark\\enggOrvex\\V8";

} // namespace terrain
