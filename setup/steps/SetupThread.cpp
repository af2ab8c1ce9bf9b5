#include "setup/steps/SetupThread.h"

#include "framework/App.h"
#include "installlog/InstallLog.h"
#include "installlog/InstallLogFile.h"
#include "setup/steps/Paths.h"
#include "setup/steps/SetupConstants.h"
#include "setup/steps/SetupMessages.h"

CSetupThread::CSetupThread() : m_caption(ApplicationName()) {}

void CSetupThread::SetFolders(const std::string& sourceFolder, const std::string& targetFolder) {
    m_source = sourceFolder;
    m_target = targetFolder;
}

void CSetupThread::LogFileCopy(const std::string& path) {
    m_log += installlog::FormatEntry(installlog::EntryKind::FileCopy, path);
}
void CSetupThread::LogMadeDir(const std::string& path) {
    m_log += installlog::FormatEntry(installlog::EntryKind::MadeDir, path);
}
void CSetupThread::LogRegCtrl(const std::string& path) {
    m_log += installlog::FormatEntry(installlog::EntryKind::RegCtrl, path);
}
void CSetupThread::LogRegKey(HKEY root, const std::string& keyPath) { m_log += installlog::FormatRegKey(root, keyPath); }

bool CSetupThread::WriteInstallLog() {
    const std::string path = JoinPath(m_target, setup::kInstallLogName);
    LogFileCopy(path);
    // Written beside the old log and moved over it once complete: a failed write keeps the old one.
    try {
        installlog::WriteInstallLogFile(path, m_log);
    } catch (const CFileException& error) {
        error.ReportError(Prompt(), m_caption);
        return false;
    }
    return true;
}

CUserPrompt& CSetupThread::Prompt() {
    if (m_prompt) return *m_prompt;
    m_messageBoxPrompt.SetOwner(MainWindow());
    return m_messageBoxPrompt;
}

int CSetupThread::Ask(const std::string& text, UINT type) { return Prompt().Ask(text, m_caption, type); }

void CSetupThread::Notify(UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessageA(MainWindow(), message, wParam, lParam);
}

void CSetupThread::Announce(UINT message) { PostMessageA(MainWindow(), message, 0, 0); }

bool CSetupThread::CopyProductFolders() {
    for (const char* name : setup::kProductFolders)
        if (!CopyTree(m_source + name, m_target + name)) return false;
    return true;
}

int CSetupThread::FinishRun() {
    PostQuitToOwnThread();
    return CWinThread::Run();
}

int CSetupThread::Run() {
    if (!CopyProductFolders()) {
        Announce(UWM_SETUP_ABORTED);
        return FinishRun();
    }
    // From here every step runs to its end whatever happens; each handles its own failures. Nothing can
    // be stopped any more, so the page stops offering to cancel now rather than after the log.
    Notify(UWM_SETUP_CONFIGURING);
    CopyRootFiles();
    RegisterControls();
    WriteRegistry();
    CreateShortcuts();
    WriteInstallLog();
    Announce(UWM_SETUP_DONE);
    return FinishRun();
}
