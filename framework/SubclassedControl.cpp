#include "framework/SubclassedControl.h"

namespace {
// Window properties: the object, and the original procedure, which outlives the object when someone
// subclassed the window after us and it cannot be handed back.
constexpr char kObjectProperty[] = "OrvexSubclassedControl";
constexpr char kOriginalProperty[] = "OrvexSubclassedOriginal";

WNDPROC OriginalOf(HWND window) { return reinterpret_cast<WNDPROC>(GetPropA(window, kOriginalProperty)); }
}  // namespace

CSubclassedControl::~CSubclassedControl() { UnsubclassWindow(); }

bool CSubclassedControl::SubclassDlgItem(int id, HWND dialog) {
    HWND item = GetDlgItem(dialog, id);
    return item && SubclassWindow(item);
}

bool CSubclassedControl::SubclassWindow(HWND window) {
    if (m_hwnd || !IsWindow(window) || GetPropA(window, kOriginalProperty)) return false;
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!original || !SetPropA(window, kOriginalProperty, reinterpret_cast<HANDLE>(original))) return false;
    if (!SetPropA(window, kObjectProperty, this)) {
        RemovePropA(window, kOriginalProperty);
        return false;
    }
    m_hwnd = window;
    m_original = original;
    OnAttached();
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CSubclassedControl::Procedure));
    return true;
}

void CSubclassedControl::UnsubclassWindow() {
    if (!m_hwnd) return;
    RemovePropA(m_hwnd, kObjectProperty);
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hwnd, GWLP_WNDPROC));
    if (current == &CSubclassedControl::Procedure) {
        SetWindowLongPtrA(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
        RemovePropA(m_hwnd, kOriginalProperty);
    }
    Release();
}

void CSubclassedControl::Release() {
    m_hwnd = nullptr;
    m_original = nullptr;
}

CSubclassedControl* CSubclassedControl::FromHandle(HWND window) {
    return window ? static_cast<CSubclassedControl*>(GetPropA(window, kObjectProperty)) : nullptr;
}

bool CSubclassedControl::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CSubclassedControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProc(message, wParam, lParam);
}

LRESULT CSubclassedControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(m_original, m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CSubclassedControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = OriginalOf(window);
    CSubclassedControl* control = FromHandle(window);
    if (message == WM_NCDESTROY) {
        // The window's last message: both let go before the control's own procedure ends it.
        if (control) control->UnsubclassWindow();
        RemovePropA(window, kOriginalProperty);
        return original ? CallWindowProcA(original, window, message, wParam, lParam) : 0;
    }
    if (control) return control->WindowProc(message, wParam, lParam);
    return original ? CallWindowProcA(original, window, message, wParam, lParam)
                    : DefWindowProcA(window, message, wParam, lParam);
}
