#pragma once
// The uninstall worker. The dialog loads the log into it, makes itself the main window and starts the
// thread; the thread undoes the log's entries pass by pass, within the removal scope of the folder the
// log lies in, then schedules the program's own removal.
#include "framework/UserPrompt.h"
#include "framework/WorkerThread.h"
#include "installlog/InstallLog.h"
#include "uninstall/worker/RemovalScope.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

class CUninstallThread : public CWinThread {
public:
    CUninstallThread() = default;

    // Set by the dialog when it closes during the run; every pass tests it before each entry.
    void RequestStop() { m_stop.store(1, std::memory_order_relaxed); }
    bool StopRequested() const { return m_stop.load(std::memory_order_relaxed) != 0; }

    // Where the file-error report goes; by default a message box owned by the main window.
    void SetPrompt(CUserPrompt* prompt) { m_prompt = prompt; }

    // Reads the log whole and takes the removal scope of its folder. On a file error: the standard
    // file-error report, UWM_UNINSTALL_FAILED posted to the main window, false.
    bool LoadLog(const std::string& path);
    const std::string& LogText() const { return m_log; }
    // Replaces the scope LoadLog took (tests point the shell folders elsewhere).
    void SetScope(CRemovalScope scope) { m_scope = std::move(scope); }

    bool FindEntry(installlog::EntryKind kind, std::int32_t& cursor, std::int32_t& start, std::int32_t& length) const {
        return installlog::FindEntry(m_log, kind, cursor, start, length);
    }
    int CountEntries(installlog::EntryKind kind) const { return installlog::CountEntries(m_log, kind); }

    // The passes; each is true when the stop flag is still clear at its end.
    bool UnregisterControls();
    bool DeleteFiles();
    bool RemoveFolders();
    bool DeleteRegistryKeys();

    // Entries left alone because they lie outside the scope (or name no key).
    int SkippedEntries() const { return m_skipped.load(std::memory_order_relaxed); }

protected:
    // Runs the passes and the self-removal; false, so that the thread ends.
    bool InitInstance() override;
    // The program's own removal once the passes are done; tests replace it.
    virtual void RemoveSelf();

private:
    // The value of the entry FindEntry found.
    std::string Value(std::int32_t start, std::int32_t length) const { return m_log.substr(start, length); }
    void Notify(UINT message, LPARAM lParam = 0);

    std::atomic<std::int32_t> m_stop{0};
    std::string m_log;
    CRemovalScope m_scope;
    std::atomic<int> m_skipped{0};
    CMessageBoxPrompt m_messageBoxPrompt;
    CUserPrompt* m_prompt = nullptr;
};
