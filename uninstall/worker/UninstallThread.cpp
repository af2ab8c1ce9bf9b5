#include "uninstall/worker/UninstallThread.h"

#include "framework/App.h"
#include "framework/Strings.h"
#include "installlog/InstallLogFile.h"
#include "setup/steps/ControlServer.h"
#include "uninstall/worker/SelfRemoval.h"
#include "uninstall/worker/UninstallMessages.h"

#include <vector>

namespace {

using installlog::EntryKind;

// Attributes that make a delete fail. Setup keeps a read-only medium's attributes on the top-level
// files it copies, so a plain delete would leave them behind.
constexpr DWORD kAttributesBlockingDelete = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Deletes a logged file; a folder (Setup logs its program group once as a file) is left to the folder
// pass. The attributes are looked at only when the plain delete fails: most files have none to clear.
void DeleteLoggedFile(const std::string& path) {
    if (DeleteFileA(path.c_str())) return;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !(attributes & kAttributesBlockingDelete))
        return;
    if (SetFileAttributesA(path.c_str(), attributes & ~kAttributesBlockingDelete)) DeleteFileA(path.c_str());
}

}  // namespace

bool CUninstallThread::LoadLog(const std::string& path) {
    try {
        m_log = installlog::ReadInstallLogFile(path);
    } catch (const CFileException& error) {
        m_log.clear();
        if (!m_prompt) m_messageBoxPrompt.SetOwner(MainWindow());
        error.ReportError(m_prompt ? *m_prompt : m_messageBoxPrompt, ApplicationName());
        PostMessageA(MainWindow(), UWM_UNINSTALL_FAILED, 0, 0);
        return false;
    }
    const size_t slash = FindLastBackslash(path);
    m_scope = CRemovalScope::ForInstallation(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    return true;
}

bool CUninstallThread::UnregisterControls() {
    std::int32_t cursor = 0, start = 0, length = 0;
    while (!StopRequested() && FindEntry(EntryKind::RegCtrl, cursor, start, length)) {
        std::string path;
        if (!m_scope.AllowsControl(Value(start, length), path)) {
            ++m_skipped;
            continue;
        }
        UnregisterServer(path);
        DeleteLoggedFile(path);
    }
    return !StopRequested();
}

bool CUninstallThread::DeleteFiles() {
    std::int32_t cursor = 0, start = 0, length = 0;
    while (!StopRequested() && FindEntry(EntryKind::FileCopy, cursor, start, length)) {
        const std::string value = Value(start, length);
        std::string path;
        if (m_scope.AllowsFile(value, path)) {
            DeleteLoggedFile(path);
        } else {
            ++m_skipped;
        }
        Notify(UWM_UNINSTALL_PROGRESS, reinterpret_cast<LPARAM>(value.c_str()));
    }
    return !StopRequested();
}

bool CUninstallThread::RemoveFolders() {
    std::vector<std::string> folders;
    std::int32_t cursor = 0, start = 0, length = 0;
    while (FindEntry(EntryKind::MadeDir, cursor, start, length)) folders.push_back(Value(start, length));
    // Children were logged after their parents: the reverse order empties a folder before it goes.
    for (auto folder = folders.rbegin(); folder != folders.rend() && !StopRequested(); ++folder) {
        std::string path;
        if (m_scope.AllowsFolder(*folder, path)) {
            RemoveDirectoryA(path.c_str());
        } else {
            ++m_skipped;
        }
    }
    return !StopRequested();
}

bool CUninstallThread::DeleteRegistryKeys() {
    std::int32_t cursor = 0, start = 0, length = 0;
    while (!StopRequested() && FindEntry(EntryKind::RegDbKey, cursor, start, length)) {
        HKEY root = nullptr;
        std::string key;
        if (m_scope.AllowsRegistryKey(Value(start, length), root, key)) {
            RegDeleteKeyA(root, key.c_str());  // a key that still has subkeys stays
        } else {
            ++m_skipped;
        }
    }
    return !StopRequested();
}

bool CUninstallThread::InitInstance() {
    // Controls first: their files are logged as copied files too, and a control whose file is gone can
    // no longer be unregistered.
    UnregisterControls();
    DeleteFiles();
    Notify(UWM_UNINSTALL_FILES_DONE);
    RemoveFolders();
    DeleteRegistryKeys();
    // Stopped: what is left, the uninstaller included, stays so that it can be run again.
    if (StopRequested()) return false;
    RemoveSelf();
    Notify(UWM_UNINSTALL_DONE);
    return false;
}

void CUninstallThread::RemoveSelf() { ScheduleSelfRemoval(); }

void CUninstallThread::Notify(UINT message, LPARAM lParam) { SendMessageA(MainWindow(), message, 0, lParam); }
