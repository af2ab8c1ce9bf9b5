#pragma once
// A modal dialog on a dialog template by ID. Subclasses register one small handler per control ID and
// notification code (WM_COMMAND, WM_NOTIFY) or per window message in their constructor; the plumbing
// here only dispatches. Notifications about a subclassed control go to that control first.
#include "framework/Charset.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

// Moves values between controls and members: from the controls when saving, to them otherwise.
class CDataExchange {
public:
    CDataExchange(HWND dialog, bool save) : m_dialog(dialog), m_save(save) {}
    bool Saving() const { return m_save; }
    void Text(int id, std::string& value);
    void Check(int id, int& value);  // check box: 0 or 1

private:
    HWND m_dialog;
    bool m_save;
};

// The few messages whose answer a dialog procedure returns itself instead of storing it as the message
// result (DWLP_MSGRESULT): control colours, item comparison, list-box keys, the drag icon, the start.
bool DialogReturnsResultDirectly(UINT message);

class CDialog {
public:
    using CommandHandler = std::function<void()>;
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using NotifyHandler = std::function<LRESULT(NMHDR&)>;

    explicit CDialog(UINT templateId, HWND parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the dialog and runs it until EndDialog; returns the result (-1 if it could not be created).
    INT_PTR DoModal();
    void EndDialog(INT_PTR result);
    HWND GetSafeHwnd() const { return m_hwnd; }
    HWND Parent() const { return m_parent; }
    void SetParent(HWND parent) { m_parent = parent; }

    // Exchanges the controls' values with the members (DoDataExchange); true on success.
    bool UpdateData(bool save = true);

    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);

protected:
    // Returns TRUE to let the system set the default focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void DoDataExchange(CDataExchange&) {}
    virtual void OnOK();      // IDOK (Enter): exchange data and end with IDOK
    virtual void OnCancel();  // IDCANCEL (Escape, close box): end with IDCANCEL

    // A button's click (BN_CLICKED), or IDOK / IDCANCEL from the keyboard.
    void OnCommandId(int id, CommandHandler handler) { OnCommand(id, BN_CLICKED, std::move(handler)); }
    // A control's WM_COMMAND notification by code (EN_CHANGE, LBN_SELCHANGE, ...).
    void OnCommand(int id, WORD code, CommandHandler handler) { m_commands[{id, code}] = std::move(handler); }
    // A control's WM_NOTIFY by code; the handler's result is the dialog's answer.
    void OnNotify(int id, UINT code, NotifyHandler handler) { m_notifications[{id, code}] = std::move(handler); }
    void OnMessage(UINT message, MessageHandler handler) { m_messages[message] = std::move(handler); }
    // Dialogs open centred over their parent (or the work area), unless maximised.
    void CenterOverParent();
    // Copies the parent window's large and small icons to this dialog.
    void TakeParentIcons();

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool DispatchCommand(int id, WORD code);
    bool DispatchNotify(NMHDR& header, LRESULT& result);
    // Hands the message's result back the way the dialog manager reads it for that message.
    INT_PTR Answer(UINT message, LRESULT result);

    UINT m_templateId;
    HWND m_parent;
    HWND m_hwnd = nullptr;
    std::map<std::pair<int, WORD>, CommandHandler> m_commands;
    std::map<std::pair<int, UINT>, NotifyHandler> m_notifications;
    std::map<UINT, MessageHandler> m_messages;
};
