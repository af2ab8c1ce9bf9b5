#pragma once
// Base of controls that take over an existing window (a dialog's control, by ID): the object gets the
// window's messages first through its own window procedure and hands the rest to the control's own
// procedure. The object lets go when the window is destroyed, and the window when the object is.
// Dialogs reflect their controls' notifications (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*) to
// the control first, so that an owner-drawn or self-coloured control carries its own drawing.
#include "framework/Charset.h"

#include <windows.h>

class CSubclassedControl {
public:
    CSubclassedControl() = default;
    virtual ~CSubclassedControl();
    CSubclassedControl(const CSubclassedControl&) = delete;
    CSubclassedControl& operator=(const CSubclassedControl&) = delete;

    // False when the dialog has no such item, or when this object or the window is already taken.
    bool SubclassDlgItem(int id, HWND dialog);
    bool SubclassWindow(HWND window);
    // Gives the window its own procedure back (when no one subclassed it after us) and lets go of it.
    void UnsubclassWindow();

    HWND GetSafeHwnd() const { return m_hwnd; }
    // The object that has taken the window, or nullptr.
    static CSubclassedControl* FromHandle(HWND window);

    // A notification the parent received about this control; true when it is handled here, with the
    // parent's answer in result.
    virtual bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // Called once the window is taken, before any message reaches WindowProc.
    virtual void OnAttached() {}
    // Every message of the window; the default hands it to the control's own procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Release();

    HWND m_hwnd = nullptr;
    WNDPROC m_original = nullptr;
};
