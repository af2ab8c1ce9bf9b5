#pragma once
// The common controls (progress bar and the like) for a program that must not import their library:
// it is not one of the libraries the system always takes from its own folder, so a copy planted beside
// the program would be loaded at start. Loaded here by name once the search is restricted.
#include "framework/Charset.h"

#include <windows.h>

// Registers the classes (ICC_* flags); the library stays loaded for the program's life. False when the
// library or its entry cannot be found.
bool InitCommonControlsFromSystem(DWORD classes);
