#pragma once
// A running program cannot delete its own file nor its folder: a batch file does it once the program
// has ended.
#include "framework/Charset.h"

#include <string>

// The batch: retries deleting the program until that succeeds, then removes the program's folder (when
// empty by then) and finally the batch itself. Code page 936 text, CR LF after every line.
std::string RemovalBatchText(const std::string& programPath);

// Writes "\DelUS.bat" at the root of the current drive and starts it hidden at idle priority, raising
// this thread's and this process's priority so that the program normally ends first. Reports nothing:
// without the batch the program and its folder simply stay.
void ScheduleSelfRemoval();
