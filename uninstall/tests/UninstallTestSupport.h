#pragma once
// Helpers of the uninstall tests: the worker run as the dialog runs it, with a time limit; a worker
// whose self-removal only counts; and links made on the Unix side, which Wine shows as reparse points.
#include "TestSupport.h"
#include "uninstall/worker/UninstallMessages.h"
#include "uninstall/worker/UninstallThread.h"

#include <string>

namespace testing_support {

// The real self-removal would delete the test program: this worker counts the calls instead.
class CountingUninstall : public CUninstallThread {
public:
    int Removals() const { return m_removals; }

protected:
    void RemoveSelf() override { ++m_removals; }

private:
    int m_removals = 0;
};

// A recorder of the uninstall worker's messages (the progress message's lParam read as text).
inline MessageRecorder UninstallRecorder() { return MessageRecorder(UWM_UNINSTALL_PROGRESS, UWM_UNINSTALL_FAILED); }

// Runs the worker on its own thread, serving its messages on this one. False when it was still running
// after limitMs: it is then stopped and waited for.
bool RunWorkerWithin(CUninstallThread& worker, MessageRecorder& recorder, DWORD limitMs);

// How long a worker may take on any of the tests' logs, the longest included, under Wine on a busy machine.
inline constexpr DWORD kWorkerLimitMs = 120000;

// A medium with a file two folders deep in each product folder (the deeper folder double-byte), the good
// control fixture in its controls folder and a read-me at the top level.
void MakeProductMedium(const TempFolder& medium);

// A symbolic link to a folder, made with the Unix ln (Wine cannot make one) and removed with rm.
class UnixFolderLink {
public:
    UnixFolderLink(const std::string& link, const std::string& target);
    ~UnixFolderLink();
    UnixFolderLink(const UnixFolderLink&) = delete;
    UnixFolderLink& operator=(const UnixFolderLink&) = delete;
    bool Made() const;

private:
    std::string m_link;
};

}  // namespace testing_support
